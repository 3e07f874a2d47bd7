/*
 * Turns a procedure file into steps that SQLite can run and fits a caller's values to its
 * parameters. `named` finds the file, has `parse` read it once and keeps the result; `parse` cuts
 * the body into statements and hands each to `parseStep`; `argumentsFrom` then checks and converts
 * the values of one call. The caches in `named` are shared by its callers and have no lock, so two
 * threads must not call it at once.
 */
#include "platform/db/embedded_procedure.h"

#include "platform/db/embedded_dialect.h"

#include "platform/text/dates.h"
#include "platform/text/error.h"
#include "platform/text/strings.h"

#include <QDir>
#include <QHash>
#include <QRegularExpression>
#include <sqlite3.h>

#include <map>

namespace quenmore {
namespace {

// An EXEC becomes a SELECT of the values it passes: `EXEC Another_Procedure @RequestNum,
// getdate();` gives the callee Another_Procedure and the text `SELECT @RequestNum, getdate();`.
// Any other statement keeps its text and has no callee.
EmbeddedProcedure::Step parseStep(const QString& sql, const QStringList& declared)
{
    static const QRegularExpression call(R"(^\s*EXEC\s+(\w+)\s)");
    static const QRegularExpression parametersOnly(R"(^\s*(@\w+(?:\s*,\s*@\w+)*)\s*;\s*$)");
    const auto match = call.match(sql);
    if (!match.hasMatch())
        return {sql.toStdString(), {}};
    const QString values = sql.mid(match.capturedEnd());
    EmbeddedProcedure::Step step{("SELECT " + values).toStdString(), match.captured(1)};
    if (const auto names = parametersOnly.match(values); names.hasMatch()) {
        step.passes.emplace();
        // Positions count from 0 in the declaration, so with (@Mode int, @RequestNum) the call
        // `EXEC Another_Procedure @RequestNum;` passes {1}. A name is always found, because
        // `parse` has already refused undeclared ones.
        for (const QString& name : names.captured(1).split(','))
            step.passes->push_back(declared.indexOf(name.trimmed()));
    }
    return step;
}

EmbeddedProcedure parse(const QString& path)
{
    static const QRegularExpression comment(R"((^|\s)-- .*)", QRegularExpression::MultilineOption);
    static const QRegularExpression head(R"(^\s*CREATE PROCEDURE (\w+)\s*\(([^)]*)\)\s*AS\b)");
    static const QRegularExpression parameter(R"((@\w+)(?: (int|datetime))?( = NULL)?)");
    static const QRegularExpression variable(R"(@\w+)");
    static const QRegularExpression write(R"(\b(INSERT|UPDATE|DELETE|EXEC)\b)");

    // Comments go first, so that a semicolon, an @name or a word such as DELETE inside one is not
    // taken for code.
    const QString text = withCodeComparisons(readTextFile(path, "procedure").remove(comment));
    const auto declaration = head.match(text);
    if (!declaration.hasMatch())
        throw Error(path + " does not begin with CREATE PROCEDURE.");

    // EXEC counts as writing without a look at the callee. The words are matched in capitals only.
    EmbeddedProcedure procedure{.name = declaration.captured(1), .writes = text.contains(write)};
    QStringList declared;
    // `@Submitted datetime` yields the type "datetime" and is required; `@Reader = NULL` yields an
    // empty type and is optional.
    for (const auto& match : parameter.globalMatch(declaration.captured(2))) {
        declared << match.captured(1);
        procedure.parameters.push_back(
            {declared.last().toStdString(), match.captured(2), match.hasCaptured(3)});
    }

    const QString body = text.mid(declaration.capturedEnd());
    for (const auto& match : variable.globalMatch(body)) {
        if (!declared.contains(match.captured())) // SQLite would quietly take it for NULL
            throw Error(QString("%1 uses %2 without declaring it.").arg(procedure.name, match.captured()));
    }

    QString sql;
    for (const QString& line : body.split('\n')) {
        sql += line + '\n';
        // A semicolon alone does not end a statement, since it may stand inside a string;
        // sqlite3_complete tells the two apart. Looking for one first spares converting and
        // scanning the growing text at every line.
        if (line.contains(';') && sqlite3_complete(sql.toUtf8().constData()))
            procedure.steps.push_back(parseStep(std::exchange(sql, {}), declared));
    }
    if (!isBlank(sql))
        throw Error(QString("The last statement of %1 lacks its semicolon.").arg(procedure.name));
    return procedure;
}

// A null stays null for every type, and an untyped parameter turns the number 5 into the text "5".
// For a typed one, blank text becomes null, "12" becomes the int 12, and "12.5" for an int is an
// error.
Value converted(const Value& value, const EmbeddedProcedure::Parameter& parameter)
{
    if (std::holds_alternative<Null>(value))
        return value;
    const QString text =
        std::holds_alternative<int>(value) ? QString::number(std::get<int>(value)) : std::get<QString>(value);
    if (parameter.type.isEmpty())
        return text;
    if (isBlank(text))
        return sqlNull;

    bool isInteger = false;
    if (const int number = text.toInt(&isInteger); parameter.type == "int" && isInteger)
        return number;
    if (const auto dateTime = parseDateTime(text); parameter.type == "datetime" && dateTime)
        return isoText(*dateTime);
    throw Error(
        QString("Cannot convert \"%1\" to %2 for %3.").arg(text, parameter.type, parameter.name.c_str()));
}

} // namespace

const EmbeddedProcedure& EmbeddedProcedure::named(const QString& name)
{
    // A save asks for the same few names, spelt the same way, for every row.
    static QHash<QString, const EmbeddedProcedure*> asSpelt;
    if (const auto found = asSpelt.constFind(name); found != asSpelt.cend())
        return **found;

    // A std::map never moves its entries, so the pointers in `asSpelt` and the references handed
    // out stay valid as more procedures are added.
    static std::map<QString, EmbeddedProcedure> parsed;
    const QString key = name.toLower();
    auto found = parsed.find(key);
    if (found == parsed.end()) {
        static const QFileInfoList files = QDir(":/database/procedures").entryInfoList();
        const auto file = std::ranges::find_if(
            files, [&](const QFileInfo& each) { return sameName(each.baseName(), name); });
        if (file == files.end())
            throw Error(QString("Could not find stored procedure '%1'.").arg(name));
        // If `parse` throws, nothing is stored, and the next call for that name reads the file
        // again.
        found = parsed.emplace(key, parse(file->filePath())).first;
    }
    asSpelt.insert(name, &found->second);
    return found->second;
}

// Values are matched by position, so an optional parameter can be left out only from the end. For
// the header's Lab_Example, three values leave @Reader null, while two fail at @Submitted.
Values EmbeddedProcedure::argumentsFrom(const Values& values) const
{
    if (values.size() > parameters.size())
        throw Error(QString("Procedure %1 has too many arguments specified.").arg(name));

    Values arguments;
    arguments.reserve(parameters.size());
    for (const Parameter& parameter : parameters) {
        if (arguments.size() < values.size())
            arguments.push_back(converted(values[arguments.size()], parameter));
        else if (parameter.optional)
            arguments.push_back(sqlNull);
        else
            throw Error(QString("Procedure %1 expects parameter %2, which was not supplied.")
                            .arg(name, parameter.name.c_str()));
    }
    return arguments;
}

} // namespace quenmore
