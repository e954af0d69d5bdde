/*
 * Filters the suggestions on each change of the text and shows the matches in a list on a stage
 * overlay. The overlay exists just while the list is open, so _overlay has to be checked before
 * _list is used.
 */
#include "ui/controls/AutoComplete.h"

#include "display/Stage.h"
#include "ui/popups/DropDown.h"
#include "ui/style/Variants.h"

namespace ui {

using display::Stage;

AutoComplete::AutoComplete(QStringList suggestions, const QString& prompt)
    : TextInput(prompt)
    , _suggestions(std::move(suggestions))
{
    connect(this, &TextInput::changed, this, &AutoComplete::suggest);
    connect(this, &Control::stateChanged, this, &AutoComplete::closeList);
}

AutoComplete::~AutoComplete()
{
    closeList();
}

bool AutoComplete::ownsTouchAt(QPointF stagePoint) const
{
    return TextInput::ownsTouchAt(stagePoint)
        || (_overlay && _list->contains(_list->mapFromScene(stagePoint)));
}

void AutoComplete::suggest()
{
    // Matches anywhere in a suggestion, so "AN" finds "Banana".
    const QStringList matches = _suggestions.filter(text(), Qt::CaseInsensitive);
    if (!isEditing() || text().isEmpty() || matches.isEmpty()) {
        closeList();
        return;
    }
    if (!_overlay)
        openList();
    _list->items().replace(matches);
    placeList();
}

// Not a pop-up of the manager's, which would take the keyboard away.
void AutoComplete::openList()
{
    _overlay = Stage::current()->add(std::make_unique<DisplayObject>(), Stage::Layer::PopUps);
    _list = _overlay->attach(std::make_unique<ListOf<QString>>());
    _list->addStyleName(AUTO_COMPLETE_LIST_VARIANT);
    connect(_list, &List::triggered, this, [this](int index) {
        // Copied first, because ending the edit can change the state, which closes the list. The
        // text is set last, when suggest no longer sees editing and so does not reopen it.
        const QString chosen = _list->items().at(index);
        endEditing();
        setText(chosen);
    });
    const auto close = [self = QPointer(this)] { return self && self->closeList(); };
    Stage::current()->addBackKeyHandler(_overlay, Stage::Layer::PopUps, close);
}

void AutoComplete::placeList()
{
    // Clears the height from the last placement, so that the new matches are measured afresh.
    _list->setExplicitHeight({});
    const QRectF bounds =
        dropDownBounds(_list->preferredSize(width()), mapRectToScene(boundingRect()), _overlay->size());
    _list->setExplicitSize(bounds.width(), bounds.height());
    _list->setPosition(bounds.topLeft());
}

bool AutoComplete::closeList()
{
    if (!_overlay)
        return false;
    // Emptied before disposal, so a nested call finds nothing open.
    std::exchange(_overlay, nullptr)->dispose();
    return true;
}

} // namespace ui
