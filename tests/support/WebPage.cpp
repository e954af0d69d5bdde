/*
 * Runs scripts in the topmost web view's page and brings their results back as text. The other
 * methods are built on evaluate(): conditions are polled through it, and a tap waits for its
 * element and for still frames before it asks where the element is.
 */
#include "support/WebPage.h"

#include "ui/native/WebView.h"

#include <QQmlEngine>

using namespace Qt::StringLiterals;

namespace test {

QString WebPage::evaluate(const Text& script)
{
    const auto* view = _user.top<ui::WebView>();
    if (!view)
        return {};
    QQuickItem* browser = view->childItems().first();
    QQmlEngine* engine = qmlEngine(browser);
    // runJavaScript() answers later, through a callback, so the result is left in an object that
    // the wait below polls.
    const QJSValue run = engine->evaluate(uR"((browser, script) => {
        const answer = {};
        browser.runJavaScript(script, value => answer.text = String(value ?? ''));
        return answer;
    })"_s);
    const QJSValue answer = run.call({engine->toScriptValue(browser), QJSValue(script)});

    // A page that is left before it answers never does.
    const bool answered = waitUntil([&] { return answer.hasProperty(u"text"_s); }, std::chrono::seconds(3));
    return answered ? answer.property(u"text"_s).toString() : QString();
}

bool WebPage::comesTrue(const Text& condition)
{
    // A condition that throws, say because a variable is not defined yet, gives an empty text and
    // is tried again.
    return _user.eventually(
        [&] { return evaluate(u"try { Boolean(%1) } catch { }"_s.arg(condition)) == u"true"; });
}

void WebPage::waitUntilDrawn()
{
    // A var at the top level belongs to the page, so the later scripts of comesTrue() can read the
    // count. A running animation sets it back to 0.
    evaluate(R"(
        var stillFrames = 0;
        (function count() {
            stillFrames = document.getAnimations().length ? 0 : stillFrames + 1;
            if (stillFrames < 10)
                requestAnimationFrame(count);
        })())");
    ASSERT_TRUE(comesTrue("stillFrames == 10"));
}

void WebPage::tap(const Text& selector)
{
    ASSERT_TRUE(comesTrue(u"document.querySelector('%1')"_s.arg(selector)));
    waitUntilDrawn();
    const QString box = u"document.querySelector('%1').getBoundingClientRect()"_s.arg(selector);
    const QPointF center(evaluate(u"%1.x + %1.width / 2"_s.arg(box)).toDouble(),
                         evaluate(u"%1.y + %1.height / 2"_s.arg(box)).toDouble());
    _user.tap(_user.top<ui::WebView>()->mapToScene(center));
}

} // namespace test
