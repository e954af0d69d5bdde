/*
 * Turns a date and time into wheel positions and back. The wheels stand in the order of the Wheel
 * values, which serve as indexes, and each position is an offset from its wheel's first row.
 * Whenever the month or year may have changed, the day wheel is cut or extended to the length of
 * the month. While the code itself moves wheels, _setting mutes their signals, so that one change
 * is reported once.
 */
#include "ui/controls/DateTimeSpinner.h"

#include "ui/style/Variants.h"

#include <QLocale>
#include <QScopedValueRollback>

#include <numeric>

using namespace Qt::StringLiterals;

namespace ui {

namespace {

QStringList numbers(int first, int last, int digits = 1)
{
    // With two digits, 0 to 23 gives "00" to "23".
    QStringList texts;
    for (int number = first; number <= last; ++number)
        texts << u"%1"_s.arg(number, digits, 10, QChar(u'0'));
    return texts;
}

QStringList monthNames(QLocale::FormatType format)
{
    QStringList names;
    // The C locale gives English names, whatever the system's language.
    for (int month = 1; month <= 12; ++month)
        names << QLocale::c().monthName(month, format);
    return names;
}

} // namespace

DateTimeSpinner::DateTimeSpinner(Mode mode)
{
    const bool hasTime = mode == Mode::DateAndTime;
    // The order must match Wheel. The last argument is a share of the width, relative to the sum:
    // 22 with the time, 17 without.
    addWheel(numbers(1, 31), 4);
    addWheel(monthNames(hasTime ? QLocale::ShortFormat : QLocale::LongFormat), hasTime ? 5 : 8);
    addWheel(numbers(FIRST_YEAR, LAST_YEAR), 5);
    if (hasTime) {
        addWheel(numbers(0, 23, 2), 4);
        addWheel(numbers(0, 59, 2), 4);
    }
    setValue(QDateTime::currentDateTime());
}

QDateTime DateTimeSpinner::value() const
{
    // Positions 28, 1 and 100 for day, month and year read as 29 February 2000. Wheels that do not
    // exist count as 0, hence midnight.
    return {{FIRST_YEAR + position(Year), position(Month) + 1, position(Day) + 1},
            {position(Hour), position(Minute)},
            Qt::UTC};
}

void DateTimeSpinner::setValue(const QDateTime& value)
{
    if (!value.isValid())
        return;
    // Only the date is clamped: 5 March 2150 at 18:30 becomes 31 December 2100 at 18:30. The clock
    // reading is taken as it stands, without conversion to UTC.
    const QDate date = std::clamp(value.date(), QDate(FIRST_YEAR, 1, 1), QDate(LAST_YEAR, 12, 31));
    const std::array positions{date.day() - 1, date.month() - 1, date.year() - FIRST_YEAR,
                               value.time().hour(), value.time().minute()};
    const QDateTime before = this->value();
    {
        const QScopedValueRollback setting(_setting, true);
        // The day waits until the month and year are set and its wheel is refitted. Going from
        // February to 31 January, row 31 does not exist before that.
        for (size_t wheel = Month; wheel < _wheels.size(); ++wheel)
            _wheels[wheel]->setSelectedIndex(positions[wheel]);
        fitDaysToMonth();
        _wheels[Day]->setSelectedIndex(positions[Day]);
    }
    // Values are compared as the wheels show them, so a difference in seconds alone is not a
    // change.
    if (this->value() != before)
        emit changed();
}

void DateTimeSpinner::stop()
{
    for (SpinnerList* wheel : _wheels)
        wheel->stop();
}

void DateTimeSpinner::setCustomItemRendererStyleName(const QString& name)
{
    for (SpinnerList* wheel : _wheels)
        wheel->setCustomItemRendererStyleName(name);
}

QSizeF DateTimeSpinner::measureContent(Length /*width*/)
{
    constexpr qreal POINTS_PER_SHARE = 15;
    // This comes to 330 with the time and 255 without.
    return {POINTS_PER_SHARE * std::reduce(_shares.begin(), _shares.end()),
            _wheels[Day]->preferredSize().height()};
}

void DateTimeSpinner::layoutContent(const QRectF& area)
{
    // A width of 220 over 22 shares gives a unit of 10, and so wheels of 40, 50, 50, 40 and 40.
    const qreal unit = area.width() / std::reduce(_shares.begin(), _shares.end());
    qreal left = area.left();
    for (size_t wheel = 0; wheel < _wheels.size(); ++wheel) {
        _wheels[wheel]->place({left, area.top(), _shares[wheel] * unit, area.height()});
        left += _shares[wheel] * unit;
    }
}

void DateTimeSpinner::addWheel(const QStringList& texts, qreal share)
{
    SpinnerList* wheel = attach(std::make_unique<SpinnerList>(texts));
    wheel->addStyleName(DATE_TIME_SPINNER_LIST_VARIANT);
    connect(wheel, &List::changed, this, &DateTimeSpinner::onWheelChanged);
    _wheels.push_back(wheel);
    _shares.push_back(share);
}

int DateTimeSpinner::position(Wheel wheel) const
{
    return wheel < _wheels.size() ? _wheels[wheel]->selectedIndex() : 0;
}

void DateTimeSpinner::fitDaysToMonth()
{
    const int length = QDate(FIRST_YEAR + position(Year), position(Month) + 1, 1).daysInMonth();
    ListCollection<QString>& days = _wheels[Day]->items();
    // The selection moves back before rows go, so the selected row is not among those removed.
    // From 31 January to February 2023, position 30 becomes 27.
    _wheels[Day]->setSelectedIndex(std::min(position(Day), length - 1));
    while (days.size() > length)
        days.removeAt(days.size() - 1);
    // From 28 days to 31, this appends 29, 30 and 31.
    if (days.size() < length)
        days.appendAll(numbers(days.size() + 1, length));
}

void DateTimeSpinner::onWheelChanged()
{
    // The caller that set the flag reports the change itself, once all wheels agree.
    if (_setting)
        return;
    {
        const QScopedValueRollback setting(_setting, true);
        fitDaysToMonth();
    }
    emit changed();
}

} // namespace ui
