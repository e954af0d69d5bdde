/*
 * Shows a set of pictures as a paged list and keeps a row of page symbols in step with it. Each
 * item is an address, which a Page passes to its image loader. Scrolling the list moves the
 * indicator, and changing the indicator scrolls the list; a comparison of the two indices ends the
 * circle.
 */
#include "controls/Gallery.h"

#include "data/Constants.h"
#include "display/Stage.h"
#include "ui/controls/LayoutGroupItemRenderer.h"
#include "ui/layouts/AnchorLayout.h"
#include "utils/ContentArt.h"
#include "utils/VerticalLayoutBuilder.h"

using display::stageWidth;

namespace tavolin {

namespace {

class Page : public ui::LayoutGroupItemRenderer {
public:
    Page()
        : LayoutGroupItemRenderer(std::make_shared<ui::AnchorLayout>())
        , _picture(add<ui::ImageLoader>())
    {
        setBackgroundSkin(nullptr);
        _picture->setExplicitSize(stageWidth(), stageWidth(0.5));
        _picture->setScaleMode(ui::ImageLoader::ScaleMode::Fill);
        // One cache serves the pages of all galleries, so pictures are shared between them.
        _picture->setTextureCache(&Constants::cache);
        _picture->setLoadingTexture(placeholderTexture());
    }

    void show(const QString& address) { _picture->setSource(address); }

private:
    ui::ImageLoader* _picture;
};

} // namespace

Gallery::Gallery(QStringList imageSet)
    : LayoutGroup(VerticalLayoutBuilder().setHorizontalAlign(ui::HorizontalAlign::Justify).build())
    , _imageSet(std::move(imageSet))
{
}

void Gallery::initialize()
{
    // The child pointers stay null here, which is harmless because the handlers are connected
    // along with the children.
    if (_imageSet.isEmpty())
        return;
    addList();
    addPageIndicator();
    loadIcons();
}

void Gallery::addList()
{
    _list = add<ui::ListOf<QString>>();
    // Equal to the size of a Page, so one picture fills one page: 750 by 375 on a stage 750 wide.
    _list->setExplicitSize(stageWidth(), stageWidth(0.5));
    _list->setLayout(ui::PagedLayout());
    _list->setHorizontalScrollPolicy(ui::ScrollPolicy::On);
    _list->setVerticalScrollPolicy(ui::ScrollPolicy::Off);
    _list->setScrollBarMode(ui::ScrollBarMode::None);
    _list->setBackgroundSkin(nullptr);
    _list->setSelectable(false);
    _list->setItemRenderer([] { return std::make_unique<Page>(); }, &Page::show);
    connect(_list, &ui::List::scrolled, this, &Gallery::list_scrollHandler);
}

void Gallery::addPageIndicator()
{
    _pageIndicator = add<ui::PageIndicator>();
    _pageIndicator->setGap(4);
    _pageIndicator->setPadding(4);
    connect(_pageIndicator, &ui::PageIndicator::changed, this, &Gallery::pageIndicator_changeHandler);
}

void Gallery::loadIcons()
{
    _list->items().replace(_imageSet);
    // Read after the items are in, because the count follows from them: three pictures give three
    // symbols.
    _pageIndicator->setPageCount(_list->pageCount());
}

void Gallery::pageIndicator_changeHandler()
{
    // After a swipe the indices already agree and nothing happens. If the indicator says 2 while
    // the list is at 0, the list scrolls to page 2.
    if (_pageIndicator->selectedIndex() != _list->pageIndex())
        _list->scrollToPage(_pageIndicator->selectedIndex());
}

void Gallery::list_scrollHandler()
{
    _pageIndicator->setSelectedIndex(_list->pageIndex());
}

} // namespace tavolin
