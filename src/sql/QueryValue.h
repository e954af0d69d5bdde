#pragma once

// The values of records as they are bound to statements.

#include <QString>
#include <QVariant>

#include <optional>

namespace tavolin {

/// NULL for a null text and for the text "null"; any other text unchanged, the empty one included.
inline QVariant getQueryValue(const QString& text)
{
    return text.isNull() || text == u"null" ? QVariant() : text;
}

/// NULL when absent; a Boolean as "true" or "false", a number in decimal.
template <typename T>
QVariant getQueryValue(const std::optional<T>& value)
{
    return value ? QVariant(QVariant(*value).toString()) : QVariant();
}

} // namespace tavolin
