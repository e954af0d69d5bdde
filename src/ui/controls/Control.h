#pragma once

#include "ui/Types.h"
#include "ui/style/State.h"

#include <QMarginsF>

namespace ui {

class StyleProvider;

/// The base of every control: a state, style names, a background skin and padding around its content.
///
/// A control initialises when it is first measured or laid out, so whoever makes it has until then to set it
/// up. `initialize` runs first and the theme after it; the theme fills only what was left unset.
class Control : public DisplayObject {
    Q_OBJECT
public:
    /// The order in which a control's children are drawn, as their z. Its content lies at 0.
    static constexpr qreal SKIN_Z = -2;
    static constexpr qreal EFFECT_Z = -1;

    Control();

    void ensureInitialized();
    bool isInitialized() const { return _initialized; }

    const QStringList& styleNames() const { return _styleNames; }
    void addStyleName(const QString& name);

    State currentState() const { return _state; }

    /// Fills the control. Its explicit and minimum sizes are the least that the control asks for; so is the
    /// size of its texture, if it has neither. Null means no background, whatever the theme says.
    DisplayObject* backgroundSkin() const { return *_backgroundSkin; }
    void setBackgroundSkin(std::unique_ptr<DisplayObject> skin);

    QMarginsF padding() const { return {*_paddingLeft, *_paddingTop, *_paddingRight, *_paddingBottom}; }
    void setPadding(qreal padding);
    void setPaddingTop(qreal padding) { change(_paddingTop, padding); }
    void setPaddingRight(qreal padding) { change(_paddingRight, padding); }
    void setPaddingBottom(qreal padding) { change(_paddingBottom, padding); }
    void setPaddingLeft(qreal padding) { change(_paddingLeft, padding); }

signals:
    void stateChanged(ui::State state);

protected:
    virtual void initialize() { }
    virtual const StyleProvider* defaultStyleProvider() const;

    /// As `measure` and `layout`, for what lies inside the padding.
    virtual QSizeF measureContent(Length width);
    virtual void layoutContent(const QRectF& area);

    /// The state that the control's flags add up to. Call `refreshState` when one of them changes.
    virtual State deriveState() const;
    void refreshState();

    /// As `replacePart`, for a part that may follow this control's state.
    bool replaceSkin(Styled<DisplayObject*>& slot, std::unique_ptr<DisplayObject> skin);

    void prepare() override;
    QSizeF measure(Length width) override;
    void layout() override;

private:
    QStringList _styleNames;
    Styled<DisplayObject*> _backgroundSkin;
    Styled<qreal> _paddingTop;
    Styled<qreal> _paddingRight;
    Styled<qreal> _paddingBottom;
    Styled<qreal> _paddingLeft;
    State _state = State::Up;
    bool _initialized = false;
};

} // namespace ui
