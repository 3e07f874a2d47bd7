/*
 * Lays a filled report out once, as a document whose page is the body area of the sheet, and draws
 * its pages with a footer below. Painting works in the sheet's own pixels. Printing therefore only
 * fits the sheet to the device's paper and then paints each listed page just as a preview would.
 */
#include "platform/report/pages.h"

#include "platform/text/error.h"

#include <QAbstractTextDocumentLayout>
#include <QPagedPaintDevice>
#include <QPainter>

namespace quenmore {
namespace {

// The body is 682 by 995 and ends at y = 1043; the footer takes y = 1055 to 1091, inside the
// bottom margin of 80.
constexpr QRectF bodyArea = QRectF({0, 0}, Pages::sheet).marginsRemoved({56, 48, 56, 80});
constexpr QRectF footerArea(bodyArea.left(), bodyArea.bottom() + 12, bodyArea.width(), 36);

QFont pageFont(int pixelSize)
{
    QFont font("Liberation Sans");
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(pixelSize);
    font.setHintingPreference(QFont::PreferNoHinting); // hinted widths would differ from zoom to zoom
    return font;
}

} // namespace

Pages::Pages(const QString& html, QString footer)
    : document_(std::make_unique<QTextDocument>()), footer_(std::move(footer))
{
    document_->setUndoRedoEnabled(false);
    document_->setUseDesignMetrics(true);
    document_->setDefaultFont(pageFont(13));
    document_->setDocumentMargin(0);
    document_->setHtml(html);
    document_->setPageSize(bodyArea.size());
}

void Pages::paint(QPainter& painter, int page) const
{
    QAbstractTextDocumentLayout::PaintContext context;
    // The document is one tall strip of bodies. Page 2 begins at 2 * 995 = 1990, so the painter
    // moves by 48 - 1990 to bring it below the top margin.
    context.clip = QRectF({0, page * bodyArea.height()}, bodyArea.size());
    context.palette.setColor(QPalette::Text, Qt::black);
    painter.save();
    painter.translate(bodyArea.topLeft() - context.clip.topLeft());
    // Wider only at the sides, for glyphs that reach past the edge of their line. Above and below,
    // the lines of the neighbouring pages must stay out.
    painter.setClipRect(context.clip.adjusted(-2, 0, 2, 0), Qt::IntersectClip);
    document_->documentLayout()->draw(&painter, context);
    painter.restore();

    painter.setPen(QPen(Qt::gray, 0.5));
    painter.drawLine(footerArea.topLeft(), footerArea.topRight());
    painter.setPen(Qt::black);
    painter.setFont(pageFont(11));
    const QRectF text = footerArea.adjusted(0, 4, 0, 0);
    painter.drawText(text.adjusted(0, 0, -110, 0), Qt::AlignLeft | Qt::TextWordWrap, footer_);
    painter.drawText(text, Qt::AlignRight, QString("Page %1 of %2").arg(page + 1).arg(count()));
}

void Pages::print(QPagedPaintDevice& device, const std::vector<int>& pages) const
{
    const Error failure("The report could not be printed.");
    QPainter painter;
    if (pages.empty() || !painter.begin(&device))
        throw failure;

    const double scale = std::min(device.width() / sheet.width(), device.height() / sheet.height());
    painter.translate((device.width() - scale * sheet.width()) / 2, 0);
    painter.scale(scale, scale);
    for (const int& page : pages) {
        // Beginning to paint has already opened the first page. Addresses are compared, not
        // numbers, so a page listed twice gets a sheet each time.
        if (&page != &pages.front() && !device.newPage())
            throw failure;
        paint(painter, page);
    }
    if (!painter.end())
        throw failure;
}

} // namespace quenmore
