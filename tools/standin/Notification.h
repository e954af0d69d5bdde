#pragma once

#include <QString>

#include <optional>

namespace standin {

/// A push message that announces an offer or a banner.
struct Notification {
    enum class Form { Android, Ios };

    int id = 1;
    QString title;
    QString body;
    std::optional<int> offerId;
    QString imageUrl; ///< The server has a banner at /media/banner.png.
    bool userSpecific = false;
    Form form = Form::Android;

    QByteArray payload() const;
};

} // namespace standin
