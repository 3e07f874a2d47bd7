#pragma once

#include "support/sample_database.h"
#include "support/screen_script.h"
#include "support/spy_connection.h"

#include <quenmore/quenmore.h>

namespace quenmore {

/// The text of a PDF file, with its layout kept but each run of blanks as one.
QString textOfPdf(const QString& path);

/// The component on a fresh sample database, as a host would hold it. The user is MT07, Lorna Abad, and the
/// server's clock stands at 03/14/2026 2:05:09 PM.
class LabTest : public testing::Test, public SampleDatabase, public ScreenScript {
public:
    LabTest();

    /// Makes the component anew, as a host does, on the database that the settings name now.
    void makeEntry();

    /// Opens a request, which must lead to the named window, and runs the steps in that.
    void open(const QString& request, const QString& windowName, Steps steps);

    /// Has the next report viewer print to a file, whose text is then in `printed`.
    void printWhenShown(const QString& viewerTitle);
    /// In the open print dialog, chooses printing to a file, types its name and presses Print, as a person
    /// does.
    void printInDialog(const QString& path);

    std::optional<clsResultEntry> entry;
    SpyConnection* spy = nullptr;
    QString printed;
    const QString printedPath = folder.filePath("printed.pdf");
};

} // namespace quenmore
