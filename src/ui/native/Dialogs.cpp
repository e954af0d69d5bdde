#include "ui/native/Dialogs.h"

#include "ui/native/ToastQueue.h"

namespace ui {

void Dialogs::toast(const QString& message)
{
    ToastQueue::onStage().add(message);
}

} // namespace ui
