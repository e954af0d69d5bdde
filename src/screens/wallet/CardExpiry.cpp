/*
 * Converts an expiry between its "month/year" text, the rows of a two-column dialog and a dashed
 * date.
 */
#include "screens/wallet/CardExpiry.h"

#include "data/MyCardListItem.h"

using namespace Qt::StringLiterals;

namespace tavolin {

namespace {

constexpr int YEARS_AHEAD = 20;

const QStringList MONTHS{u"Jan"_s, u"Feb"_s, u"Mar"_s, u"Apr"_s, u"May"_s, u"Jun"_s,
                         u"Jul"_s, u"Aug"_s, u"Sep"_s, u"Oct"_s, u"Nov"_s, u"Dec"_s};

} // namespace

bool CardExpiry::isSet() const
{
    return !text.isEmpty() && text != MyCardListItem::NO_EXPIRY;
}

QString CardExpiry::wireForm() const
{
    return u"%1-%2-1"_s.arg(text.section(u'/', 1, 1), text.section(u'/', 0, 0));
}

std::array<ui::Dialogs::Column, 2> CardExpiry::columns(int currentYear) const
{
    QStringList years;
    for (int ahead = 0; ahead <= YEARS_AHEAD; ++ahead)
        years << QString::number(currentYear + ahead);
    // "3/2027" gives row 2. Text without a leading number gives 0 - 1 = -1, and indexOf also
    // returns -1 for a year that is not offered, so -1 means no row.
    const int monthRow = text.section(u'/', 0, 0).toInt() - 1;
    const auto yearRow = static_cast<int>(years.indexOf(text.section(u'/', 1, 1)));
    return {{{MONTHS, monthRow}, {years, yearRow}}};
}

CardExpiry CardExpiry::fromRows(int monthRow, int yearRow, int currentYear)
{
    return {u"%1/%2"_s.arg(monthRow + 1).arg(currentYear + yearRow)};
}

} // namespace tavolin
