#pragma once

#include <QList>
#include <QString>

namespace tavolin {

/// One rule of a form, and what the user is told when it is broken.
struct FormCheck {
    bool passed = false;
    QString message;
};

using FormChecks = QList<FormCheck>;

/// Shows and logs the message of the first check that failed, if one did.
[[nodiscard]] bool passes(const FormChecks& checks);

} // namespace tavolin
