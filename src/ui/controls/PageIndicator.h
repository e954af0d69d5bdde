#pragma once

#include "ui/controls/Control.h"

namespace ui {

/// A centred row of symbols, one for each page, that marks the page shown. A tap selects the nearest symbol.
class PageIndicator : public Control {
    Q_OBJECT
public:
    using SymbolFactory = std::function<std::unique_ptr<DisplayObject>()>;

    PageIndicator();

    int pageCount() const { return _pageCount; }
    void setPageCount(int count);

    /// Kept within the pages.
    int selectedIndex() const { return _selectedIndex; }
    void setSelectedIndex(int index);

    void setGap(qreal gap) { change(_gap, gap); }
    void setSymbolFactories(SymbolFactory normal, SymbolFactory selected);

    /// Null without pages or factories.
    DisplayObject* selectedSymbol() const;

signals:
    void changed();

protected:
    void commit() override;
    QSizeF measureContent(Length width) override;
    void layoutContent(const QRectF& area) override;
    void onTouch(const Touch& touch) override;

private:
    struct Factories {
        SymbolFactory normal;
        SymbolFactory selected;
    };

    void keepSymbols(int count);
    DisplayObject* symbolOfPage(int page) const;
    int symbolCount() const { return static_cast<int>(_symbols.size()); }

    Styled<Factories> _factories;
    Styled<qreal> _gap;
    std::vector<DisplayObject*> _symbols; ///< The selected symbol first, then the normal ones.
    int _pageCount = 1;
    int _selectedIndex = 0;
};

} // namespace ui
