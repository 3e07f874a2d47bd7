#pragma once

#include <QFile>

#include <optional>

#include <sys/stat.h>

namespace quenmore {

/// Which file a path leads to now, if any: the same file has one identity by every name and mount.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;

    static std::optional<FileIdentity> of(const QString& path)
    {
        struct stat status {};
        if (::stat(QFile::encodeName(path).constData(), &status) != 0)
            return std::nullopt;
        return FileIdentity{status.st_dev, status.st_ino};
    }

    bool operator==(const FileIdentity&) const = default;
};

} // namespace quenmore
