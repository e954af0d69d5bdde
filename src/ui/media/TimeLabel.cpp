/*
 * Writes hours only from one hour up and pads every part but the first, so 65 seconds give 1:05
 * and 3750 give 1:02:30.
 */
#include "ui/media/TimeLabel.h"

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;

namespace ui {

namespace {

QString format(std::chrono::seconds time)
{
    const std::chrono::hh_mm_ss parts(time);
    const auto twoDigits = [](auto part) { return QString::number(part.count()).rightJustified(2, u'0'); };
    if (time < 1h)
        return u"%1:%2"_s.arg(parts.minutes().count()).arg(twoDigits(parts.seconds()));
    return u"%1:%2:%3"_s.arg(parts.hours().count())
        .arg(twoDigits(parts.minutes()), twoDigits(parts.seconds()));
}

} // namespace

void TimeLabel::setTime(std::chrono::seconds current, std::chrono::seconds total)
{
    // Comes first because std::clamp is undefined when its upper bound lies below its lower one.
    total = std::max(total, 0s);
    setText(u"%1 / %2"_s.arg(format(std::clamp(current, 0s, total)), format(total)));
}

} // namespace ui
