#pragma once

#include <QJsonValue>
#include <QStringList>

namespace test {

/// One field of a JSON document gone wrong in one way.
struct Damage {
    enum class Kind { Absent, Null, Mistyped };

    /// The keys that lead to the field. "*" stands for every element of a list.
    QStringList path;
    Kind kind;

    /// Every kind for every field of the document, however deep. A text that holds a JSON object is entered
    /// too.
    static QList<Damage> allFor(const QJsonValue& document);

    QJsonValue applyTo(const QJsonValue& document) const;
    std::string describe() const;
};

} // namespace test
