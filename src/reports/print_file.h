#pragma once

#include "platform/db/file_identity.h"
#include "platform/report/pages.h"

#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QPrinter;

namespace quenmore {

/// The file that a report printed to a name goes to, as it was when it was looked at.
struct PrintTarget {
    QString path;                        ///< absolute, in a folder named without links, and no link itself
    FileIdentity folder;                 ///< the folder that holds it
    std::optional<FileIdentity> earlier; ///< the file that the report would replace, where there is one

    /// The folder and the earlier file, held from when they were looked at for as long as any copy of the
    /// target lives. The system gives no other file the identity of one that is held, so a file or folder
    /// made at the name after the one looked at was deleted cannot pass for it.
    struct Held;
    std::shared_ptr<const Held> held;
};

/// Follows the name's links as the system does, reading each one's target from the folder where the link
/// really is, and looks at the file reached without opening it to read or write: opening a pipe waits for a
/// reader for good. A name that leads to no file yet leads to the file that a report would make. Throws why
/// no report can go there, where that is certain before anything is written.
PrintTarget printTarget(const QString& name);

/// Writes the wanted pages to the target, whose name the printer gives for messages. The new file takes the
/// place of the earlier one only once every page is written, and only while the name still leads to the file
/// and folder that were looked at: a print refuses rather than write over a file that nobody chose.
void printToFile(const Pages& pages, const QPrinter& printer, const PrintTarget& target,
                 const std::vector<int>& wanted);

} // namespace quenmore
