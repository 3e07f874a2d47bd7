#include "reports/print_file.h"

#include "platform/text/error.h"

#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QPrinter>
#include <QRandomGenerator>

#include <fcntl.h>
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <tuple>
#include <utility>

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

Error changedSinceChosen(const QString& name, const QString& change)
{
    return printFailure(name, change + " after it was chosen");
}

/// A file descriptor that closes with its scope.
class Descriptor {
public:
    explicit Descriptor(int descriptor = -1) : descriptor_(descriptor) {}
    Descriptor(Descriptor&& other) noexcept : descriptor_(std::exchange(other.descriptor_, -1)) {}
    Descriptor& operator=(Descriptor&& other) noexcept
    {
        std::swap(descriptor_, other.descriptor_);
        return *this;
    }
    ~Descriptor()
    {
        if (descriptor_ >= 0)
            close(descriptor_);
    }

    int get() const { return descriptor_; }
    bool isOpen() const { return descriptor_ >= 0; }
    /// A path that leads to the very file open here, whatever its names are now.
    QByteArray path() const { return "/proc/self/fd/" + QByteArray::number(descriptor_); }

private:
    int descriptor_;
};

/// Writes every byte to a descriptor, or keeps why it could not. A file's own output takes a write that a
/// full disk cuts short for a success, and has no reason to give for the bytes that it then could not write.
class Output : public QIODevice {
public:
    explicit Output(int descriptor) : descriptor_(descriptor) { open(WriteOnly | Unbuffered); }

    bool isSequential() const override { return true; }
    /// Why a write failed; empty while none has.
    const QString& failure() const { return failure_; }

protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override
    {
        for (qint64 written = 0; written < size && failure_.isEmpty();) {
            const ssize_t count = ::write(descriptor_, data + written, size_t(size - written));
            if (count > 0)
                written += count;
            else if (count == 0 || errno != EINTR)
                failure_ = qt_error_string(count == 0 ? ENOSPC : errno);
        }
        if (failure_.isEmpty())
            return size;
        setErrorString(failure_);
        return -1;
    }

private:
    int descriptor_;
    QString failure_;
};

FileIdentity identityOf(const struct stat& status)
{
    return {status.st_dev, status.st_ino};
}

/// What no permission shows of a file, read without opening it.
struct Flags {
    bool appendOnly = false;
    bool mountedOn = false;
};

Flags flagsOf(const Descriptor& file)
{
    struct statx status {};
    if (statx(file.get(), "", AT_EMPTY_PATH, STATX_BASIC_STATS, &status) != 0)
        return {};
    return {(status.stx_attributes & STATX_ATTR_APPEND) != 0,
            (status.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0};
}

/// Whether the user may take a file out of this folder, by a rename over it among others, as far as the
/// folder's sticky bit goes: where it is set, only the file's owner, the folder's, or one privileged to act
/// for any owner may. The bit is how a folder shared by everyone keeps each one's files from the others.
bool mayTakeOut(const struct stat& folder, const struct stat& file)
{
    if ((folder.st_mode & S_ISVTX) == 0 || geteuid() == folder.st_uid || geteuid() == file.st_uid)
        return true;
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct privileges[_LINUX_CAPABILITY_U32S_3] = {};
    if (syscall(SYS_capget, &header, privileges) != 0)
        return true; // the rename then says whether it may
    return (privileges[CAP_FOWNER / 32].effective & (1u << (CAP_FOWNER % 32))) != 0;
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
    QByteArray names(listxattr(earlier.constData(), nullptr, 0), '\0');
    if (names.isEmpty())
        return;
    names.resize(std::max<ssize_t>(listxattr(earlier.constData(), names.data(), names.size()), 0));
    for (const QByteArray& attribute : names.split('\0')) {
        if (attribute.isEmpty())
            continue;
        QByteArray value(std::max<ssize_t>(getxattr(earlier.constData(), attribute, nullptr, 0), 0), '\0');
        const ssize_t size = getxattr(earlier.constData(), attribute, value.data(), value.size());
        if (size >= 0)
            std::ignore = fsetxattr(descriptor, attribute, value.constData(), size, 0);
    }
}

/// The report takes the earlier file's place as a new file, which would belong to whoever prints, and which
/// the folder may have given a default access list. It keeps the earlier owner and group where the system
/// allows it, or else the group alone; then the attributes, since a list that names the owner is read against
/// the owner that the file has; then no list at all where the earlier file had none; and last the mode, which
/// a change of owner may have cut.
void keepOwnerAndAttributes(int file, const Descriptor& earlier, const struct stat& status)
{
    if (fchown(file, status.st_uid, status.st_gid) != 0)
        std::ignore = fchown(file, uid_t(-1), status.st_gid);
    keepAttributes(file, earlier.path());
    const char accessList[] = "system.posix_acl_access";
    if (getxattr(earlier.path().constData(), accessList, nullptr, 0) < 0 && errno == ENODATA)
        std::ignore = fremovexattr(file, accessList);
    std::ignore = fchmod(file, status.st_mode & 07777);
}

/// The report's file while it is written, in the folder that was looked at. It has no name until it is whole
/// where the system allows that, and else one of its own beside the chosen name, which goes again unless the
/// file takes the chosen one.
class NewFile {
public:
    NewFile(const Descriptor& folder, mode_t mode, const QString& name) : folder_(folder)
    {
        file_ = Descriptor(openat(folder.get(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, mode));
        if (!file_.isOpen() && (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL)) {
            for (int attempt = 0; !file_.isOpen() && attempt < 100; ++attempt) {
                temporary_ = temporaryName();
                file_ = Descriptor(openat(folder.get(), temporary_,
                                          O_CREAT | O_EXCL | O_WRONLY | O_NOFOLLOW | O_CLOEXEC, mode));
                if (!file_.isOpen() && errno != EEXIST)
                    break;
            }
        }
        if (!file_.isOpen()) {
            temporary_.clear();
            throw printFailure(name);
        }
    }
    NewFile(const NewFile&) = delete;
    NewFile& operator=(const NewFile&) = delete;
    ~NewFile()
    {
        if (!temporary_.isEmpty())
            unlinkat(folder_.get(), temporary_, 0);
    }

    int handle() const { return file_.get(); }

    /// Gives the file the chosen name, in place of the earlier file that the target names, and only that.
    void commit(const QByteArray& last, const PrintTarget& target, const QString& name)
    {
        if (!target.earlier && temporary_.isEmpty()) {
            // Linking fails where anything has taken the name meanwhile.
            if (linkat(AT_FDCWD, file_.path(), folder_.get(), last, AT_SYMLINK_FOLLOW) == 0)
                return;
            throw failure(last, target, name);
        }
        giveTemporaryName(name);
        if (!target.earlier) {
            if (renameat2(folder_.get(), temporary_, folder_.get(), last, RENAME_NOREPLACE) == 0) {
                temporary_.clear();
                return;
            }
        } else if (renameat2(folder_.get(), temporary_, folder_.get(), last, RENAME_EXCHANGE) == 0) {
            // What left the chosen name is looked at: only the earlier file may go, and anything else is put
            // back.
            const QString change = changeAt(temporary_, target);
            if (change.isEmpty())
                return; // the earlier file has the temporary name now, and goes with it
            if (renameat2(folder_.get(), temporary_, folder_.get(), last, RENAME_EXCHANGE) != 0)
                temporary_.clear(); // it names a file that is not ours
            throw changedSinceChosen(name, change);
        }
        if (errno != EINVAL) // which says that the file system cannot do it
            throw failure(last, target, name);
        // Elsewhere the name is looked at just before the file takes it.
        if (const QString change = changeAt(last, target); !change.isEmpty())
            throw changedSinceChosen(name, change);
        if (renameat(folder_.get(), temporary_, folder_.get(), last) != 0)
            throw printFailure(name);
        temporary_.clear();
    }

private:
    static QByteArray temporaryName()
    {
        return ".report-" + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
    }

    /// What has become of the chosen name since it was looked at, as it is at this entry of the folder; empty
    /// where nothing has.
    QString changeAt(const QByteArray& entry, const PrintTarget& target) const
    {
        struct stat status {};
        const bool there = fstatat(folder_.get(), entry, &status, AT_SYMLINK_NOFOLLOW) == 0;
        if (!target.earlier)
            return there ? "A file was made there" : QString();
        if (there && S_ISREG(status.st_mode) && identityOf(status) == *target.earlier)
            return {};
        return "The file was moved or replaced";
    }

    /// Why the file could not take the chosen name: a change since it was looked at, where that is why.
    Error failure(const QByteArray& last, const PrintTarget& target, const QString& name) const
    {
        const int error = errno;
        const QString change = error == EEXIST || error == ENOENT ? changeAt(last, target) : QString();
        errno = error;
        return change.isEmpty() ? printFailure(name) : changedSinceChosen(name, change);
    }

    void giveTemporaryName(const QString& name)
    {
        for (int attempt = 0; temporary_.isEmpty(); ++attempt) {
            const QByteArray candidate = temporaryName();
            if (linkat(AT_FDCWD, file_.path(), folder_.get(), candidate, AT_SYMLINK_FOLLOW) == 0)
                temporary_ = candidate;
            else if (errno != EEXIST || attempt == 100)
                throw printFailure(name);
        }
    }

    const Descriptor& folder_;
    Descriptor file_;
    QByteArray temporary_; // empty while the file has no name of its own
};

} // namespace

struct PrintTarget::Held {
    Descriptor folder;
    Descriptor earlier; // not open where there is no earlier file
};

PrintTarget printTarget(const QString& name)
{
    if (name.isEmpty())
        throw Error("Type the name of the file to print to.");
    QByteArray path = QFile::encodeName(QDir::current().absoluteFilePath(name));
    for (int links = 0; links <= 40; ++links) {
        const auto [folder, last] = splitLast(path);
        const QByteArray real = realFolder(folder, name);
        const QByteArray file = real.endsWith('/') ? real + last : real + '/' + last;
        // What is looked at is held, and then only looked at through what holds it, so that the file asked
        // about is the one checked and, later, the one replaced.
        auto held = std::make_shared<PrintTarget::Held>();
        struct stat folderStatus {};
        struct stat status {};
        held->folder = Descriptor(open(real.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!held->folder.isOpen() || fstat(held->folder.get(), &folderStatus) != 0)
            throw printFailure(name);
        // A name that ends in a slash leads to the folder itself.
        held->earlier = Descriptor(openat(held->folder.get(), last.isEmpty() ? "." : last.constData(),
                                          O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (!held->earlier.isOpen() || fstat(held->earlier.get(), &status) != 0) {
            if (errno != ENOENT)
                throw printFailure(name);
            // The report is written in the folder first, and then takes its name.
            if (access(held->folder.path().constData(), W_OK | X_OK) != 0)
                throw printFailure(name);
            held->earlier = Descriptor();
            return {QFile::decodeName(file), identityOf(folderStatus), std::nullopt, std::move(held)};
        }
        if (S_ISLNK(status.st_mode)) {
            char target[PATH_MAX];
            const ssize_t size = readlinkat(held->earlier.get(), "", target, sizeof target);
            if (size < 0 || size == sizeof target)
                throw size < 0 ? printFailure(name) : printFailure(name, qt_error_string(ENAMETOOLONG));
            path = target[0] == '/' ? QByteArray(target, size) : real + '/' + QByteArray(target, size);
            continue;
        }
        // A device or a pipe would be renamed away and a plain file left in its place.
        if (!S_ISREG(status.st_mode))
            throw printFailure(name, "Not a regular file");
        if (access(held->earlier.path().constData(), W_OK) != 0 ||
            access(held->folder.path().constData(), W_OK | X_OK) != 0)
            throw printFailure(name);
        // None of these lets a new file take the earlier one's place, whatever the answer to a question.
        const Flags flags = flagsOf(held->earlier);
        if (flags.appendOnly)
            throw printFailure(name, "The file is append-only");
        if (flags.mountedOn)
            throw printFailure(name, "Another file is mounted on it");
        if (flagsOf(held->folder).appendOnly)
            throw printFailure(name, "Its folder is append-only");
        if (!mayTakeOut(folderStatus, status))
            throw printFailure(name,
                               "Another user owns it, in a folder that lets only a file's owner replace it");
        return {QFile::decodeName(file), identityOf(folderStatus), identityOf(status), std::move(held)};
    }
    throw printFailure(name, qt_error_string(ELOOP));
}

/// Qt's own file output does not look at its writes, so a full disk would pass for a printed report. Here the
/// pages go to a new file, which takes the chosen name only once every page is written, so a failed print
/// leaves the earlier file as it was. All of it is done in the folder that was looked at, held open, so a
/// link or a folder moved in since leads nowhere new.
void printToFile(const Pages& pages, const QPrinter& printer, const PrintTarget& target,
                 const std::vector<int>& wanted)
{
    const QString name = printer.outputFileName();
    const auto [folderPath, last] = splitLast(QFile::encodeName(target.path));

    const Descriptor folder(open(folderPath.constData(), O_PATH | O_DIRECTORY | O_CLOEXEC));
    struct stat folderStatus {};
    if (!folder.isOpen() && errno != ENOENT && errno != ENOTDIR)
        throw printFailure(name);
    if (!folder.isOpen() || fstat(folder.get(), &folderStatus) != 0 ||
        identityOf(folderStatus) != target.folder)
        throw changedSinceChosen(name, "Its folder was moved or replaced");

    Descriptor earlier;
    struct stat earlierStatus {};
    if (target.earlier) {
        earlier = Descriptor(openat(folder.get(), last, O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (!earlier.isOpen() && errno != ENOENT)
            throw printFailure(name);
        if (!earlier.isOpen() || fstat(earlier.get(), &earlierStatus) != 0 ||
            !S_ISREG(earlierStatus.st_mode) || identityOf(earlierStatus) != *target.earlier)
            throw changedSinceChosen(name, "The file was moved or replaced");
    }

    // Until it has the earlier file's owner and mode, no one else may read the report.
    NewFile file(folder, target.earlier ? 0600 : 0666, name);
    if (target.earlier)
        keepOwnerAndAttributes(file.handle(), earlier, earlierStatus);
    Output output(file.handle());
    {
        QPdfWriter pdf(&output);
        pdf.setPdfVersion(printer.pdfVersion());
        pdf.setTitle(printer.docName());
        pdf.setCreator(printer.creator());
        pdf.setResolution(printer.resolution());
        pdf.setPageLayout(printer.pageLayout());
        pages.print(pdf, wanted);
    }
    if (!output.failure().isEmpty())
        throw printFailure(name, output.failure());
    if (fsync(file.handle()) != 0)
        throw printFailure(name);
    file.commit(last, target, name);
}

} // namespace quenmore
