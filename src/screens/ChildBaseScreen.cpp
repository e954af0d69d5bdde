/*
 * Gives a pushed screen a header whose chevron takes the same path as the back key, through the
 * virtual onBackButton().
 */
#include "screens/ChildBaseScreen.h"

namespace tavolin {

void ChildBaseScreen::initialize()
{
    PanelScreen::initialize();
    setHeaderFactory([this] { return customHeaderFactory(); });
    setBackButtonHandler([this] { onBackButton(); });
}

std::unique_ptr<ui::Header> ChildBaseScreen::customHeaderFactory()
{
    return makeHeader(backButton());
}

void ChildBaseScreen::onBackButton()
{
    dispatchEvent(COMPLETE);
}

IconAction ChildBaseScreen::backButton()
{
    return backAction([this] { onBackButton(); });
}

void ChildBaseScreen::setWholeTitle(const QString& title)
{
    setTitle(title);
    // This replaces the factory set by initialize() but still calls customHeaderFactory(), so a
    // subclass's own header gets the size too.
    setHeaderFactory([this] {
        auto header = customHeaderFactory();
        header->setLongTitleSize(14);
        return header;
    });
}

} // namespace tavolin
