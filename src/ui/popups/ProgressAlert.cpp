/*
 * Ties an alert to shared state whose destructor closes it, so that copies of the handle stand for
 * one alert.
 */
#include "ui/popups/ProgressAlert.h"

#include "display/Stage.h"
#include "ui/popups/Alert.h"

namespace ui {

struct ProgressAlert::Shown {
    QPointer<Alert> alert;

    ~Shown() { close(); }

    void close()
    {
        // The pointer is emptied first, so closing again, or after the alert has gone by itself,
        // does nothing.
        if (const auto open = std::exchange(alert, nullptr))
            open->dispose();
    }
};

ProgressAlert::ProgressAlert(const QString& title, const QString& message)
    : _shown(std::make_shared<Shown>())
{
    _shown->alert = Alert::show(display::Stage::current(), {.title = title, .message = message});
}

void ProgressAlert::close() const
{
    _shown->close();
}

} // namespace ui
