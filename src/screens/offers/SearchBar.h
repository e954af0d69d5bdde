#pragma once

#include "ui/controls/Button.h"
#include "ui/controls/LayoutGroup.h"
#include "ui/controls/TextInput.h"

namespace tavolin {

/// The search field over a category's list, with a button that clears it while it holds a text.
class SearchBar : public ui::LayoutGroup {
    Q_OBJECT
public:
    SearchBar();

    void setText(const QString& text) { _input->setText(text); }
    void clear() { setText({}); }

signals:
    /// By typing or by the program.
    void changed(const QString& text);

private:
    void addIcon();
    void addInput();
    void addClearButton();
    void followText();

    ui::TextInput* _input = nullptr;
    ui::Button* _clearButton = nullptr;
};

} // namespace tavolin
