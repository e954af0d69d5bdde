#include "ui/native/PdfDocument.h"

namespace ui {

PdfDocument::PdfDocument(const QByteArray& bytes)
{
    _bytes.setData(bytes);
    _bytes.open(QIODevice::ReadOnly);
    _document.load(&_bytes);

    // A damaged page reports no size, and keeps its place as a blank square.
    for (int page = 0; page < _document.pageCount(); ++page)
        _pageSizes << _document.pagePointSize(page).expandedTo({1, 1});
}

} // namespace ui
