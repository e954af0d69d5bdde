/*
 * Talks to the notification service and the launcher over the session bus without blocking. show()
 * sends a call and keeps the id from its reply. When the service signals an action, handleAction()
 * looks the id up among those kept and emits selected() for a match.
 */
#include "platform/DesktopNotifications.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingReply>

using namespace Qt::StringLiterals;

namespace platform {

namespace {

const QString SERVICE = u"org.freedesktop.Notifications"_s;
const QString OBJECT_PATH = u"/org/freedesktop/Notifications"_s;

/// A notification's body is read as markup.
QString asPlainText(QString text)
{
    // The ampersand goes first; otherwise the one in a fresh "&lt;" would be escaped again.
    return text.replace(u'&', u"&amp;"_s).replace(u'<', u"&lt;"_s).replace(u'>', u"&gt;"_s);
}

QDBusMessage notifyCall(const QString& title, const QString& body, const QString& channelId)
{
    constexpr uint REPLACES_NONE = 0;
    constexpr int DEFAULT_TIMEOUT = -1;
    const QString name = QCoreApplication::applicationName();
    // Pairs of key and label. The key "default" stands for a click on the notification itself.
    const QStringList actions{u"default"_s, u"Open"_s};
    const QVariantMap hints{{u"desktop-entry"_s, name}, {u"category"_s, u"x-%1.%2"_s.arg(name, channelId)}};

    auto call = QDBusMessage::createMethodCall(SERVICE, OBJECT_PATH, SERVICE, u"Notify"_s);
    call.setArguments({name, REPLACES_NONE, name, title, asPlainText(body), actions, hints, DEFAULT_TIMEOUT});
    return call;
}

} // namespace

DesktopNotifications::DesktopNotifications()
{
    // The signal also carries the action's key, which the slot leaves out: any action counts as a
    // click.
    QDBusConnection::sessionBus().connect(SERVICE, OBJECT_PATH, SERVICE, u"ActionInvoked"_s, this,
                                          SLOT(handleAction(uint)));
}

void DesktopNotifications::show(const QString& title, const QString& body, const QString& channelId)
{
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    auto* call = new QDBusPendingCallWatcher(bus.asyncCall(notifyCall(title, body, channelId)), this);
    connect(call, &QDBusPendingCallWatcher::finished, this, [this, call] {
        // An error reply has no id, so nothing is kept.
        if (const QDBusPendingReply<uint> reply = *call; reply.isValid())
            _shown.insert(reply.value());
        call->deleteLater();
    });
}

void DesktopNotifications::setBadge(int count)
{
    // A broadcast signal, which needs no receiver and gets no reply. A count of 0 hides the
    // number.
    auto update =
        QDBusMessage::createSignal(u"/launcher"_s, u"com.canonical.Unity.LauncherEntry"_s, u"Update"_s);
    update << u"application://%1.desktop"_s.arg(QCoreApplication::applicationName())
           << QVariantMap{{u"count"_s, qint64(count)}, {u"count-visible"_s, count > 0}};
    QDBusConnection::sessionBus().send(update);
}

void DesktopNotifications::handleAction(uint id)
{
    // The service may signal other programs' notifications too. Removing the id also means that
    // each notification is reported at most once.
    if (_shown.remove(id))
        emit selected();
}

} // namespace platform
