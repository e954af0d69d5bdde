#pragma once

#include <QBuffer>
#include <QImage>
#include <QPdfDocument>

namespace ui {

/// A PDF document in memory, for one thread at a time. The PDF library is set up with the first of them.
class PdfDocument {
public:
    explicit PdfDocument(const QByteArray& bytes);

    /// Empty when the bytes are no document that can be shown.
    const QList<QSizeF>& pageSizes() const { return _pageSizes; }

    /// The paper itself is transparent.
    QImage render(int page, QSize pixels) { return _document.render(page, pixels); }

private:
    QBuffer _bytes;
    QPdfDocument _document{nullptr};
    QList<QSizeF> _pageSizes;
};

} // namespace ui
