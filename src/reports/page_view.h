#pragma once

#include "platform/report/pages.h"

#include <QAbstractScrollArea>

namespace quenmore {

/// A report's sheets, one under another. Only what is in view is painted.
class PageView : public QAbstractScrollArea {
public:
    static constexpr double fitWidth = 0;
    static constexpr double fitPage = -1;

    PageView(const Pages& pages, QWidget* parent);

    /// A factor, or one of the two constants above.
    void setZoom(double zoom);
    int currentPage() const;
    void showPage(int page);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    double scale() const;
    int pagePitch() const;
    void updateRanges();

    const Pages& pages_;
    double zoom_ = fitWidth;
};

} // namespace quenmore
