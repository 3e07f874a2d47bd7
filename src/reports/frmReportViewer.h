#pragma once

#include "platform/report/pages.h"
#include "platform/ui/window.h"
#include "reports/print_file.h"

class QPrinter;

namespace quenmore {

class PageView;

/// Prints the pages and the copies that the printer is set to. Fails unless the printer took them all. A file
/// goes where the printer's name leads now, or only to the one `asked` about, if given.
void printPages(const Pages& pages, QPrinter& printer, const std::optional<PrintTarget>& asked = {});

/// Shows a report. Printing it posts the patient to the queue and closes the window.
class frmReportViewer : public Window {
public:
    /// The templates have no groups, so the group tree lists the pages.
    frmReportViewer(const Pages& pages, const QString& caption, bool ShowGroupTree);

    /// The queue posting after printing. It shows its own failure.
    void CheckResults();

private:
    void print();
    void showPosition();

    const Pages& pages_;
    PageView* crViewer1;
    QLabel* lblPage;
    QPushButton* cmdPreviousPage;
    QPushButton* cmdNextPage;
};

} // namespace quenmore
