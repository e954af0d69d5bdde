#pragma once

// What the screens of one offer, lounge or banner are built from.

#include "screens/IconButtons.h"
#include "ui/controls/Label.h"
#include "ui/controls/LayoutGroup.h"

namespace tavolin {

/// The padding of a section, and its usual gap.
constexpr qreal SECTION_SPACING = 10;

/// Its title wraps within half the stage's width.
std::unique_ptr<ui::Header> makeDetailHeader(const IconAction& left, const ui::TextFormat& titleFormat);

/// What a section's padding leaves of the stage's width.
qreal sectionWidth();

ui::LayoutGroup* addSection(ui::Container& parent, qreal gap = SECTION_SPACING);
ui::LayoutGroup* addRow(ui::Container& parent, ui::HorizontalAlign align);

void addSectionHeading(ui::Container& parent, const QString& text);
ui::Label* addText(ui::Container& parent, const QString& text, const QString& styleName,
                   qreal width = sectionWidth());

/// In the smallest style; nothing for an empty text.
void addSmallPrint(ui::Container& parent, const QString& text);

void addHorizontalRule(ui::Container& parent);
void addVerticalRule(ui::Container& row);

} // namespace tavolin
