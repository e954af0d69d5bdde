/*
 * Finds the first broken rule in list order, so later ones go unmentioned until that one is put
 * right.
 */
#include "screens/account/FormChecks.h"

#include "platform/Log.h"
#include "ui/native/Dialogs.h"

#include <algorithm>

namespace tavolin {

bool passes(const FormChecks& checks)
{
    const auto failed = std::ranges::find(checks, false, &FormCheck::passed);
    if (failed == checks.end())
        return true;
    platform::Log::write(failed->message);
    ui::Dialogs::toast(failed->message);
    return false;
}

} // namespace tavolin
