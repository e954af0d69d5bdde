#pragma once

#include "ui/controls/LayoutGroup.h"
#include "ui/native/Dialogs.h"

namespace ui {

/// A sheet at the foot of the stage, with a title, wheels and two buttons. Cancel, a tap
/// outside and the back key all close it without an answer.
class WheelDialog : public LayoutGroup {
    Q_OBJECT
public:
    /// `onAccept` runs when the dialog has left the stage, while its wheels can still be read.
    static void open(QObject* owner, const Dialogs::Texts& texts, std::unique_ptr<DisplayObject> wheels,
                     std::function<void()> onAccept);

    WheelDialog(const Dialogs::Texts& texts, std::unique_ptr<DisplayObject> wheels);

signals:
    void accepted();

private:
    void addTitle(const QString& title);
    void addButtons(const Dialogs::Texts& texts);
};

} // namespace ui
