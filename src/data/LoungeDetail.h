#pragma once

#include "data/JsonObject.h"

namespace tavolin {

/// Something that a lounge offers its guests.
struct LoungeFacility {
    QString name;
    QString code;

    static LoungeFacility read(const JsonObject&);
};

/// One airport lounge in full. Whatever the server leaves out, or marks as none, is empty here.
struct LoungeDetail {
    QStringList imageSet;
    QString loungeName;
    QString airportName;
    QString airportCode;
    QString terminal;
    QList<LoungeFacility> facilitySet;
    QString location;
    QString additional;
    QString conditions;

    /// Nothing unless the body is a JSON object.
    static std::optional<LoungeDetail> fromJson(const QByteArray& body);

    /// Three lines: the lounge, its airport and its terminal.
    QString heading() const;
};

/// The name, and after it the code in brackets if there is one.
QString airportLine(const QString& name, const QString& code);

} // namespace tavolin
