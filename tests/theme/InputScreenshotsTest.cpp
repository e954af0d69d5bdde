/*
 * Draws the theme's input controls in different states and saves the pictures. The fixture stacks
 * whatever is added to the root in a column, and rows within it hold variants side by side. The
 * pictures are the whole result: the tests state no expectations of their own.
 */
#include "support/ThemedTest.h"
#include "ui/controls/AutoComplete.h"
#include "ui/controls/Check.h"
#include "ui/controls/PageIndicator.h"
#include "ui/controls/Radio.h"
#include "ui/controls/TextArea.h"
#include "ui/controls/ToggleSwitch.h"
#include "ui/layouts/HorizontalLayout.h"

using namespace Qt::StringLiterals;
using namespace ui;

namespace {

class InputScreenshots : public test::ThemedTest {
protected:
    InputScreenshots()
    {
        root->setLayout(std::make_shared<VerticalLayout>(LinearLayout::Options{
            .gap = 14, .padding = QMarginsF() + 20, .horizontalAlign = HorizontalAlign::Justify}));
    }

    TextInput* addInput(const QString& text)
    {
        auto* input = root->add<TextInput>(u"Full Name"_s);
        input->setText(text);
        return input;
    }

    LayoutGroup* addRow()
    {
        return root->add<LayoutGroup>(std::make_shared<HorizontalLayout>(LinearLayout::Options{.gap = 24}));
    }

    /// Clear and selected, enabled and disabled. Returns the first.
    template <typename T, typename... Label>
    T* addStates(const Label&... label)
    {
        LayoutGroup* row = addRow();
        // The four states are clear, selected, clear disabled and selected disabled: state 2 is
        // even, so it is clear, and not below 2, so it is disabled.
        for (int state = 0; state < 4; ++state) {
            auto* toggle = row->add<T>(label...);
            toggle->setSelected(state % 2 == 1);
            toggle->setEnabled(state < 2);
        }
        return row->findChild<T*>();
    }
};

TEST_F(InputScreenshots, TextInputs)
{
    addInput({});
    auto* focused = addInput(u"Selected <b>text</b>"_s);
    addInput(u"password"_s)->setMasked(true);
    addInput(u"Disabled"_s)->setEnabled(false);
    addInput(u"A text that is far too long for its field to show all of it"_s);
    addInput(u"مرحبا بالعالم"_s);
    root->add<TextInput>(u"Search"_s)->addStyleName(SEARCH_TEXT_INPUT_VARIANT);
    root->add<TextInput>(u"Message"_s, Lines::Several)->setExplicitHeight(100);
    root->add<TextArea>()->setText(u"A text area wraps its lines, and scrolls. "_s.repeated(6));
    // The tap gives the field the focus, which Ctrl+A needs to select its text for the picture.
    user.settle().tap(focused).pressKey(Qt::Key_A, Qt::ControlModifier).screenshot("controls-text-inputs");
}

TEST_F(InputScreenshots, TogglesPagesAndSuggestions)
{
    addStates<Check>(u"Yes"_s);
    addStates<Radio>(u"No"_s);
    auto* held = addStates<ToggleSwitch>();
    root->add<PageIndicator>()->setPageCount(5);

    LayoutGroup* pictures = addRow();
    using enum ImageLoader::ScaleMode;
    for (const auto mode : {Fit, Fill, None}) {
        auto* loader = pictures->add<ImageLoader>(tavolin::AppTheme::notificationBadgeTexture);
        loader->setExplicitSize(90, 50);
        loader->setScaleMode(mode);
    }

    // The text typed below, "om", occurs in all three names: at the start of Oman and inside
    // Romania and Comoros.
    auto* countries = root->add<AutoComplete>(QStringList{u"Oman"_s, u"Romania"_s, u"Comoros"_s});
    // The switch is still held down in the first picture, and has to be released before the tap on
    // the next field.
    user.settle().press(test::Driver::centerOf(held)).screenshot("controls-toggles");
    user.release().tap(countries).type("om").screenshot("controls-auto-complete");
}

} // namespace
