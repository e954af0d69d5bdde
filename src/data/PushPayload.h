#pragma once

#include <QString>

#include <optional>

namespace tavolin {

/// A received push message. Each value is kept as its text, which is null when the message lacks it.
struct PushPayload {
    enum class Form { Ios, Android };

    QString notificationId;
    QString title;
    QString body;
    QString offerId;
    QString imageUrl;
    /// Meant for the signed-in user, and so deleted at sign-out.
    bool isUserSpecific = false;

    /// Nothing when the message cannot be read in that form.
    static std::optional<PushPayload> fromJson(const QByteArray&, Form);
};

} // namespace tavolin
