/*
 * Types into text fields through the stage and checks which field receives the keys, what it shows
 * and what it tells the input method. A tap starts the editing, and later keys go to whatever has
 * the focus, so the order of taps and keys in a chain decides the result. Text typed while no
 * field is edited must turn up nowhere. What the field does not expose is read from the stage's
 * focus object, which is the editor during editing.
 */
#include "support/StageTest.h"
#include "ui/controls/ScrollContainer.h"
#include "ui/controls/TextInput.h"

#include <QInputMethodEvent>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using namespace ui;

namespace {

class TextInputs : public test::StageTest {
protected:
    // Settles before returning, so the field already has its place when the test taps it.
    TextInput* addInput(Container& parent, QPointF position, Lines lines = Lines::One)
    {
        auto* input = parent.add<TextInput>(u"Name"_s, lines);
        input->setExplicitSize(200, lines == Lines::One ? 40 : 80);
        input->setPosition(position);
        user.settle();
        return input;
    }

    ScrollContainer* addForm()
    {
        auto* form = root->add<ScrollContainer>();
        form->setExplicitSize(300, 300);
        // A field at 900 makes the content taller than the form's 300, so that there is something
        // to scroll.
        addInput(*form, {0, 900});
        return form;
    }

    // Asks the focus object as an input method would. A field must be in editing when this is
    // called, since the event needs a receiver.
    Qt::InputMethodHints hints() const
    {
        QInputMethodQueryEvent query(Qt::ImHints);
        QCoreApplication::sendEvent(stage.focusObject(), &query);
        return Qt::InputMethodHints::fromInt(query.value(Qt::ImHints).toInt());
    }
};

TEST_F(TextInputs, TabPassesTheEditingToTheNextFieldThatTakesText)
{
    // The lower field is added first, so that Tab has to follow the position and not the order of
    // adding. The two fields between them must be passed over.
    auto* last = addInput(*root, {0, 150});
    auto* first = addInput(*root, {});
    addInput(*root, {0, 50})->setEditable(false);
    addInput(*root, {0, 100})->setVisible(false);

    // The second Tab finds no further field and leaves the editing where it is, so the exclamation
    // mark joins the secret.
    user.tap(first).type("Ada").pressKey(Qt::Key_Tab).type("secret").pressKey(Qt::Key_Tab).type("!");
    user.pressKey(Qt::Key_Backtab, Qt::ShiftModifier).type("m");
    EXPECT_EQ(first->text(), u"Adam"_s);
    EXPECT_EQ(last->text(), u"secret!"_s);
}

TEST_F(TextInputs, TypingTakesThePlaceOfThePrompt)
{
    auto* input = addInput(*root, {});
    QSignalSpy changes(input, &TextInput::changed);
    EXPECT_TRUE(user.showsNow("Name"));

    user.tap(input).type("Ada");
    EXPECT_EQ(input->text(), u"Ada"_s);
    EXPECT_EQ(input->currentState(), State::Focused);
    EXPECT_FALSE(user.showsNow("Name"));

    input->setText({});
    EXPECT_TRUE(user.shows("Name"));
    // Three typed letters and the clearing by setText make four changes.
    EXPECT_EQ(changes.size(), 4);
}

TEST_F(TextInputs, TheCursorStartsWhereTheFingerLanded)
{
    auto* input = addInput(*root, {});
    input->setText(u"da"_s);
    // The tap lands left of the d, so the letter goes before the text and not after it.
    user.tap(QPointF(1, 20)).type("A");
    EXPECT_EQ(input->text(), u"Ada"_s);
}

TEST_F(TextInputs, ATapElsewhereOrEnterEndsTheEditing)
{
    auto* first = addInput(*root, {});
    auto* second = addInput(*root, {0, 100});
    // The c is typed after a tap on the empty stage and the d after Return, and neither may reach
    // a field.
    user.tap(first).type("a").tap(second).type("b").tap(QPointF(300, 400)).type("c");
    user.tap(first).pressKey(Qt::Key_Return).type("d");
    EXPECT_EQ(first->text(), u"a"_s);
    EXPECT_EQ(second->text(), u"b"_s);
    EXPECT_EQ(first->currentState(), State::Up);
}

TEST_F(TextInputs, ATouchScreenStartsAndEndsTheEditingAsTheMouseDoes)
{
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    const auto touch = [&](QPoint point) {
        // Each of these temporaries sends its event when it is destroyed at the end of the
        // statement, so press and release arrive separately.
        QTest::touchEvent(&stage, screen.get()).press(0, point);
        QTest::touchEvent(&stage, screen.get()).release(0, point);
        user.settle();
    };
    const auto* input = addInput(*root, {});
    touch({50, 20});
    EXPECT_TRUE(input->isEditing());
    touch({300, 400});
    EXPECT_FALSE(input->isEditing());
}

TEST_F(TextInputs, TheBackKeyStillReachesTheStage)
{
    int presses = 0;
    // Returning true marks the key as handled. Both kinds of field are tried, and each must let
    // one press through.
    stage.addBackKeyHandler(root, display::Stage::Layer::Content, [&] { return ++presses > 0; });
    user.tap(addInput(*root, {})).back();
    user.tap(addInput(*root, {0, 100}, Lines::Several)).back();
    EXPECT_EQ(presses, 2);
}

TEST_F(TextInputs, APasswordStaysSensitiveWhileItIsShown)
{
    auto* input = addInput(*root, {});
    input->setMasked(true);
    user.tap(input).type("abc");
    EXPECT_EQ(stage.focusObject()->property("displayText").toString(), u"•••"_s);

    input->setMasked(false);
    EXPECT_EQ(stage.focusObject()->property("displayText").toString(), u"abc"_s);
    // The hint still marks the text as sensitive once it is readable, so that keyboards do not
    // learn it.
    EXPECT_TRUE(hints().testFlag(Qt::ImhSensitiveData));
}

TEST_F(TextInputs, CapitalsAreAskedForAtTheStartOfEachWord)
{
    auto* input = addInput(*root, {});
    input->setCapitalization(Capitalization::Words);
    user.tap(input).type("Ada");
    // The cursor stands behind a letter here. Only the space afterwards begins a new word, and the
    // hint has to change during the editing.
    EXPECT_FALSE(hints().testFlag(Qt::ImhPreferUppercase));
    user.type(" ");
    EXPECT_TRUE(hints().testFlag(Qt::ImhPreferUppercase));
}

TEST_F(TextInputs, TextThatIsNotEditableCanOnlyBeSelected)
{
    auto* input = addInput(*root, {});
    input->setText(u"fixed"_s);
    input->setEditable(false);
    // The x is ignored, but the field still takes the focus, so that Ctrl+A can select its text.
    user.settle().tap(input).type("x").pressKey(Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(stage.focusObject()->property("selectedText").toString(), u"fixed"_s);

    input->setSelectable(false);
    // The first tap ends the editing that is still going on, so that the second shows whether a
    // new one starts.
    user.tap(QPointF(300, 400)).tap(input);
    EXPECT_FALSE(input->isEditing());
}

TEST_F(TextInputs, SeveralLinesKeepMarkupAndFollowTheCursor)
{
    auto* input = addInput(*root, {}, Lines::Several);
    input->setText(u"<b>bold</b>"_s);
    // The tap in the lower right corner is beyond the short text and puts the cursor at its end.
    user.tap(QPointF(190, 70));
    for (int line = 0; line < 10; ++line)
        user.pressKey(Qt::Key_Return).type("x");

    EXPECT_EQ(input->text(), u"<b>bold</b>"_s + u"\nx"_s.repeated(10));
    const auto* editor = user.top<TextEditor>();
    const QRectF cursor = editor->mapRectToScene(editor->cursorRectangle());
    EXPECT_GE(cursor.top(), 0);
    // The field is 80 high and stands at the top of the stage. Eleven lines do not fit, so the
    // editor must have scrolled to the cursor. The half pixel allows for rounding.
    EXPECT_LE(cursor.bottom(), 80.5);
}

TEST_F(TextInputs, ADragFromAFieldScrollsAndATapRevealsIt)
{
    auto* form = addForm();
    // Reaches from 280 to 320, so the form's lower edge at 300 cuts it.
    auto* input = addInput(*form, {0, 280});
    user.drag({50, 290}, {50, 150});
    EXPECT_FALSE(input->isEditing());
    EXPECT_GT(form->scrollPosition().y(), 50);

    form->setScrollPosition({});
    user.settle().tap(QPointF(50, 290));
    // The tap starts the editing, and the form scrolls until the whole field is above its edge.
    EXPECT_LE(test::Driver::boundsOf(input).bottom(), 300);
}

TEST_F(TextInputs, AFieldMayGoWhileItIsEdited)
{
    const QPointer input = addInput(*root, {});
    // The field is disposed of on the first letter, in the middle of its own signal. The second
    // letter and the tap must cope with that.
    QObject::connect(input, &TextInput::changed, input, &TextInput::dispose);
    user.tap(input).type("ab").tap(QPointF(300, 400));
    EXPECT_TRUE(user.eventually([&] { return !input; }));
}

} // namespace
