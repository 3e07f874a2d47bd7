#pragma once

#include <QSizeF>
#include <QTextDocument>

#include <memory>

class QPagedPaintDevice;

namespace quenmore {

/// A filled report, laid out once so that the preview and the paper break their pages alike.
class Pages {
public:
    /// An A4 sheet at 96 dots to the inch, which is also what "px" means in a template.
    static constexpr QSizeF sheet{794, 1123};

    Pages(const QString& html, QString footer);

    int count() const { return document_->pageCount(); }

    /// Paints a page (counted from 0) in the sheet's coordinates.
    void paint(QPainter& painter, int page) const;

    /// Prints the listed pages, scaled to the device's paper. Fails if the device does.
    void print(QPagedPaintDevice& device, const std::vector<int>& pages) const;

private:
    std::unique_ptr<QTextDocument> document_;
    QString footer_;
};

} // namespace quenmore
