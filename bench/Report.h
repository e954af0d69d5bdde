#pragma once

namespace bench {

/// Takes every measurement, and prints the table row by row in Markdown.
void printReport();

} // namespace bench
