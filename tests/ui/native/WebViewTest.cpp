/*
 * Browses pages of a local server in a web view and checks where it goes, what it refuses and who
 * gets the back key. serve sets the answer for a path, open loads a path and waits for it to
 * complete, and arrivesAt waits for a move that the page or the history began. Results are read
 * both from the view and by script from the page.
 */
#include "standin/Server.h"
#include "support/StageTest.h"
#include "support/WebPage.h"
#include "ui/native/WebView.h"

#include <QSignalSpy>
#include <QTemporaryFile>

#include <gmock/gmock.h>

using namespace Qt::StringLiterals;

namespace {

class WebViewOnDisplay : public test::StageTest {
protected:
    void serve(const QString& path, const QString& html)
    {
        server.faults().answer(u"GET "_s + path, {.contentType = "text/html", .body = html.toUtf8()});
    }

    void open(const QString& path)
    {
        // The spy is set up before the load, so that the signal cannot be missed.
        QSignalSpy complete(view, &ui::WebView::complete);
        view->load(QUrl(server.address(path)));
        ASSERT_TRUE(user.eventually([&] { return !complete.isEmpty(); }));
    }

    // Asks the page first and the view second, because the view learns of a new location with some
    // delay.
    bool arrivesAt(const QString& path)
    {
        return page.comesTrue(u"location.pathname == '%1' && document.readyState == 'complete'"_s.arg(path))
            && user.eventually([&] { return view->location() == QUrl(server.address(path)); });
    }

    standin::Server server;
    ui::WebView* view = stage.add(std::make_unique<ui::WebView>());
    test::WebPage page{user};
};

TEST_F(WebViewOnDisplay, FollowsLinksAndItsHistory)
{
    // The link asks for a new window, but the view has to follow it in place.
    serve(u"/start"_s, u"<a href='/terms' target='_blank'>Terms</a>"_s);
    open(u"/start"_s);
    EXPECT_FALSE(view->canGoBack());
    QSignalSpy changes(view, &ui::WebView::locationChanged);

    page.tap("a");
    ASSERT_TRUE(arrivesAt(u"/terms"_s));
    EXPECT_TRUE(page.comesTrue("document.body.innerText.includes('Terms')"));
    EXPECT_FALSE(changes.isEmpty());
    EXPECT_TRUE(view->canGoBack());
    EXPECT_FALSE(view->canGoForward());

    view->goBack();
    ASSERT_TRUE(arrivesAt(u"/start"_s));
    EXPECT_TRUE(view->canGoForward());

    view->goForward();
    EXPECT_TRUE(arrivesAt(u"/terms"_s));
}

TEST_F(WebViewOnDisplay, GoesNowhereButToTheWeb)
{
    QTemporaryFile file;
    ASSERT_TRUE(file.open());
    // The file exists, so a load that goes nowhere cannot be put down to a missing file.
    const QStringList forbidden{QUrl::fromLocalFile(file.fileName()).toString(), u"qrc:/map/map.js"_s,
                                u"data:text/html,forged"_s, u"chrome://gpu"_s};
    QList<QUrl> locations;
    // With the file as its context the connection ends with the test body, before the view and
    // while nothing can use the list of locations any more.
    QObject::connect(view, &ui::WebView::locationChanged, &file, [&] { locations << view->location(); });
    for (const QString& address : forbidden) {
        SCOPED_TRACE(address.toStdString());
        serve(u"/start"_s,
              u"<a id=link href='%1'>Link</a> <a id=window href='%1' target=_blank>Window</a> "
              "<a id=on href=/terms>On</a>"_s.arg(address));
        open(u"/start"_s);
        view->load(QUrl(address));
        page.tap("#link");
        page.tap("#window");
        // The ordinary link comes last. That it works and names /start as the referrer shows that
        // the three tries before it left the page in place.
        page.tap("#on");
        ASSERT_TRUE(arrivesAt(u"/terms"_s));
        EXPECT_EQ(page.evaluate("document.referrer"), server.address("/start"));
    }
    EXPECT_THAT(locations, testing::Each(testing::Property(&QUrl::scheme, u"http"_s)));

    // A redirect is a way to an address that is neither loaded nor tapped directly. It starts at
    // an allowed address and leads to the local file.
    server.faults().answer("GET /away",
                           {.status = 302, .headers = {{"Location", forbidden.first().toUtf8()}}});
    view->load(QUrl(server.address("/away")));
    const QQuickItem* browser = view->childItems().first();
    // Waits for the request as well as for the end of loading, since the browser may not have
    // begun yet.
    ASSERT_TRUE(user.eventually(
        [&] { return !server.requests("GET /away").isEmpty() && !browser->property("loading").toBool(); }));
    EXPECT_NE(page.evaluate("location.protocol"), u"file:"_s);
}

TEST_F(WebViewOnDisplay, LeavesTheBackKeyToTheApplication)
{
    serve(u"/start"_s, u"Search: <input>"_s);
    open(u"/start"_s);
    int presses = 0;
    stage.addBackKeyHandler(view, display::Stage::Layer::Content, [&] { return ++presses > 0; });

    page.tap("input");
    user.type("karak");
    // Proves that the field in the page has the focus, so the back key is pressed while the
    // browser is taking the keys.
    EXPECT_TRUE(page.comesTrue("document.querySelector('input').value == 'karak'"));
    user.back();
    EXPECT_TRUE(user.eventually([&] { return presses == 1; }));
}

} // namespace
