#include "ui/native/WebView.h"

#include "display/QuickType.h"
#include "platform/Http.h"
#include "platform/Log.h"

#include <QCoreApplication>

using namespace Qt::StringLiterals;

namespace ui {

namespace {

// Qt WebView does not pass on the two requests of the engine inside it, so they are relayed from there.
constexpr auto DECLARATION = R"(import QtWebView
WebView {
    id: view
    signal loaded
    signal moved
    signal navigationRequested(QtObject request)
    signal windowRequested(QtObject request)
    onUrlChanged: moved()
    onLoadingChanged: request => {
        moved()
        if (request.status === WebView.LoadSucceededStatus)
            loaded()
    }
    Connections {
        target: view.children[0] ?? null
        ignoreUnknownSignals: true
        function onNavigationRequested(request) { view.navigationRequested(request) }
        function onNewWindowRequested(request) { view.windowRequested(request) }
        function onCanGoBackChanged() { view.moved() }
        function onCanGoForwardChanged() { view.moved() }
    }
})";

QQuickItem* createBrowser(QQuickItem* parent)
{
    // Loaded into a program that has not prepared for it, the engine aborts.
    if (!QCoreApplication::testAttribute(Qt::AA_ShareOpenGLContexts))
        return nullptr;
    static display::QuickType type(DECLARATION);
    return type.create(parent);
}

/// Whether the address stands for content that the page itself supplies.
bool isInline(const QUrl& address)
{
    return QStringList{u"about"_s, u"blob"_s, u"data"_s}.contains(address.scheme());
}

template <typename... Arguments>
void call(QObject* object, const char* method, Arguments... arguments)
{
    if (object)
        QMetaObject::invokeMethod(object, method, arguments...);
}

} // namespace

WebView::WebView()
    : _browser(createBrowser(this))
{
    if (!_browser)
        return;
    // Queued, so that a listener may do anything to the view without the engine being in mid-step.
    connect(_browser, SIGNAL(loaded()), this, SIGNAL(complete()), Qt::QueuedConnection);
    connect(_browser, SIGNAL(moved()), this, SLOT(followLocation()), Qt::QueuedConnection);
    connect(_browser, SIGNAL(navigationRequested(QObject*)), this, SLOT(screenNavigation(QObject*)));
    connect(_browser, SIGNAL(windowRequested(QObject*)), this, SLOT(openInPlace(QObject*)));
}

void WebView::load(const QUrl& address)
{
    if (!platform::isWebAddress(address))
        return platform::Log::write(u"The web view loads only http and https addresses"_s);
    _location = address;
    if (_browser)
        _browser->setProperty("url", address);
}

void WebView::loadHtml(const QString& html)
{
    _expectsOwnDocument = true;
    call(_browser, "loadHtml", Q_ARG(QString, html));
}

void WebView::runScript(const QString& script)
{
    call(_browser, "runJavaScript", Q_ARG(QString, script));
}

bool WebView::canGoBack() const
{
    return read("canGoBack").toBool();
}

bool WebView::canGoForward() const
{
    return read("canGoForward").toBool();
}

void WebView::goBack()
{
    call(_browser, "goBack");
}

void WebView::goForward()
{
    call(_browser, "goForward");
}

void WebView::layout()
{
    if (_browser)
        _browser->setSize(size());
}

/// The engine also reports an address that was refused, although the page stays.
void WebView::followLocation()
{
    if (const QUrl address = read("url").toUrl(); platform::isWebAddress(address))
        _location = address;
    emit locationChanged();
}

void WebView::screenNavigation(QObject* request)
{
    const QUrl address = request->property("url").toUrl();
    const bool mayBeInline =
        !request->property("isMainFrame").toBool() || std::exchange(_expectsOwnDocument, false);
    if (!platform::isWebAddress(address) && !(mayBeInline && isInline(address)))
        call(request, "reject");
}

/// There is only one window, so a link that asks for another opens here. A page's own pop-ups do not.
void WebView::openInPlace(QObject* request)
{
    if (request->property("userInitiated").toBool())
        load(request->property("requestedUrl").toUrl());
}

QVariant WebView::read(const char* name) const
{
    return _browser ? _browser->property(name) : QVariant();
}

} // namespace ui
