#pragma once

#include "ui/Types.h"

#include <QUrl>

namespace ui {

/// A browser view with a history. It goes to http and https addresses only, whoever asks: the caller, a link
/// or a redirect. Nothing of the application is exposed to its pages. The browser engine is loaded with the
/// first view; where there is none, the view stays empty and reports nothing.
class WebView : public DisplayObject {
    Q_OBJECT
public:
    WebView();

    void load(const QUrl& address);

    /// Shows a document of the application's own making.
    void loadHtml(const QString& html);
    void runScript(const QString& script);

    const QUrl& location() const { return _location; }
    bool canGoBack() const;
    bool canGoForward() const;
    void goBack();
    void goForward();

signals:
    /// A page has finished loading.
    void complete();

    /// The location, or the history around it, has changed.
    void locationChanged();

protected:
    void layout() override;

private slots:
    void followLocation();
    void screenNavigation(QObject* request);
    void openInPlace(QObject* request);

private:
    QVariant read(const char* name) const;

    QQuickItem* _browser;
    QUrl _location;
    bool _expectsOwnDocument = false;
};

} // namespace ui
