#pragma once

#include <QList>
#include <QString>

namespace tavolin {

/// One international dialling code of one country. A country with several has a row for each.
struct PhoneCodeItem {
    QString name; ///< "Afghanistan (+93)"
    QString countrycode; ///< "AF"
    QString phonecode; ///< "+93"
};

/// The rows that the phone-code picker offers, ordered by name.
const QList<PhoneCodeItem>& countryCodeArray();

/// The position of the first row whose field is the text, or -1 (no selection).
int findPhoneCode(const QString& text, QString PhoneCodeItem::*field);

} // namespace tavolin
