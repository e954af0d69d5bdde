#pragma once

#include "ui/Types.h"

#include <QObject>

namespace ui {

/// Downloads one picture and decodes it off the UI thread. Destroying the request abandons it.
class PictureRequest : public QObject {
public:
    /// Gets an empty texture when there is no usable picture; the log then says why.
    using Callback = std::function<void(const Texture&)>;

    PictureRequest(const QString& address, Callback callback);

private:
    void decodeInBackground(const QByteArray& file);
    void fail(const QString& reason);

    QString _address;
    Callback _callback;
};

} // namespace ui
