/*
 * Runs the common part of the card forms: loading the catalogues, laying out the form, saving and
 * deleting. initialize builds the form at once if the catalogues are loaded, and otherwise after
 * load has fetched them. addForm then calls the subclass's addFields between creating the colour
 * block and art holder and adding them to the layout. On saving, cardBody supplies the subclass's
 * values and this class adds the colour. Whether edited() holds a card decides the header button,
 * the starting colour and whether an id is sent.
 */
#include "screens/wallet/CardForm.h"

#include "controls/PickerListWithFilter.h"
#include "data/Analytics.h"
#include "data/NoInternetAlert.h"
#include "screens/CaptionedRow.h"
#include "screens/FormButton.h"
#include "screens/FormParts.h"
#include "screens/LoadingAnimation.h"
#include "screens/wallet/ColorBlock.h"
#include "theme/TavolinMobileThemeIcons.h"
#include "utils/ContentArt.h"

using namespace Qt::StringLiterals;
using display::stageWidth;

namespace tavolin {

namespace {

using Icons = TavolinMobileThemeIcons;

constexpr QRgb NEW_CARD_COLOR = 0xDD1000;

std::unique_ptr<ui::ImageLoader> makeArtHolder()
{
    auto holder = std::make_unique<ui::ImageLoader>(placeholderTexture());
    holder->setLoadingTexture(placeholderTexture());
    holder->setExplicitWidth(stageWidth() - 20);
    // One height for every picture, so that the Save button stays where it is.
    holder->setExplicitHeight(holder->preferredSize().height());
    return holder;
}

// Both flags are set so that a hidden object gives up its place in the layout as well.
void setShown(ui::DisplayObject& object, bool shown)
{
    object.setVisible(shown);
    object.setIncludeInLayout(shown);
}

} // namespace

CardForm::CardForm(Catalogues catalogues, Purpose purpose)
    : _catalogues(catalogues)
    , _purpose(std::move(purpose))
{
}

void CardForm::initialize()
{
    ChildBaseScreen::initialize();
    setTitle(_purpose.title);
    Analytics::sendHit(title());
    if (areLoaded(_catalogues))
        addForm();
    else
        load();
}

std::unique_ptr<ui::Header> CardForm::customHeaderFactory()
{
    const IconAction deleteButton{u"Delete"_s, Icons::deleteTexture,
                                  [this] { deleteMyCardDetailsHandler(); }};
    if (edited())
        return makeHeader(backButton(), deleteButton);
    // The button is looked up when it is pressed, because the header that holds it does not exist
    // until this factory has returned.
    const auto explain = [this] { showInfoCallout(_purpose.info, header()->items(ui::Side::Right).front()); };
    return makeHeader(backButton(), IconAction{u"Info"_s, Icons::infoOutlineTexture, explain});
}

void CardForm::load()
{
    auto* loader = add<LoadingAnimation>();
    loadCatalogues(_catalogues, this, [this, loader](bool loaded) {
        loader->hideLoading();
        if (loaded)
            addForm();
        else
            checkForConnection();
    });
}

void CardForm::addForm()
{
    setLayout(formLayout());

    // Both exist before the fields above them, whose preselection says which of the two is shown.
    auto colorBlock =
        std::make_unique<ColorBlock>(edited() ? edited()->card.color.value_or(0) & RGB_MASK : NEW_CARD_COLOR);
    auto artHolder = makeArtHolder();
    // The raw pointers are taken before ownership moves into the form below. showLook uses both,
    // so they must be set before it is called.
    _colorBlock = colorBlock.get();
    _artHolder = artHolder.get();
    showLook({});

    addFields();
    add(std::move(colorBlock));
    add(std::move(artHolder));
    add<FormButton>(u"Save"_s, [this] { saveMyCardDetailsHandler(); });
}

TvlPickerList* CardForm::addPicker(const QString& name, std::unique_ptr<TvlPickerList> picker)
{
    picker->setPrompt(u"Select a "_s + name);
    picker->setExplicitWidth(stageWidth(0.6));
    picker->button().setPaddingLeft(FIELD_PADDING);
    picker->setPlacement(ui::PickerList::Placement::DropDown);
    // Determined here because the picker is moved away at the end. The set-up function captures
    // only the flag, not the picker.
    const bool isFiltered = qobject_cast<PickerListWithFilter*>(picker.get()) != nullptr;
    picker->setListSetUp([isFiltered](ui::List& list) {
        list.setScrollBarMode(ui::ScrollBarMode::Fixed);
        if (isFiltered)
            list.setExplicitSize(stageWidth(0.6), display::stageHeight(0.6));
    });
    auto* row = add<CaptionedRow>(name, 0.3);
    row->setLayoutData({}); // No wider than its parts, and so centred.
    return row->add(std::move(picker));
}

void CardForm::fill(TvlPickerList& picker, const PickerItems& items)
{
    // The items go in first, since the index refers to the new list.
    picker.setItems(items.items);
    picker.setSelectedIndex(items.selectedIndex);
}

void CardForm::showLook(const CardLook& look)
{
    // The two are opposites, so exactly one of colour block and picture is shown.
    setShown(*_colorBlock, !look.showsArt);
    setShown(*_artHolder, look.showsArt);
    _artHolder->setSource(pictureOr(look.imageFile, placeholderTexture()));
}

void CardForm::saveMyCardDetailsHandler()
{
    std::optional<QJsonObject> body = cardBody();
    // The subclass returns nothing for an incomplete form, and then nothing is sent and the form
    // stays open.
    if (!body) {
        ui::Alert::show(this,
                        {.title = u"Error"_s,
                         .message = u"Please complete the form before saving"_s,
                         .buttons = {{u"OK"_s}}});
        return;
    }
    body->insert(u"color", static_cast<int>(_colorBlock->value()));
    // An edited card passes its id along, while a new one passes none. COMPLETE is dispatched from
    // the callback given to saveCard, not straight after the call.
    const auto id = edited() ? std::optional(edited()->card.id) : std::nullopt;
    saveCard(id, *body, _purpose.savingMessage, this, [this] { dispatchEvent(COMPLETE); });
}

void CardForm::deleteMyCardDetailsHandler()
{
    // The card is dereferenced without a check, because the header offers Delete only when one is
    // being edited. Deletion is tied to the Yes button, and No carries no action.
    const auto remove = [this] { deleteCard(edited()->card.id, this, [this] { dispatchEvent(COMPLETE); }); };
    ui::Alert::show(this,
                    {.title = u"Confirm"_s,
                     .message = u"Are you sure you want to delete this card?"_s,
                     .buttons = {{u"Yes"_s, remove}, {u"No"_s}}});
}

} // namespace tavolin
