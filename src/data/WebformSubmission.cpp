/*
 * Builds an offer report or a contact message, and turns either into compact JSON. The two
 * factories decide through the optionals which keys appear, and toJson() writes those that hold a
 * value, even an empty text.
 */
#include "data/WebformSubmission.h"

#include "data/Constants.h"

#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace tavolin {

WebformSubmission WebformSubmission::offerReport(const QString& reason)
{
    const auto& account = Constants::accountDetailsData;
    // For offer 42 and the reason "Expired" the message is "Offer ID: 42", a blank line and
    // "Reported as: Expired". Without an account the e-mail key is left out.
    return {
        .webformId = u"report_offer"_s,
        .email = account ? std::optional(account->email) : std::nullopt,
        .message = u"Offer ID: %1\n\nReported as: %2"_s.arg(Constants::offerId).arg(reason),
    };
}

WebformSubmission WebformSubmission::contactMessage(const QString& fullName, const QString& email,
                                                    const QString& phone, const QString& message)
{
    return {
        .webformId = u"contact_mobile_app"_s,
        .fullName = fullName,
        .email = email,
        .phone = phone.isEmpty() ? std::nullopt : std::optional(phone),
        .message = message,
    };
}

QByteArray WebformSubmission::toJson() const
{
    QJsonObject json{{u"webform_id"_s, webformId}, {u"message"_s, message}};
    if (fullName)
        json.insert(u"full_name", *fullName);
    if (email)
        json.insert(u"email", *email);
    if (phone)
        json.insert(u"phone", *phone);
    return QJsonDocument(json).toJson(QJsonDocument::Compact);
}

} // namespace tavolin
