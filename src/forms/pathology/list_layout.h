#pragma once

#include <QStringList>

#include <span>

// Cytology findings are stored as lists: one element for each control, at a fixed position, joined by "|".

namespace quenmore {

/// One position of a list. A box or an option is stored as "1" or "0", and a text as it stands.
struct Finding {
    enum Kind {
        Box,
        Reason, ///< a box that is stored as "0" unless the finding above it is chosen
        Option, ///< excludes the other options of its array
        Text,
    };

    int depth; ///< a finding belongs under the nearest one before it that is less deep
    Kind kind;
    const char* name;
    const char* caption;
};

struct ListLayout {
    std::span<const Finding> findings;
    bool endsWithSeparator = false;

    int size() const { return int(findings.size()); }
    /// The first position that does not lie under this one.
    int endOf(int position) const;

    /// The stored text for one value per position.
    QString encode(QStringList values) const;

    struct Decoded {
        QStringList values; ///< one per position; "0" or empty where the stored text cannot be read
        bool isComplete = true;
    };
    Decoded decode(const QString& stored) const;
};

} // namespace quenmore
