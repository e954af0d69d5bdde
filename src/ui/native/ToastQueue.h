#pragma once

#include "ui/controls/Label.h"

namespace ui {

/// The layer of the stage that shows toasts: one after another, each long enough to be read. It takes no
/// touches.
class ToastQueue : public DisplayObject {
    Q_OBJECT
public:
    /// The queue of the current stage, made when first asked for.
    static ToastQueue& onStage();

    void add(const QString& message);

signals:
    void added(const QString& message);

protected:
    QSizeF measure(Length) override { return {0, 0}; }
    void layout() override;

private:
    void showNext();
    void fade(qreal from, qreal to, std::function<void()> onComplete);

    QStringList _waiting;
    Label* _toast = nullptr;
};

} // namespace ui
