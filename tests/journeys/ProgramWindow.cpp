/*
 * Operates the built program from outside, through its window alone: xdotool moves the pointer and
 * presses keys, and grabbed pictures show the result. The constructor starts the program, finds
 * its window and gives it the focus. From then on each action calls waitForRest() first, so that
 * no tap lands on a screen still changing. Closing ends the program, so it has to be the last
 * action.
 */
#include "journeys/ProgramWindow.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>

#include <xcb/xcb.h>

#include <cstring>
#include <stdexcept>

using namespace Qt::StringLiterals;

namespace test {

namespace {

constexpr int MILLISECONDS_BETWEEN_LOOKS = 20;
// Fifteen looks, 20 ms apart, make at least 300 ms without movement.
constexpr int LOOKS_AT_REST = 15;
constexpr int CARET_WIDTH = 3;

/// Whether more has changed than the blinking of a caret.
bool hasMoved(const QImage& before, const QImage& after)
{
    if (before.size() != after.size())
        return true;
    // Grows to enclose all the pixels that differ, and only its width counts. A caret 2 wide and
    // 20 high stays within the limit, while changes in columns 10 and 13 span 4 and count as
    // movement. Equal rows are skipped whole, and columns are no longer compared once the limit is
    // passed.
    QRect changed;
    for (int y = 0; y < after.height(); ++y) {
        if (std::memcmp(before.scanLine(y), after.scanLine(y), after.bytesPerLine()) == 0)
            continue;
        for (int x = 0; x < after.width() && changed.width() <= CARET_WIDTH; ++x) {
            if (before.pixel(x, y) != after.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
        }
    }
    return changed.width() > CARET_WIDTH;
}

xcb_atom_t atom(xcb_connection_t* connection, std::string_view name)
{
    const auto request = xcb_intern_atom(connection, false, name.size(), name.data());
    // The reply was allocated by xcb and belongs to the caller, who has to release it with free().
    const QScopedPointer<xcb_intern_atom_reply_t, QScopedPointerPodDeleter> reply(
        xcb_intern_atom_reply(connection, request, nullptr));
    return reply->atom;
}

} // namespace

// The server is held by reference and must outlive this object.
ProgramWindow::ProgramWindow(const QProcessEnvironment& environment, const Process& server)
    : _environment(environment)
    , _server(server)
    , _program({QCoreApplication::applicationDirPath() + u"/tavolin"_s}, environment)
{
    findWindow();
    // Typed text and keys are sent without naming a window, so they go to whichever has the focus.
    xdotool({u"windowfocus"_s, u"--sync"_s, QString::number(_window)});
}

void ProgramWindow::findWindow()
{
    // The window appears some time after the start. Until then each search fails, the number stays
    // 0 and the search is repeated.
    waitFor(u"the window"_s, [this] {
        Process search(QProcess::splitCommand(u"xdotool search --onlyvisible --name ^Tavolin$"),
                       _environment);
        if (search.succeeds())
            _window = search.waitForFirstLine().toULong();
        return _window != 0;
    });
}

ProgramWindow& ProgramWindow::tap(QPointF place)
{
    waitForRest();
    const QSize size = picture().size();
    // Fractions become pixels of the current picture: (0.5, 0.25) in a window of 400 by 800 is the
    // point (200, 200).
    xdotool(u"mousemove --window %1 %2 %3 click 1"_s.arg(_window)
                .arg(qRound(place.x() * size.width()))
                .arg(qRound(place.y() * size.height()))
                .split(u' '));
    return *this;
}

ProgramWindow& ProgramWindow::type(const QString& text)
{
    waitForRest();
    xdotool({u"type"_s, text});
    return *this;
}

ProgramWindow& ProgramWindow::back()
{
    waitForRest();
    xdotool({u"key"_s, u"Escape"_s});
    return *this;
}

bool ProgramWindow::closes()
{
    waitForRest();
    // Borrowed from Qt, so it is not closed here.
    xcb_connection_t* connection =
        qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    // Asks the program to close rather than cutting it off, so it can run its own ending, whose
    // exit code is then checked.
    const xcb_client_message_event_t message{.response_type = XCB_CLIENT_MESSAGE,
                                             .format = 32,
                                             .window = xcb_window_t(_window),
                                             .type = atom(connection, "WM_PROTOCOLS"),
                                             .data = {.data32 = {atom(connection, "WM_DELETE_WINDOW")}}};
    xcb_send_event(connection, false, _window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&message));
    // Requests are buffered, and without this the message could stay behind while the test waits
    // for the end.
    xcb_flush(connection);
    return _program.succeeds();
}

QImage ProgramWindow::picture() const
{
    return QGuiApplication::primaryScreen()->grabWindow(_window).toImage();
}

// A still picture alone proves nothing on a busy machine, so a look counts only while both programs sleep.
void ProgramWindow::waitForRest() const
{
    QImage before;
    int looks = 0;
    waitFor(u"the window to come to rest"_s, [&] {
        QTest::qWait(MILLISECONDS_BETWEEN_LOOKS);
        const bool isIdle = _program.isIdle() && _server.isIdle();
        const QImage now = picture();
        // Keeps the new picture for the next look while comparing it with the last. Movement
        // starts the count again, but a still picture with a busy program merely adds nothing. The
        // first look has no earlier picture and so counts as movement.
        if (hasMoved(std::exchange(before, now), now))
            looks = 0;
        else if (isIdle)
            ++looks;
        return looks >= LOOKS_AT_REST;
    });
}

void ProgramWindow::xdotool(const QStringList& arguments) const
{
    if (!Process(QStringList{u"xdotool"_s} + arguments, _environment).succeeds())
        throw std::runtime_error("xdotool could not " + arguments.join(u' ').toStdString());
}

} // namespace test
