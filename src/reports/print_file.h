#pragma once

#include "platform/report/pages.h"

#include <QString>

#include <vector>

class QPrinter;

namespace quenmore {

/// The file that a report printed to a name goes to.
struct PrintTarget {
    QString path; ///< absolute, in a folder named without links, and no link itself
    bool exists = false;
};

/// Follows the name's links as the system does, reading each one's target from the folder where the link
/// really is, and looks at the file reached without opening anything: opening a pipe waits for a reader for
/// good. A name that leads to no file yet leads to the file that a report would make. Throws why no report
/// can go there.
PrintTarget printTarget(const QString& name);

/// Writes the wanted pages to the file that the printer names, which takes the place of an earlier one only
/// once every page is written.
void printToFile(const Pages& pages, const QPrinter& printer, const std::vector<int>& wanted);

} // namespace quenmore
