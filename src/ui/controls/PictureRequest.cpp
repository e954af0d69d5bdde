#include "ui/controls/PictureRequest.h"

#include "platform/Http.h"
#include "platform/Log.h"

#include <QBuffer>
#include <QFutureWatcher>
#include <QImageReader>
#include <QPromise>
#include <QThreadPool>
#include <QtEndian>

using namespace Qt::StringLiterals;

namespace ui {

namespace {

constexpr qint64 MAX_FILE_SIZE = qint64{20} << 20;
constexpr qint64 MAX_PIXELS = 32'000'000;

/// A larger picture is scaled down to this, which every phone's GPU takes.
constexpr QSize MAX_TEXTURE_SIZE{2048, 4096};

struct Decoded {
    QImage image;
    qreal scale = 1;
    QString error;
};

/// Not SVG, which can refer to files on the device.
bool isRasterFormat(const QByteArray& format)
{
    return format == "png" || format == "jpeg" || format == "gif" || format == "webp";
}

/// Where the picture's own data begins, after the segments before it: a thumbnail among them has an end mark
/// too.
qsizetype startOfJpegScan(const QByteArray& file)
{
    qsizetype at = 2;
    while (at + 4 <= file.size() && file[at] == '\xFF' && file[at + 1] != '\xDA')
        at += file[at + 1] == '\xFF' ? 1 : 2 + qFromBigEndian<quint16>(file.constData() + at + 2);
    return at;
}

/// The readers of these two formats make up what is missing and report success.
bool isCutShort(const QByteArray& file, const QByteArray& format)
{
    if (format == "jpeg")
        return file.indexOf("\xFF\xD9", startOfJpegScan(file)) < 0;
    return format == "gif" && !file.right(16).contains(QByteArrayView("\0;", 2));
}

Decoded decode(QByteArray file)
{
    QBuffer buffer(&file);
    QImageReader reader(&buffer);
    if (!isRasterFormat(reader.format()))
        return {.error = u"not a picture"_s};
    const QSize size = reader.size();
    if (size.isEmpty() || isCutShort(file, reader.format()))
        return {.error = u"the file is incomplete"_s};
    if (qint64{size.width()} * size.height() > MAX_PIXELS)
        return {.error = u"the picture is too large"_s};

    const QSize kept = size.scaled(size.boundedTo(MAX_TEXTURE_SIZE), Qt::KeepAspectRatio).expandedTo({1, 1});
    if (kept != size)
        reader.setScaledSize(kept);
    reader.setAutoTransform(true);
    QImage image = reader.read().convertToFormat(QImage::Format_RGBA8888_Premultiplied);
    if (image.isNull())
        return {.error = reader.errorString()};
    return {.image = std::move(image), .scale = qreal(kept.width()) / size.width()};
}

QFuture<Decoded> startDecoding(const QByteArray& file)
{
    auto promise = std::make_shared<QPromise<Decoded>>();
    promise->start();
    QThreadPool::globalInstance()->start([promise, file] {
        if (!promise->isCanceled())
            promise->addResult(decode(file));
        promise->finish();
    });
    return promise->future();
}

} // namespace

PictureRequest::PictureRequest(const QString& address, Callback callback)
    : _address(address)
    , _callback(std::move(callback))
{
    platform::Http::get(QUrl(address), MAX_FILE_SIZE, this, [this](const platform::HttpReply& reply) {
        if (!reply.ok())
            return fail(reply.error);
        decodeInBackground(reply.body);
    });
}

void PictureRequest::decodeInBackground(const QByteArray& file)
{
    auto* watcher = new QFutureWatcher<Decoded>(this);
    connect(this, &QObject::destroyed, watcher, &QFutureWatcherBase::cancel);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        // Taking the result would reset the future, which the worker's promise may then finish a second time.
        const Decoded decoded = watcher->result();
        watcher->deleteLater();
        if (decoded.image.isNull())
            return fail(decoded.error);
        _callback(Texture(decoded.image, decoded.scale));
    });
    watcher->setFuture(startDecoding(file));
}

void PictureRequest::fail(const QString& reason)
{
    platform::Log::write(u"Picture %1 not loaded: %2"_s.arg(_address, reason));
    _callback({});
}

} // namespace ui
