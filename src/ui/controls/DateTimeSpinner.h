#pragma once

#include "ui/controls/SpinnerList.h"

#include <QDateTime>

namespace ui {

/// Wheels for the day, the month and the year, and if asked for the hour and the minute. Together they
/// always name a day that exists.
class DateTimeSpinner : public Control {
    Q_OBJECT
public:
    enum class Mode { Date, DateAndTime };

    static constexpr int FIRST_YEAR = 1900;
    static constexpr int LAST_YEAR = 2100;

    /// Starts at the present.
    explicit DateTimeSpinner(Mode mode = Mode::DateAndTime);

    /// In UTC, where every hour of every day exists; midnight in the date mode.
    QDateTime value() const;

    /// A value outside the years is clamped; an invalid one is ignored.
    void setValue(const QDateTime& value);

    /// Takes what the wheels show now, without waiting for them to rest.
    void stop();

    void setCustomItemRendererStyleName(const QString& name);

signals:
    void changed();

protected:
    QSizeF measureContent(Length width) override;
    void layoutContent(const QRectF& area) override;

private:
    enum Wheel { Day, Month, Year, Hour, Minute };

    void addWheel(const QStringList& texts, qreal share);
    int position(Wheel wheel) const;
    void fitDaysToMonth();
    void onWheelChanged();

    std::vector<SpinnerList*> _wheels;
    std::vector<qreal> _shares;
    bool _setting = false;
};

} // namespace ui
