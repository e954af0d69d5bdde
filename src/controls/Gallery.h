#pragma once

#include "ui/controls/LayoutGroup.h"
#include "ui/controls/ListOf.h"
#include "ui/controls/PageIndicator.h"

namespace tavolin {

/// Pictures to swipe through, each as wide as the stage and half as tall, above a row of page symbols.
/// Without pictures it takes no room.
class Gallery : public ui::LayoutGroup {
    Q_OBJECT
public:
    explicit Gallery(QStringList imageSet);

protected:
    void initialize() override;
    void loadIcons();
    void pageIndicator_changeHandler();
    void list_scrollHandler();

private:
    void addList();
    void addPageIndicator();

    QStringList _imageSet;
    ui::ListOf<QString>* _list = nullptr;
    ui::PageIndicator* _pageIndicator = nullptr;
};

} // namespace tavolin
