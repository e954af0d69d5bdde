/*
 * Downloads a PDF document, opens it on a pool thread and shows its pages as sheets in a scroller.
 * Layout computes the bounds of all pages from their sizes; scrolling and layout then both lead to
 * updateSheets, which drops far sheets, places near ones and asks for a drawing. Drawings run one
 * at a time: each that finishes starts the next until every sheet is drawn at its current pixel
 * size. _pageBounds and _sheets share the page number as their key.
 */
#include "ui/native/PdfView.h"

#include "platform/Callbacks.h"
#include "platform/Http.h"
#include "platform/Log.h"
#include "ui/native/PdfDocument.h"

#include <QCoreApplication>
#include <QQuickWindow>
#include <QThreadPool>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace ui {

namespace {

constexpr qint64 MAXIMUM_DOWNLOAD = qint64{64} * 1024 * 1024;
constexpr QSize MAXIMUM_PIXELS{4096, 4096};
constexpr qreal PAGE_GAP = 8;

/// Runs `work` on another thread and hands its result to `done` on this one, unless the owner is gone by
/// then.
template <typename Work, typename Done>
void inBackground(QObject* owner, Work work, Done done)
{
    QThreadPool::globalInstance()->start(
        [application = QCoreApplication::instance(), owner = QPointer(owner), work, done] {
            // The work runs here on the pool thread, while the inner lambda is being built. The
            // owner may be deleted meanwhile, so the call is addressed to the application and the
            // owner is tested only when it arrives.
            platform::callLater(application, [owner, done, result = work()] {
                if (owner)
                    done(result);
            });
        });
}

} // namespace

PdfView::PdfView(const QUrl& address)
{
    connect(this, &Scroller::scrolled, this, &PdfView::updateSheets);
    platform::Http::get(address, MAXIMUM_DOWNLOAD, this, [this](const platform::HttpReply& reply) {
        if (!reply.ok())
            return platform::Log::write(u"Unable to load the PDF document: "_s + reply.error);
        open(reply.body);
    });
}

void PdfView::open(const QByteArray& bytes)
{
    inBackground(
        this, [bytes] { return std::make_shared<PdfDocument>(bytes); },
        [this](const std::shared_ptr<PdfDocument>& document) { show(document); });
}

void PdfView::show(std::shared_ptr<PdfDocument> document)
{
    if (document->pageSizes().isEmpty())
        return platform::Log::write(u"Unable to read the PDF document"_s);
    _document = std::move(document);
    invalidate();
    emit loaded();
}

QSizeF PdfView::layoutViewport(QSizeF viewport)
{
    // The view is laid out before the download ends, and has no content until then.
    if (!_document)
        return {0, 0};
    _pageBounds.clear();
    qreal top = 0;
    for (const QSizeF& page : _document->pageSizes()) {
        // PdfDocument keeps page sizes at 1 or more, so this cannot divide by zero. A page of 600
        // by 800 in a view 300 wide becomes 400 high, and the next one starts at 408.
        const qreal height = std::round(viewport.width() * page.height() / page.width());
        _pageBounds << QRectF(0, top, viewport.width(), height);
        top += height + PAGE_GAP;
    }
    updateSheets();
    // The loop adds a gap after the last page too, which is taken off again.
    return {viewport.width(), top - PAGE_GAP};
}

/// Keeps a sheet for every page within one view's height of the viewport.
void PdfView::updateSheets()
{
    // Finds the first page whose given edge is at or below y. The bounds must run from top to
    // bottom for this binary search.
    const auto pageAt = [this](qreal y, auto edge) {
        return static_cast<int>(std::ranges::lower_bound(_pageBounds, y, {}, edge) - _pageBounds.begin());
    };
    // With a height of 600, a scroll position of 1000 and pages 800 high, the range is 400 to
    // 2200. Page 0 ends at 800 and page 3 starts at 2424, so pages 0 to 2 get sheets.
    const int first = pageAt(scrollPosition().y() - height(), &QRectF::bottom);
    const int end = pageAt(scrollPosition().y() + 2 * height(), &QRectF::top);

    std::erase_if(_sheets, [&](const auto& entry) {
        const auto& [page, sheet] = entry;
        if (page >= first && page < end)
            return false;
        sheet.paper->dispose();
        return true;
    });
    for (int page = first; page < end; ++page)
        placeSheet(page);
    drawNextSheet();
}

void PdfView::placeSheet(int page)
{
    if (!_sheets.contains(page)) {
        auto* paper = canvas()->attach(std::make_unique<display::Quad>(1, 1));
        _sheets[page] = {.paper = paper, .print = paper->attach(std::make_unique<display::Image>())};
    }
    const QRectF& bounds = _pageBounds[page];
    // Existing sheets are resized as well, since the width may have changed. They keep their old
    // print until a new one is drawn.
    const Sheet& sheet = _sheets[page];
    sheet.paper->setExplicitSize(bounds.width(), bounds.height());
    sheet.print->setExplicitSize(bounds.width(), bounds.height());
    sheet.paper->place(bounds);
}

/// One at a time and the nearest first, so that pages which fly past are never drawn.
void PdfView::drawNextSheet()
{
    // A PdfDocument serves one thread at a time, so a second render must not start before the
    // first has ended.
    if (_drawing)
        return;
    const qreal middle = scrollPosition().y() + height() / 2;
    const auto distance = [&](int page) { return std::abs(_pageBounds[page].center().y() - middle); };
    std::optional<int> next;
    for (const auto& [page, sheet] : _sheets) {
        if (sheet.drawnAt != pixelsOf(page) && (!next || distance(page) < distance(*next)))
            next = page;
    }
    if (next)
        draw(*next, pixelsOf(*next));
}

void PdfView::draw(int page, QSize pixels)
{
    _drawing = true;
    // The lambda shares ownership of the document, which therefore outlives the view if that goes
    // during the render.
    const auto render = [document = _document, page, pixels] { return document->render(page, pixels); };
    inBackground(this, render, [this, page, pixels](const QImage& image) {
        _drawing = false;
        // The sheet may have been scrolled away while its page was rendered.
        if (const auto entry = _sheets.find(page); entry != _sheets.end()) {
            entry->second.print->setTexture(image.isNull() ? Texture() : Texture(image));
            // Set for a null image too, or drawNextSheet would pick the same page again without
            // end.
            entry->second.drawnAt = pixels;
        }
        drawNextSheet();
    });
}

QSize PdfView::pixelsOf(int page) const
{
    const qreal scale = window() ? window()->effectiveDevicePixelRatio() : 1;
    // Each side is capped on its own: at a ratio of 3, a page of 400 by 1500 gives 1200 by 4096,
    // not 4500.
    return (_pageBounds[page].size() * scale).boundedTo(MAXIMUM_PIXELS).toSize();
}

} // namespace ui
