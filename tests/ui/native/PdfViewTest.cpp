/*
 * Loads documents from a local server into a PDF view and recognises the page on show by its
 * colour. numberedDocument paints each page in a colour of its own, and showsPage compares that
 * with one pixel in the middle of the stage. Loading and drawing take time, so the checks wait for
 * the result.
 */
#include "standin/Server.h"
#include "support/StageTest.h"
#include "ui/native/PdfView.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QSignalSpy>
#include <QThreadPool>

namespace {

/// Each page is filled with one colour, whose red is the page's number.
QByteArray numberedDocument(int pages)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    QPainter painter(&writer);
    for (int page = 1; page <= pages; ++page) {
        painter.fillRect(painter.viewport(), QColor(page, 0, 200));
        // A new page after the last one would leave an empty page at the end.
        if (page < pages)
            writer.newPage();
    }
    // Ending the painter completes the document, so it has to come before the buffer is read.
    painter.end();
    return buffer.data();
}

class PdfViewOnDisplay : public test::StageTest {
protected:
    ui::PdfView* open(const QByteArray& document)
    {
        server.faults().answer("GET /offer.pdf", {.contentType = "application/pdf", .body = document});
        return stage.add(std::make_unique<ui::PdfView>(QUrl(server.address("/offer.pdf"))));
    }

    bool showsPage(int page)
    {
        return user.eventually(
            [&] { return stage.grabWindow().pixelColor(187, 333) == QColor(page, 0, 200); });
    }

    standin::Server server;
};

TEST_F(PdfViewOnDisplay, DrawsPagesAsTheyScrollIntoViewAndForgetsTheRest)
{
    auto* view = open(numberedDocument(200));
    // Connected after the view was made, which is early enough, because the answer cannot arrive
    // before events are processed.
    QSignalSpy loaded(view, &ui::PdfView::loaded);
    EXPECT_TRUE(showsPage(1));
    EXPECT_EQ(loaded.count(), 1);

    user.drag({187, 600}, {187, 100});
    EXPECT_TRUE(showsPage(2));

    view->setScrollPosition(view->maxScrollPosition());
    EXPECT_TRUE(showsPage(200));
    // Of 200 pages just a few may keep their picture, or a long document would fill the memory.
    EXPECT_LE(user.all<display::Image>().size(), 5);
}

TEST_F(PdfViewOnDisplay, WhatIsNoDocumentNeverLoads)
{
    QSignalSpy broken(open("<html>Not found</html>"), &ui::PdfView::loaded);
    // The next open changes the answer for the same address, so the first view must have sent its
    // request by then.
    ASSERT_TRUE(user.eventually([&] { return !server.requests().isEmpty(); }));

    open(numberedDocument(1));
    EXPECT_TRUE(showsPage(1));
    EXPECT_TRUE(broken.isEmpty());
}

TEST_F(PdfViewOnDisplay, MayGoWhileAPageIsBeingDrawn)
{
    const QPointer view = open(numberedDocument(3));
    // Disposes of the view from inside its own signal, right after validate has brought it up to
    // date.
    QObject::connect(view, &ui::PdfView::loaded, [&] {
        view->validate();
        view->dispose();
    });
    EXPECT_TRUE(user.eventually([&] { return !view; }));
    // Lets the work in the thread pool finish and then delivers what it has queued, so that a
    // result for the vanished view would show up within this test.
    QThreadPool::globalInstance()->waitForDone();
    test::processEvents();
}

} // namespace
