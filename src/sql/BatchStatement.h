#pragma once

#include <QList>
#include <QString>
#include <QVariantMap>

namespace tavolin {

/// One SQL statement. Values never go into its text: each is bound to the placeholder ":name".
struct BatchStatement {
    QString text;
    QVariantMap parameters;
};

using Batch = QList<BatchStatement>;

} // namespace tavolin
