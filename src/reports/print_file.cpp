#include "reports/print_file.h"

#include "platform/text/error.h"

#include <QDir>
#include <QPdfWriter>
#include <QPrinter>
#include <QSaveFile>

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <tuple>

namespace quenmore {
namespace {

Error printFailure(const QString& name, const QString& reason)
{
    return Error(QString("The report could not be printed to %1: %2.").arg(name, reason));
}

Error printFailure(const QString& name)
{
    return printFailure(name, qt_error_string(errno));
}

/// The folder's path as the system reaches it, with no link left in it.
QByteArray realFolder(const QByteArray& folder, const QString& name)
{
    char real[PATH_MAX];
    if (!realpath(folder.constData(), real))
        throw printFailure(name);
    return real;
}

/// The path without its last part, and that part: "/a/b" is "/a" and "b", and "/b" is "/" and "b".
std::pair<QByteArray, QByteArray> splitLast(const QByteArray& path)
{
    const qsizetype slash = path.lastIndexOf('/');
    return {slash == 0 ? QByteArray("/") : path.left(slash), path.mid(slash + 1)};
}

/// The earlier file's extended attributes, an access-control list among them, where the system lets the new
/// file have them: without its list, a reader whom the list let in could no longer read the report.
void keepAttributes(int descriptor, const QByteArray& earlier)
{
    QByteArray names(llistxattr(earlier.constData(), nullptr, 0), '\0');
    if (names.isEmpty())
        return;
    names.resize(std::max<ssize_t>(llistxattr(earlier.constData(), names.data(), names.size()), 0));
    for (const QByteArray& attribute : names.split('\0')) {
        if (attribute.isEmpty())
            continue;
        QByteArray value(std::max<ssize_t>(lgetxattr(earlier.constData(), attribute, nullptr, 0), 0), '\0');
        const ssize_t size = lgetxattr(earlier.constData(), attribute, value.data(), value.size());
        if (size >= 0)
            std::ignore = fsetxattr(descriptor, attribute, value.constData(), size, 0);
    }
}

/// The report takes the earlier file's place as a new file, which would belong to whoever prints. It keeps
/// the earlier owner and group where the system allows it, or else the group alone, and then the attributes,
/// since a list that names the owner is read against the owner that the file has.
void keepOwnerAndAttributes(const QSaveFile& file, const QString& earlier)
{
    const QByteArray path = QFile::encodeName(earlier);
    struct stat status {};
    if (lstat(path.constData(), &status) != 0)
        return;
    if (fchown(file.handle(), status.st_uid, status.st_gid) != 0)
        std::ignore = fchown(file.handle(), uid_t(-1), status.st_gid);
    keepAttributes(file.handle(), path);
}

} // namespace

PrintTarget printTarget(const QString& name)
{
    if (name.isEmpty())
        throw Error("Type the name of the file to print to.");
    QByteArray path = QFile::encodeName(QDir::current().absoluteFilePath(name));
    for (int links = 0; links <= 40; ++links) {
        const auto [folder, last] = splitLast(path);
        const QByteArray real = realFolder(folder, name);
        const QByteArray file = real.endsWith('/') ? real + last : real + '/' + last;
        struct stat status {};
        if (lstat(file.constData(), &status) != 0) {
            if (errno != ENOENT)
                throw printFailure(name);
            // The report is written beside the file first, and then takes its place.
            if (access(real.constData(), W_OK | X_OK) != 0)
                throw printFailure(name);
            return {QFile::decodeName(file), false};
        }
        if (S_ISLNK(status.st_mode)) {
            char target[PATH_MAX];
            const ssize_t size = readlink(file.constData(), target, sizeof target);
            if (size < 0 || size == sizeof target)
                throw size < 0 ? printFailure(name) : printFailure(name, qt_error_string(ENAMETOOLONG));
            path = target[0] == '/' ? QByteArray(target, size) : real + '/' + QByteArray(target, size);
            continue;
        }
        // A device or a pipe would be renamed away and a plain file left in its place.
        if (!S_ISREG(status.st_mode))
            throw printFailure(name, "Not a regular file");
        if (access(file.constData(), W_OK) != 0 || access(real.constData(), W_OK | X_OK) != 0)
            throw printFailure(name);
        return {QFile::decodeName(file), true};
    }
    throw printFailure(name, qt_error_string(ELOOP));
}

/// Qt's own file output does not look at its writes, so a full disk would pass for a printed report. Here the
/// pages go to a file beside the chosen one, which takes its place only once every page is written, so a
/// failed print leaves the earlier file as it was. The name is followed again, since it may have changed
/// hands after the dialog closed; the file reached is no link, so nothing follows one by its text.
void printToFile(const Pages& pages, const QPrinter& printer, const std::vector<int>& wanted)
{
    const QString name = printer.outputFileName();
    const PrintTarget target = printTarget(name);

    QSaveFile file(target.path);
    if (!file.open(QIODevice::WriteOnly))
        throw printFailure(name, file.errorString());
    if (target.exists)
        keepOwnerAndAttributes(file, target.path);
    {
        QPdfWriter pdf(&file);
        pdf.setPdfVersion(printer.pdfVersion());
        pdf.setTitle(printer.docName());
        pdf.setCreator(printer.creator());
        pdf.setResolution(printer.resolution());
        pdf.setPageLayout(printer.pageLayout());
        pages.print(pdf, wanted);
    }
    if (!file.commit())
        throw printFailure(name, file.errorString());
}

} // namespace quenmore
