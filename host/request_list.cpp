/*
 * Shows the database's requests in a modal list and opens the entry window for each one that is
 * activated. The list is read afresh after an entry window closes, so that changes to a request
 * show. An exception appears in a message box instead and leaves the list open. The caller's entry
 * object must outlive the call, because the listing reads the database which that object holds
 * open.
 */
#include "request_list.h"

#include <quenmore/stand_in_host.h>

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int twipsPerPixel = 15;

void showRequests(QTreeWidget& list)
{
    // Taken before `clear`, which deletes the items. With no current item the index is -1, which
    // becomes row 0. If the new list is too short for the index, no row is current.
    const int current = std::max(0, list.indexOfTopLevelItem(list.currentItem()));
    list.clear();
    for (const quenmore::ListedRequest& request : quenmore::listRequests()) {
        new QTreeWidgetItem(&list, {request.number.c_str(), request.patient.c_str(), request.exam.c_str(),
                                    request.status.c_str()});
    }
    list.setCurrentItem(list.topLevelItem(current));
}

void showFailure(QWidget& window, const char* description)
{
    QMessageBox box(QMessageBox::Critical, "Quenmore", description, QMessageBox::Ok, &window);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

} // namespace

void pickRequests(quenmore::clsResultEntry& entry, std::optional<std::int16_t> top,
                  std::optional<double> left)
{
    // Comes first because no widget can be built without a QApplication.
    quenmore::openDisplay();
    const QString prompt = "Pick a request and press Enter.";

    QDialog window;
    window.setObjectName("frmHost");
    window.setWindowTitle("Quenmore");
    auto* banner = new QLabel(prompt);
    banner->setObjectName("lblRequest");
    banner->setTextFormat(Qt::PlainText);
    banner->setStyleSheet("font-size: 13pt; font-weight: bold");
    auto* list = new QTreeWidget;
    list->setObjectName("lstRequests");
    list->setHeaderLabels({"Request", "Patient", "Exam", "Status"});
    list->setRootIsDecorated(false);
    list->header()->setDefaultSectionSize(280);
    list->header()->resizeSection(0, 90);
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(banner);
    layout->addWidget(list);
    showRequests(*list);

    const auto open = [&] {
        // Valid only until `showRequests` refills the list and deletes the item.
        const QTreeWidgetItem* picked = list->currentItem();
        banner->setText(
            QString("%1  ·  %2  ·  request %3").arg(picked->text(1), picked->text(2), picked->text(0)));
        // A corner 100 pixels down gives 1500 twips. The top is a 16-bit number, so it is held at
        // 32767, about 2184 pixels; the left edge is a double and needs no limit.
        const QPoint corner = list->mapToGlobal(QPoint()) * twipsPerPixel;
        try {
            entry.Show_ResultEntry(picked->text(0).toStdString(),
                                   top.value_or(std::min(corner.y(), INT16_MAX)), left.value_or(corner.x()));
            showRequests(*list);
        } catch (const std::exception& error) {
            showFailure(window, error.what());
        }
        banner->setText(prompt);
    };
    // Queued, because the list is refilled and must first be done with the key or the click.
    QObject::connect(list, &QTreeWidget::itemActivated, &window, open, Qt::QueuedConnection);

    const QRect screen = window.screen()->availableGeometry();
    window.resize(QSize(1100, 720).boundedTo(screen.size() - QSize(0, 40)));
    window.move(screen.topLeft());
    window.exec();
}
