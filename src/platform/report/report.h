#pragma once

#include "platform/db/file_identity.h"
#include "platform/db/log_on.h"
#include "platform/report/pages.h"
#include "platform/report/report_template.h"
#include "platform/text/error.h"

#include <map>

namespace quenmore {

/// A report that must not be shown at all, because of where its data would come from.
class NotPrinted : public Error {
public:
    using Error::Error;
};

/// An opened template on its way to becoming pages.
class Report {
public:
    /// What a report or subreport is told before it is filled.
    struct Source {
        QString title;
        LogOn logOn;            ///< its catalog takes the place of the one in each table's location
        QStringList parameters; ///< by position; extra ones are ignored, and missing ones are empty
        /// Where given, its tables are read only from this file, wherever the server's name leads now.
        std::optional<FileIdentity> file = {};
    };

    Report(const QString& path, Source source);

    /// A subreport that is given no source reads from where the report does, and from the same file, without
    /// parameters.
    void setSubreport(const QString& name, Source source);

    /// Reads the tables, on connections of the report's own, and lays the pages out.
    Pages fill() const;

private:
    void setSource(const ReportTemplate::Section& section, Source source);

    ReportTemplate template_;
    std::map<QString, Source> sources_; // by section name
};

} // namespace quenmore
