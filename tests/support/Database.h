#pragma once

// The application's database, as a test reads and prepares it.

#include "sql/BatchStatement.h"

#include <QStringList>

namespace test {

/// Runs the statement behind every batch that is queued, and gives its rows, each as its values in the
/// order of their columns' names, joined by "|" and with NULL for a null.
QStringList query(const QString& sql);

/// Runs the batch, and tells whether it succeeded.
bool execute(const tavolin::Batch&);

/// Creates the tables, as a start does.
void buildDatabase();

} // namespace test
