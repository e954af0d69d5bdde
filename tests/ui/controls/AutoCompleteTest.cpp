/*
 * Types into an AutoComplete and follows its suggestion list as it opens, narrows, gives a choice
 * and goes away with its field.
 */
#include "support/ThemedTest.h"
#include "ui/controls/AutoComplete.h"

using namespace Qt::StringLiterals;
using namespace ui;

namespace {

using AutoCompletes = test::ThemedTest;

TEST_F(AutoCompletes, SuggestionsNarrowWhileTypingAndATapTakesOne)
{
    auto* input = root->add<AutoComplete>(QStringList{u"Oman"_s, u"Romania"_s, u"Spain"_s});
    input->setExplicitWidth(200);
    user.settle().tap(input).type("om");
    // Matching ignores case and looks inside words; "om" itself is the field's text.
    EXPECT_THAT(user.texts(), testing::UnorderedElementsAre(u"om"_s, u"Oman"_s, u"Romania"_s));
    user.back();
    EXPECT_FALSE(user.top<List>());

    user.type("ani");
    EXPECT_FALSE(user.showsNow("Oman"));
    user.tap("Romania");
    EXPECT_EQ(input->text(), u"Romania"_s);
    EXPECT_FALSE(user.top<List>());

    // Tapping near the field's right end puts the cursor behind the text, so Backspace has a
    // letter to remove.
    user.tap(QPointF(190, 20)).pressKey(Qt::Key_Backspace);
    EXPECT_TRUE(user.top<List>());
    input->dispose();
    EXPECT_TRUE(user.eventually([&] { return !user.top<List>(); }));
}

} // namespace
