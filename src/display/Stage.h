#pragma once

#include "display/DisplayObject.h"

#include <QQuickWindow>

namespace display {

/// The window that everything is drawn in, measured in points. There is one at a time.
class Stage : public QQuickWindow {
    Q_OBJECT
public:
    /// From the bottom up.
    enum class Layer { Content, PopUps, Notices };

    explicit Stage(QSize size = {375, 667});
    ~Stage() override;

    static Stage* current();

    /// Lays the object over the whole stage, above the others of its layer, and keeps it that size.
    template <typename T>
    T* add(std::unique_ptr<T> object, Layer layer = Layer::Content)
    {
        adopt(object.get(), layer);
        return object.release();
    }

    /// Offers the back key to `handler` for as long as `owner` lives. Higher layers are asked first and,
    /// within one, later handlers; the first to return true ends the round.
    void addBackKeyHandler(QObject* owner, Layer layer, std::function<bool()> handler);

    /// The touchable object that a finger at this point would land on.
    DisplayObject* hitTest(QPointF point) const;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    struct BackKeyHandler {
        QPointer<QObject> owner;
        Layer layer;
        std::function<bool()> handle;
    };

    void adopt(DisplayObject* object, Layer layer);

    std::vector<BackKeyHandler> _backKeyHandlers;
};

/// Fractions of the stage, in which screens give their sizes.
qreal stageWidth(qreal fraction = 1);
qreal stageHeight(qreal fraction = 1);

} // namespace display
