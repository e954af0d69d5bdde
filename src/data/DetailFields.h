#pragma once

// The fields that the details of an offer and of a lounge have in common.

#include "data/JsonObject.h"

namespace tavolin {

/// The addresses of the gallery's pictures.
QStringList readImageSet(const JsonObject&);

/// A text of terms, for which the server writes a lone full stop when there is none.
QString readTerms(const JsonObject&, QStringView key);

} // namespace tavolin
