#pragma once

#include "journeys/Process.h"

#include <QImage>
#include <QWindow>

namespace test {

/// The built `tavolin`, and a person in front of its window who has only eyes, a pointer and a keyboard.
/// Each action first waits for the window to come to rest.
class ProgramWindow {
public:
    /// Starts the program and waits for its window. The server is watched too: its reply may be on its way.
    ProgramWindow(const QProcessEnvironment& environment, const Process& server);

    /// The place is given in fractions of the window's width and height.
    ProgramWindow& tap(QPointF place);
    ProgramWindow& type(const QString& text);
    ProgramWindow& back();

    /// Closes the window as a window manager does. False unless the program then ends well.
    [[nodiscard]] bool closes();

    QImage picture() const;

private:
    void findWindow();
    void waitForRest() const;
    void xdotool(const QStringList& arguments) const;

    QProcessEnvironment _environment;
    const Process& _server;
    Process _program;
    WId _window = 0;
};

} // namespace test
