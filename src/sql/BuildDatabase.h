#pragma once

#include "sql/SQLService.h"

namespace tavolin {

/// The first batch of every run: it creates the tables that are missing and reads back the user, the
/// cards and the settings.
class BuildDatabase {
public:
    /// Where the rows lie among the batch's results.
    enum Result { UserRows = 4, CardRows, SettingsRows };

    BuildDatabase() = delete;

    static void execute(QObject* owner, SQLService::ResultHandler, SQLService::ErrorHandler);
};

} // namespace tavolin
