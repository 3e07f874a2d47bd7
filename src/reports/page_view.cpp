/*
 * Keeps the reader's place in the vertical scroll bar alone: the current page is worked out from
 * its value, and showing a page sets it. Zoom and view size give the scale, and so the pitch from
 * sheet to sheet that ranges, paging and painting share.
 */
#include "reports/page_view.h"

#include <QPainter>
#include <QScrollBar>

namespace quenmore {
namespace {

constexpr int gap = 12;

} // namespace

PageView::PageView(const Pages& pages, QWidget* parent) : QAbstractScrollArea(parent), pages_(pages)
{
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn); // its coming and going would change the fitted width
    verticalScrollBar()->setSingleStep(40);
    horizontalScrollBar()->setSingleStep(40);
}

void PageView::setZoom(double zoom)
{
    // Read before the zoom changes, as the scroll value stands for this page only at the old
    // pitch.
    const int page = currentPage();
    zoom_ = zoom;
    updateRanges();
    showPage(page);
    viewport()->update();
}

int PageView::currentPage() const
{
    // Half a pitch at most: with a pitch of 1000 in a view 3000 high, value 0 gives 500 / 1000,
    // page 0, not page 1.
    const int middle = verticalScrollBar()->value() + std::min(viewport()->height(), pagePitch()) / 2;
    return std::min(middle / pagePitch(), pages_.count() - 1);
}

void PageView::showPage(int page)
{
    verticalScrollBar()->setValue(page * pagePitch());
}

double PageView::scale() const
{
    // The floor keeps the scale positive in a view smaller than its two gaps.
    const double byWidth = std::max(0.1, (viewport()->width() - 2 * gap) / Pages::sheet.width());
    const double byHeight = std::max(0.1, (viewport()->height() - 2 * gap) / Pages::sheet.height());
    return zoom_ == fitWidth ? byWidth : zoom_ == fitPage ? std::min(byWidth, byHeight) : zoom_;
}

int PageView::pagePitch() const
{
    return qRound(Pages::sheet.height() * scale()) + gap;
}

void PageView::updateRanges()
{
    const QSize view = viewport()->size();
    // Lets the last sheet scroll to the top even of a tall view, so that showPage can reach it.
    verticalScrollBar()->setRange(0, (pages_.count() - 1) * pagePitch() +
                                         std::max(0, pagePitch() + gap - view.height()));
    verticalScrollBar()->setPageStep(view.height());
    // Negative where the sheet leaves room to spare; Qt then takes 0 as the maximum.
    horizontalScrollBar()->setRange(0, qRound(Pages::sheet.width() * scale()) + 2 * gap - view.width());
    horizontalScrollBar()->setPageStep(view.width());
}

void PageView::resizeEvent(QResizeEvent*)
{
    updateRanges();
}

void PageView::paintEvent(QPaintEvent*)
{
    QPainter painter(viewport());
    painter.fillRect(viewport()->rect(), palette().dark());

    const int top = verticalScrollBar()->value();
    const int width = qRound(Pages::sheet.width() * scale());
    const int left = std::max(gap, (viewport()->width() - width) / 2) - horizontalScrollBar()->value();
    for (int page = top / pagePitch();
         page < pages_.count() && page * pagePitch() < top + viewport()->height(); ++page) {
        // Without this, each sheet's shift and scale would build on the one before.
        painter.save();
        painter.translate(left, gap + page * pagePitch() - top);
        painter.scale(scale(), scale());
        painter.fillRect(QRectF({}, Pages::sheet), Qt::white);
        pages_.paint(painter, page);
        painter.restore();
    }
}

} // namespace quenmore
