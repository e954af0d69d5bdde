/*
 * Builds the pieces that detail screens are put together from: a header, sections, rows, headings,
 * texts and rules. Apart from the header, which is returned to the caller, each piece is added
 * straight to the given parent. Sections and rows are padded by `SECTION_SPACING`, and
 * `sectionWidth` is what that padding leaves of the stage.
 */
#include "screens/offers/DetailParts.h"

#include "display/Quad.h"
#include "display/Stage.h"
#include "theme/AppTheme.h"
#include "theme/TextFormats.h"
#include "utils/HorizontalLayoutBuilder.h"
#include "utils/VerticalLayoutBuilder.h"

using display::Quad;
using ui::HorizontalAlign;
using ui::VerticalAlign;

namespace tavolin {

namespace {

// Shared by the heading's background and both rules, so that they keep the same look.
constexpr qreal FAINT = 0.35;

} // namespace

std::unique_ptr<ui::Header> makeDetailHeader(const IconAction& left, const ui::TextFormat& titleFormat)
{
    auto header = makeHeader(left);
    header->setTextFormat(titleFormat);
    header->setWordWrap(true);
    // The limit works with the word wrap: a title wider than half the stage continues on another
    // line.
    header->setMaxTitleWidth(display::stageWidth(0.5));
    return header;
}

qreal sectionWidth()
{
    // The spacing counts once for each side: with a spacing of 10, a stage 400 wide leaves 380.
    return display::stageWidth() - 2 * SECTION_SPACING;
}

ui::LayoutGroup* addSection(ui::Container& parent, qreal gap)
{
    // `gap` only parts the children from each other. The edge around them is the same for every
    // section.
    return parent.add<ui::LayoutGroup>(VerticalLayoutBuilder()
                                           .setPadding(SECTION_SPACING)
                                           .setGap(gap)
                                           .setHorizontalAlign(HorizontalAlign::Center)
                                           .build());
}

ui::LayoutGroup* addRow(ui::Container& parent, HorizontalAlign align)
{
    return parent.add<ui::LayoutGroup>(HorizontalLayoutBuilder()
                                           .setPadding(SECTION_SPACING)
                                           .setGap(SECTION_SPACING)
                                           .setHorizontalAlign(align)
                                           .setVerticalAlign(VerticalAlign::Middle)
                                           .build());
}

void addSectionHeading(ui::Container& parent, const QString& text)
{
    auto* heading = parent.add<ui::Label>(text);
    // The fixed width lets the background span the section, however short the text is.
    heading->setExplicitWidth(sectionWidth());
    heading->setTextFormat(whiteText({.size = 18, .verticalAlign = VerticalAlign::Middle}));
    heading->setPadding(10);
    // Has to follow `setPadding`, which sets all four sides and would overwrite this one.
    heading->setPaddingBottom(12.5);
    heading->setBackgroundSkin(std::make_unique<Quad>(1, 1, AppTheme::COLOR_UI_EXTRA_LIGHT, FAINT));
}

ui::Label* addText(ui::Container& parent, const QString& text, const QString& styleName, qreal width)
{
    auto* label = parent.add<ui::Label>(text, styleName);
    // The text wraps at this width, so the two settings belong together.
    label->setExplicitWidth(width);
    label->setWordWrap(true);
    return label;
}

void addSmallPrint(ui::Container& parent, const QString& text)
{
    // An empty label would still take up a place and a gap in the parent's layout.
    if (!text.isEmpty())
        addText(parent, text, AppTheme::TINY_TEXT);
}

void addHorizontalRule(ui::Container& parent)
{
    parent.add<Quad>(sectionWidth(), 1, AppTheme::COLOR_UI_EXTRA_LIGHT, FAINT);
}

void addVerticalRule(ui::Container& row)
{
    // The row's height is not known here, so the quad starts 1 high and leaves it to the layout to
    // give it the full height of the row.
    row.add<Quad>(1, 1, AppTheme::COLOR_UI_EXTRA_LIGHT, FAINT)->setLayoutData({.percentHeight = 100});
}

} // namespace tavolin
