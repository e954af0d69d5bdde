/*
 * Measures how the category list and its QML baseline scroll, batch and come to rest. Each
 * scenario builds its application in this process, fills the list and drives it with simulated
 * strokes, drawing one frame after each step. A FrameMeter supplies times and frame counts, while
 * batch counts are read from the renderer's log messages. The strokes are the same for both lists,
 * so that their figures can be compared.
 */
#include "RunningTavolin.h"
#include "Scenarios.h"
#include "app/ScreenID.h"
#include "data/CategoryListItem.h"
#include "ui/controls/ListOf.h"

#include <QQmlApplicationEngine>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace std::chrono_literals;
using namespace tavolin;

namespace bench {

namespace {

// Together 8 × 30 = 240 frames, in which the finger covers 240 × 20 = 4800 points.
constexpr int STROKES = 8;
constexpr int STEPS_PER_STROKE = 30;
constexpr int POINTS_PER_STEP = 20;
constexpr int MILLISECONDS_PER_STEP = 16;
constexpr int MILLISECONDS_AT_REST = 300;

/// The baseline in this process.
struct RunningBaseline {
    // The server's address must be set before the load, which creates the root object with it. The
    // closing wait keeps the work of starting up out of the figures.
    RunningBaseline()
    {
        engine.setInitialProperties({{u"server"_s, server.address()}});
        engine.load(QStringLiteral(BASELINE_QML));
        window = qobject_cast<QQuickWindow*>(engine.rootObjects().value(0));
        if (!window || !QTest::qWaitForWindowExposed(window))
            qFatal("The baseline did not start");
        FrameMeter::wait(300ms);
    }

    // Declared before the engine, so that it outlives the scene that fetches from it.
    standin::Server server;
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;
};

/// The same texts and picture as the baseline's row.
CategoryListItem row(int index, const standin::Server& server)
{
    // Texts repeat by index, so row 57 offers 7% and names bank 1, but each row has a picture
    // address of its own.
    return {.id = index,
            .text = u"Merchant number %1"_s.arg(index),
            .icon = server.address(u"/media/logos/%1.png"_s.arg(index + 1)),
            .offertitle = u"%1% off the whole bill"_s.arg(index % 50),
            .distance = index + 0.5,
            .bank = u"Dune Bank %1"_s.arg(index % 7)};
}

const ui::List& showCategory(RunningTavolin& tavolin, int rowCount)
{
    tavolin.navigator->setRootScreenID(ScreenID::EXPLORE_CATEGORY);
    // The screen's own requests end first, so that no reply of theirs can arrive after the rows
    // below are in place.
    tavolin.meter.finishLoading();

    QList<CategoryListItem> rows;
    for (int index = 0; index < rowCount; ++index)
        rows << row(index, tavolin.server);
    auto* list = tavolin.app.top<ui::ListOf<CategoryListItem>>();
    list->items().replace(rows);
    display::TweenEngine::instance().setClock(display::TweenEngine::Clock::Real);
    // Lets the new rows settle before the caller starts to measure. Their pictures are not waited
    // for here.
    FrameMeter::wait(300ms);
    return *list;
}

/// A stroke up the window, a step for each frame, which ends without a flick.
void stroke(QQuickWindow& window, FrameMeter& meter)
{
    // A stroke moves up by 30 × 20 = 600 points, from 660 to 60, so the window must be taller than
    // 660 for the press to land in it.
    QPoint finger(200, 660);
    QTest::mousePress(&window, Qt::LeftButton, {}, finger);
    for (int step = 0; step < STEPS_PER_STROKE; ++step) {
        finger.ry() -= POINTS_PER_STEP;
        QTest::mouseMove(&window, finger, MILLISECONDS_PER_STEP);
        meter.drawFrame();
    }
    // The finger rests before it lifts, so that the list sees no speed to carry on with.
    QTest::mouseRelease(&window, Qt::LeftButton, {}, finger, MILLISECONDS_AT_REST);
}

/// `position` tells how far the list has scrolled.
Figures timeScrolling(QQuickWindow& window, const std::function<qreal()>& position)
{
    FrameMeter meter(window);
    // The meter reports a running total, so only the difference belongs to the strokes.
    const double start = meter.uiMilliseconds();
    for (int count = 0; count < STROKES; ++count)
        stroke(window, meter);
    const double time = meter.uiMilliseconds() - start;
    // Guards against timing a list that stands still, which would look fast. It must reach 0.9 ×
    // 4800 = 4320 points; the tenth to spare allows for the distance lost before a drag begins.
    if (position() < 0.9 * STROKES * STEPS_PER_STROKE * POINTS_PER_STEP)
        qFatal("The list did not follow the finger: it stands at %f", position());
    return {{u"frameTime"_s, time / (STROKES * STEPS_PER_STROKE)}};
}

/// The most that any frame takes during `draw`, by the renderer's own account.
double mostBatches(const std::function<void()>& draw)
{
    // Static because a message handler is a plain function pointer and cannot capture, and atomic
    // because the renderer may log from its own thread.
    static std::atomic<int> most;
    const QtMessageHandler usual = qInstallMessageHandler([](QtMsgType, const auto&, const QString& text) {
        // Adds the two batch counts of one message: 3 opaque and 5 further batches make 8. The
        // (?s) lets the dots run across line breaks.
        static const QRegularExpression account(uR"((?s)Opaque:.* in (\d+) batches.* in (\d+) batches)"_s);
        if (const auto match = account.match(text); match.hasMatch())
            most = std::max(most.load(), match.captured(1).toInt() + match.captured(2).toInt());
    });
    // The value outlives the call, so the count of an earlier measurement has to be cleared.
    most = 0;
    draw();
    // The usual handler returns before the check below, so that its message is printed.
    qInstallMessageHandler(usual);
    if (most == 0)
        qFatal("The renderer gave no account of its batches");
    return most;
}

} // namespace

Figures scrollBaseline()
{
    const RunningBaseline baseline;
    // Found by its objectName, which the baseline's QML has to keep.
    const auto* list = baseline.window->findChild<QObject*>(u"offers"_s);
    return timeScrolling(*baseline.window, [list] { return list->property("contentY").toReal(); });
}

Figures scrollCategory(int rows)
{
    RunningTavolin tavolin;
    const ui::List& list = showCategory(tavolin, rows);
    return timeScrolling(tavolin.app.stage, [&list] { return list.scrollPosition().y(); });
}

Figures countBaselineBatches()
{
    const RunningBaseline baseline;
    FrameMeter meter(*baseline.window);
    return {{u"batches"_s, mostBatches([&] { stroke(*baseline.window, meter); })}};
}

Figures countBatches()
{
    RunningTavolin tavolin;
    // Home is measured first, because showCategory leaves it.
    const double home = mostBatches([&] { tavolin.meter.drawFrame(); });
    showCategory(tavolin, 100);
    // Waits for the pictures, so that the batches they need are counted too.
    tavolin.meter.finishLoading();
    return {{u"home"_s, home},
            {u"category"_s, mostBatches([&] { stroke(tavolin.app.stage, tavolin.meter); })}};
}

Figures watchStillCategory()
{
    RunningTavolin tavolin;
    showCategory(tavolin, 100);
    stroke(tavolin.app.stage, tavolin.meter);
    FrameMeter::wait(2s); // The scroll bar fades.
    // Only frames after this point count, so the drag and the fade leave no trace in the result.
    const int earlierFrames = tavolin.meter.frames();
    FrameMeter::wait(1s);
    return {{u"stillFrames"_s, tavolin.meter.frames() - earlierFrames}};
}

} // namespace bench
