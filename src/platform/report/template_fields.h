#pragma once

#include "platform/db/rows.h"

#include <functional>
#include <map>

namespace quenmore {

/// What the Mustache fields of one report or subreport can name. Names are kept in lower case.
struct TemplateData {
    std::map<QString, QString> texts;                       ///< the title and the parameters
    std::map<QString, Rows> tables;                         ///< by table name
    std::map<QString, std::function<QString()>> subreports; ///< HTML, read only if it is shown
    std::function<QString(const QString& name)> partial;
};

/// How deep includes, partials and sections may nest. Filling descends once for each, so a template that
/// names itself, or nests without end, is refused before it can exhaust the stack.
constexpr int deepestNesting = 16;

/// Names a partial or an included file (`kind`) that stands in itself: `within` are those that it stands in,
/// the innermost last.
QString includingItself(const QString& kind, const QString& name, const QStringList& within);

enum class Markup { Html, PlainText };

/// Fills in a Mustache text. A field that names nothing is an error, because a blank where a finding belongs
/// could pass for a result.
QString fillFields(const QString& text, const TemplateData& data, Markup markup);

} // namespace quenmore
