#pragma once

#include "display/Image.h"
#include "display/Quad.h"
#include "ui/controls/Scroller.h"

#include <QUrl>

#include <map>

namespace ui {

class PdfDocument;

/// The pages of a downloaded PDF document, one below the other and as wide as the view. Only the pages in or
/// near the viewport exist, and they are drawn off the UI thread.
class PdfView : public Scroller {
    Q_OBJECT
public:
    explicit PdfView(const QUrl& address);

signals:
    /// Never comes when the download fails or is no PDF document.
    void loaded();

protected:
    QSizeF layoutViewport(QSizeF viewport) override;

private:
    struct Sheet {
        display::Quad* paper;
        display::Image* print;
        QSize drawnAt; ///< In pixels.
    };

    void open(const QByteArray& bytes);
    void show(std::shared_ptr<PdfDocument> document);
    void updateSheets();
    void placeSheet(int page);
    void drawNextSheet();
    void draw(int page, QSize pixels);
    QSize pixelsOf(int page) const;

    std::shared_ptr<PdfDocument> _document;
    QList<QRectF> _pageBounds;
    std::map<int, Sheet> _sheets;
    bool _drawing = false;
};

} // namespace ui
