#pragma once

#include <QNetworkAccessManager>
#include <QTimer>
#include <QUrl>

#include <chrono>

namespace platform {

/// A stream of server-sent events, open for as long as this object lives. It may be silent for any length
/// of time; when it breaks it is opened again, after a pause that doubles until an event comes through.
class EventStream : public QObject {
    Q_OBJECT

public:
    EventStream(QUrl, std::chrono::milliseconds firstPause);

signals:
    void eventReceived(const QByteArray& type, const QByteArray& data);
    void interrupted();

private:
    void open();
    void readLines(QNetworkReply&);
    void readLine(const QByteArray&);
    void dispatchEvent();
    void reopenLater();

    QUrl _url;
    std::chrono::milliseconds _firstPause;
    std::chrono::milliseconds _pause;
    QByteArray _type;
    QByteArrayList _dataLines;
    /// Its own, so that the stream takes no connection from requests to the same host.
    QNetworkAccessManager _network;
};

} // namespace platform
