#pragma once

#include <QString>

#include <optional>

namespace tavolin {

/// One message to the maker's web site. Its texts are sent as they are; an empty optional sends no key.
struct WebformSubmission {
    QString webformId;
    std::optional<QString> fullName;
    std::optional<QString> email;
    std::optional<QString> phone;
    QString message;

    /// From the signed-in user, about the offer that is being shown.
    static WebformSubmission offerReport(const QString& reason);
    static WebformSubmission contactMessage(const QString& fullName, const QString& email,
                                            const QString& phone, const QString& message);

    QByteArray toJson() const;
};

} // namespace tavolin
