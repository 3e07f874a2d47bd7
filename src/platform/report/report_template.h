#pragma once

#include <QStringList>

#include <vector>

namespace quenmore {

/// A template file as it is written: the report, followed by its subreports. docs/reports.md has the format.
struct ReportTemplate {
    struct Table {
        QString name;
        QString location;      ///< the procedure that gives the rows, as "Catalog.owner.Name"
        QStringList arguments; ///< parameter names, and literal texts in single quotes
    };
    struct Section {
        QString name;                        ///< empty for the report itself
        std::vector<QStringList> parameters; ///< more than one list if callers differ in what they pass
        std::vector<Table> tables;
        QString footer;
        QString body;
    };

    QString path;
    std::vector<Section> sections;

    static ReportTemplate read(const QString& path);

    /// The text of a file in the "partials" folder beside the template.
    QString partial(const QString& fileName) const;
};

} // namespace quenmore
