#pragma once

#include <QStringView>

namespace tavolin {

/// Whether the whole text, untrimmed, is a local part, an at sign and a domain. It takes linear time, which a
/// regular expression for the same rule would not.
bool isValidEmail(QStringView email);

} // namespace tavolin
