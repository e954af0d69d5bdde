#pragma once

#include "ui/controls/Panel.h"
#include "ui/layouts/HorizontalLayout.h"

namespace ui {

/// A modal message in the middle of the stage, under a title that wraps. Only its own buttons close it.
class Alert : public Panel {
    Q_OBJECT
public:
    struct Choice {
        QString label;
        std::function<void()> onChosen; ///< Runs once the alert has closed. May be empty.
    };

    struct Options {
        QString title;
        QString message;
        Texture icon;
        std::vector<Choice> buttons;
    };

    /// The alert goes, unanswered, with its owner. Name the stage for one that is to outlive its screen.
    static Alert* show(QObject* owner, const Options& options);

    explicit Alert(const Options& options);

    const QString& message() const { return _message->text(); }
    void setMessageFormat(const TextFormat& format) { change(_messageFormat, format); }

    /// Between the icon and the message.
    void setGap(qreal gap) { change(_gap, gap); }

protected:
    void commit() override;

private:
    void addButtons(const std::vector<Choice>& choices);

    std::shared_ptr<HorizontalLayout> _row = std::make_shared<HorizontalLayout>();
    display::TextField* _message = nullptr;
    Styled<TextFormat> _messageFormat;
    Styled<qreal> _gap;
};

} // namespace ui
