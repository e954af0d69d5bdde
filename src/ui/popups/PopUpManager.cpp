/*
 * Wraps each pop-up in a `Frame` on the stage's pop-up layer, which takes the touches and wheel
 * events that miss it. The frame's `layout` asks the placement for a rectangle and fits it to the
 * stage. A frame disposes of itself when its pop-up changes parent or the owner is destroyed. A
 * tap outside and the back key both end in `dismiss`, which leaves the closing to `onDismiss`.
 */
#include "ui/popups/PopUpManager.h"

namespace ui {

namespace {

// Until this is set, a dimmed backdrop has no overlay.
PopUpManager::OverlayFactory overlayFactory;

QRectF centered(DisplayObject& popUp, QSizeF stage)
{
    // The inner call gives the natural width, the outer one the height at that width once it is
    // capped to the stage.
    const QSizeF size = popUp.preferredSize(std::min(popUp.preferredSize().width(), stage.width()));
    return {QPointF(stage.width() - size.width(), stage.height() - size.height()) / 2, size};
}

/// Covers the stage, holds one pop-up, and takes whatever input misses it.
class Frame : public DisplayObject {
public:
    Frame(QObject* owner, std::unique_ptr<DisplayObject> popUp, PopUpManager::Options options)
        : _options(std::move(options))
    {
        setTouchable(true);
        // Attached before the pop-up, so that it lies beneath it.
        if (_options.backdrop == PopUpManager::Backdrop::Dimmed && overlayFactory)
            _overlay = attach(overlayFactory());
        _popUp = attach(std::move(popUp));
        // Connected only once the pop-up is in the frame: from then on, a change of parent means
        // that it is leaving.
        _leaving = connect(_popUp, &QQuickItem::parentChanged, this, &Frame::dispose);
        connect(owner, &QObject::destroyed, this, &Frame::dispose);
    }

    // QQuickItem's destructor unparents the pop-up too, when there is no frame left to hear of it.
    ~Frame() override { disconnect(_leaving); }

    DisplayObject* popUp() const { return _popUp; }

    /// False when the frame has already left the stage.
    bool dismiss()
    {
        if (!window())
            return false;
        if (_options.onDismiss)
            _options.onDismiss();
        // True even without `onDismiss`, so the back key is used up here and does not reach what
        // lies beneath.
        return true;
    }

protected:
    void layout() override
    {
        if (!window())
            return;
        if (_overlay)
            _overlay->place({{}, size()});
        const QRectF wanted =
            _options.placement ? _options.placement(*_popUp, size()) : centered(*_popUp, size());
        // The size is cut before the position is clamped, which keeps the upper limits below from
        // falling under 0. On a stage 320 wide, a width of 400 wanted at -40 becomes 320 at 0.
        const QSizeF fitted = wanted.size().boundedTo(size());
        _popUp->place({{std::clamp<qreal>(std::round(wanted.x()), 0, width() - fitted.width()),
                        std::clamp<qreal>(std::round(wanted.y()), 0, height() - fitted.height())},
                       fitted});
    }

    void onTouch(const Touch& touch) override
    {
        // A tap must both begin and end outside; a drag out of the pop-up, or into it, dismisses
        // nothing.
        const bool outside = !QRectF(_popUp->position(), _popUp->size()).contains(touch.position);
        if (touch.phase == Touch::Phase::Began)
            _beganOutside = outside;
        else if (touch.phase == Touch::Phase::Ended && outside && _beganOutside)
            dismiss();
    }

    void wheelEvent(QWheelEvent* event) override { event->accept(); }

private:
    PopUpManager::Options _options;
    DisplayObject* _overlay = nullptr;
    DisplayObject* _popUp = nullptr;
    QMetaObject::Connection _leaving;
    bool _beganOutside = false;
};

} // namespace

void PopUpManager::setOverlayFactory(OverlayFactory factory)
{
    overlayFactory = std::move(factory);
}

void PopUpManager::show(QObject* owner, std::unique_ptr<DisplayObject> popUp, Options options)
{
    using display::Stage;
    Stage* stage = Stage::current();
    Frame* frame = stage->add(std::make_unique<Frame>(owner, std::move(popUp), std::move(options)),
                              Stage::Layer::PopUps);
    stage->addBackKeyHandler(frame, Stage::Layer::PopUps, [frame] { return frame->dismiss(); });
    frame->forceActiveFocus(); // Typing must not reach a field beneath.
}

std::vector<DisplayObject*> PopUpManager::popUps()
{
    std::vector<DisplayObject*> shown;
    for (QQuickItem* item : display::Stage::current()->contentItem()->childItems()) {
        if (const auto* frame = dynamic_cast<Frame*>(item))
            shown.push_back(frame->popUp());
    }
    return shown;
}

} // namespace ui
