#pragma once

#include "ui/controls/ListOf.h"
#include "ui/controls/TextInput.h"

namespace ui {

/// A text input that, while it is typed in, drops down the suggestions that contain its text. A tap takes
/// one.
class AutoComplete : public TextInput {
    Q_OBJECT
public:
    explicit AutoComplete(QStringList suggestions, const QString& prompt = {});
    ~AutoComplete() override;

protected:
    bool ownsTouchAt(QPointF stagePoint) const override;

private:
    void suggest();
    void openList();
    void placeList();

    /// False when it was not open.
    bool closeList();

    QStringList _suggestions;
    QPointer<DisplayObject> _overlay;
    ListOf<QString>* _list = nullptr; ///< Lives on the overlay.
};

} // namespace ui
