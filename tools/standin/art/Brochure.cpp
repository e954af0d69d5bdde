/*
 * Draws an offer as a PDF of three pages in memory: a cover, a menu and the terms of use. The
 * drawing functions paint on whatever page is current, so `brochure` starts a new page between
 * them and ends the canvas before it takes the bytes.
 */
#include "standin/art/Canvas.h"
#include "standin/art/Pictures.h"

#include <QBuffer>
#include <QPdfWriter>

using namespace Qt::StringLiterals;

namespace standin {

using namespace palette;

namespace {

constexpr QSize PAGE_SIZE(400, 600);

using Entries = QList<std::pair<QString, QString>>;

void cover(Canvas& canvas, const Offer& offer)
{
    canvas.box(QRectF({}, PAGE_SIZE), CREAM);
    canvas.drawImage(QRectF(0, 0, 400, 200), offerScene(offer, 1));
    canvas.disc({200, 264}, 36, brand(offer.id));
    canvas.icon({200, 264}, offer.icon, 42, CREAM);
    // The three text boxes follow one another without overlap: they cover 308 to 352, 356 to 416
    // and 426 to 556 of the 600 units of height.
    canvas.text({30, 308, 340, 44}, offer.merchant, 32, INK);
    canvas.text({30, 356, 340, 60}, offer.title, 21, PLUM);
    canvas.text({40, 426, 320, 130}, offer.description, 16, INK, Qt::AlignHCenter, QFont::Medium);
}

void listPage(Canvas& canvas, const QString& title, const Entries& entries)
{
    canvas.box(QRectF({}, PAGE_SIZE), CREAM);
    canvas.box({0, 0, 400, 110}, gradient({}, ACCENT, {400, 110}, PLUM));
    canvas.text({32, 0, 336, 110}, title, 30, Qt::white, Qt::AlignVCenter);
    double y = 146;
    for (const auto& [heading, text] : entries) {
        canvas.text({32, y, 336, 28}, heading, 20, PLUM, Qt::AlignLeft);
        canvas.text({32, y + 30, 336, 60}, text, 16, INK, Qt::AlignLeft, QFont::Medium);
        // An entry takes 90 units and leaves a gap of 16. Four entries start at 146, 252, 358 and
        // 464, and the last ends at 554; a fifth would run off the page.
        y += 106;
    }
}

} // namespace

QByteArray brochure(const Offer& offer)
{
    QBuffer file;
    file.open(QBuffer::WriteOnly);
    QPdfWriter writer(&file);
    writer.setTitle(offer.merchant);
    // At 72 dots to the inch one unit is one point, so the page size serves for both the paper and
    // the drawing coordinates.
    writer.setResolution(72);
    // Set before painting begins, because a page already begun keeps its layout. Without margins
    // the origin is the corner of the paper.
    writer.setPageLayout({QPageSize(PAGE_SIZE), QPageLayout::Portrait, {}});

    Canvas canvas(&writer);
    cover(canvas, offer);
    writer.newPage();
    listPage(canvas, u"The menu"_s,
             {{u"To begin"_s, u"Roasted pumpkin soup with toasted seeds and warm flatbread."_s},
              {u"From the pot"_s, u"Lamb with apricots, or chickpeas with preserved lemon."_s},
              {u"On the side"_s, u"Saffron rice, and a salad of herbs and pomegranate."_s},
              {u"To finish"_s, u"Date pudding with cardamom cream, and mint tea."_s}});
    writer.newPage();
    listPage(canvas, u"How it works"_s,
             {{u"Book"_s, u"Reserve a table for up to six, and mention Tavolin."_s},
              {u"Come"_s, QStringList{offer.street, offer.district, offer.city}.join(u", ") + u'.'},
              {u"Pay"_s, u"Settle the bill with an eligible card, and the discount is taken off."_s},
              {u"Good to know"_s, u"Not valid on public holidays or together with any other promotion."_s}});
    // The writer completes the document when painting ends; until then the buffer has no finished
    // PDF.
    canvas.end();
    return file.data();
}

} // namespace standin
