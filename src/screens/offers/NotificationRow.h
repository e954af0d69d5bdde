#pragma once

#include "data/NotificationRecord.h"
#include "display/Image.h"
#include "ui/controls/Label.h"
#include "ui/controls/LayoutGroupItemRenderer.h"

namespace tavolin {

/// A row of the inbox: a title over a text, and a delete button. Once read, only that button takes taps.
class NotificationRow : public ui::LayoutGroupItemRenderer {
    Q_OBJECT
public:
    /// `onDelete` is given the index of the notification that the row then shows.
    explicit NotificationRow(const std::function<void(int index)>& onDelete);

    void commitData(const NotificationRecord& notification);

private:
    void addBackground();
    void addTexts();

    display::Image* _background = nullptr;
    ui::Label* _title = nullptr;
    ui::Label* _body = nullptr;
};

} // namespace tavolin
