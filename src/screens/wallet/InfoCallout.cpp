/*
 * Builds a callout with a heading and a list of icon and text rows, and points it at the control
 * that asked for it. Data flows one way: the rows are bound to read-only items, and nothing is
 * reported back.
 */
#include "screens/wallet/InfoCallout.h"

#include "display/Stage.h"
#include "theme/AppTheme.h"
#include "theme/TextFormats.h"
#include "ui/controls/Label.h"
#include "ui/controls/LayoutGroup.h"
#include "ui/controls/ListOf.h"
#include "ui/popups/Callout.h"
#include "utils/VerticalLayoutBuilder.h"

using namespace Qt::StringLiterals;

namespace tavolin {

namespace {

std::unique_ptr<ui::ItemRenderer> makeRow()
{
    auto row = std::make_unique<ui::ItemRenderer>();
    row->setBackgroundSkin(std::make_unique<display::Image>(AppTheme::menuListItemRendererTexture));
    row->setTextFormat(darkText({.size = 14, .horizontalAlign = ui::HorizontalAlign::Justify}));
    row->setWordWrap(true);
    row->setGap(5);
    // Wide lines keep the justified words close together.
    row->setPaddingLeft(5);
    // With 5 on each side, the text keeps nearly the full width of the row.
    row->setPaddingRight(5);
    return row;
}

// The list holds the rows it is given, and the lambda copies one row's text and icon into
// whichever renderer shows it.
std::unique_ptr<ui::List> makeList(const QList<InfoRow>& rows)
{
    auto list = std::make_unique<ui::ListOf<InfoRow>>(rows);
    list->setItemRenderer(makeRow, [](ui::ItemRenderer& row, const InfoRow& info) {
        row.setLabel(info.text);
        row.setIcon(info.icon);
    });
    // Texts wrap to different numbers of lines, so the rows cannot share one height.
    list->setLayout(VerticalLayoutBuilder().setGap(4).setVariableItemDimensions(true).build());
    list->setSelectable(false);
    list->setBackgroundSkin(nullptr);
    list->setExplicitWidth(display::stageWidth(0.85));
    // The width is fixed, which gives the text a line length to wrap at; the height is only
    // capped, so a short list stays short.
    list->setMaxHeight(display::stageHeight(0.7));
    return list;
}

} // namespace

void showInfoCallout(const QList<InfoRow>& rows, ui::DisplayObject* origin)
{
    auto content = std::make_unique<ui::LayoutGroup>(
        VerticalLayoutBuilder().setGap(10).setHorizontalAlign(ui::HorizontalAlign::Center).build());
    content->add<ui::Label>(u"Bank Card"_s)->setTextFormat(darkText({.size = 18, .bold = true}));
    content->add(makeList(rows));
    // The callout takes over the content, which must be complete by now.
    ui::Callout::show(std::move(content), origin);
}

} // namespace tavolin
