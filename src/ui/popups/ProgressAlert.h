#pragma once

#include <QString>

#include <memory>

namespace ui {

/// Shows an alert without buttons until it is closed or the last copy of the handle is destroyed. Captured in
/// a request's callback, it lasts exactly as long as the request, whatever becomes of the screen.
class [[nodiscard]] ProgressAlert {
public:
    ProgressAlert(const QString& title, const QString& message);

    void close() const;

private:
    struct Shown;

    std::shared_ptr<Shown> _shown;
};

} // namespace ui
