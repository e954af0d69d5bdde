#pragma once

#include "atlas/Recipe.h"

#include <vector>

namespace atlas {

/// One recipe for each picture that a manifest lists, in its order; assets/README.md gives the format.
/// `given` holds for all of them. A key that is listed twice throws a Failure.
std::vector<Recipe> parseManifest(const QString& text, const Settings& given = {});

} // namespace atlas
