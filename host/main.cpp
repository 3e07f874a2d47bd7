// A small stand-in for a hospital's host program. It sees nothing of the component but its public headers.

#include "request_list.h"

#include <quenmore/quenmore.h>
#include <quenmore/stand_in_host.h>

#include <QCommandLineParser>

#include <iostream>

namespace {

// One table serves both the parser and the usage text. An option with a third string takes a
// value, which the usage shows under that name; a fourth string is its default.
const QList<QCommandLineOption> options{
    {"verify-mode", "Verify a saved result with every save."},
    {"edit-mode", "Correct a saved result."},
    {"entry-mode", "The entry mode, a whole number.", "N", "0"},
    {"employee-code", "The user's code.", "CODE", "MT01"},
    {"employee-name", "The user's name.", "NAME", "Lorna Abad"},
    {"clerk", "Work as a clerk, who cannot verify."},
    {"instrument", "The analyser whose results fill the grid.", "NAME"},
    {"sample-num", "That analyser's sample number.", "NUMBER"},
    {"top", "The entry window's top edge.", "TWIPS"},
    {"left", "The entry window's left edge.", "TWIPS"},
    {"create-sample", "Write a sample database and stop.", "FILE"},
    {"help", "Show this text."},
};

void printUsage()
{
    std::cout << "Usage: quenmore-host [OPTION]... [REQUEST]\n"
                 "Opens a laboratory request. Without one, lists the database's requests.\n\n";
    // "--employee-code CODE" has 20 characters and gets four spaces, so the descriptions line up.
    // A longer usage would not be cut, but would push its description to the right.
    for (const QCommandLineOption& option : options) {
        const QString usage = "--" + option.names().first() + ' ' + option.valueName();
        std::cout << "  " << qPrintable(usage.leftJustified(24) + option.description()) << '\n';
    }
}

// Gives nothing for an option that is not on the command line, even if it has a default, so the
// caller decides what absence means. Whole numbers must fit 16 bits: "--top 40000" is refused like
// any text that is no number.
template <typename Number>
std::optional<Number> numberOption(const QCommandLineParser& parser, const QString& name)
{
    if (!parser.isSet(name))
        return std::nullopt;
    bool ok = false;
    const QString text = parser.value(name);
    // Both branches meet in a double, which holds each 16-bit value exactly, so the conversion
    // back loses nothing.
    const Number number = std::is_integral_v<Number> ? text.toShort(&ok) : text.toDouble(&ok);
    if (!ok)
        throw std::runtime_error(QString("--%1 cannot be \"%2\".").arg(name, text).toStdString());
    return number;
}

void run(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.addOptions(options);
    if (!parser.parse(arguments))
        throw std::runtime_error(parser.errorText().toStdString());
    if (parser.positionalArguments().size() > 1)
        throw std::runtime_error("Name one request at most.");
    const auto text = [&](const QString& name) { return parser.value(name).toStdString(); };

    if (parser.isSet("help"))
        return printUsage();
    if (parser.isSet("create-sample"))
        return quenmore::createSampleDatabase(text("create-sample"));

    // Read before the entry object exists, so that a malformed number is reported without opening
    // the database.
    const auto entryMode = numberOption<std::int16_t>(parser, "entry-mode");
    const auto top = numberOption<std::int16_t>(parser, "top");
    const auto left = numberOption<double>(parser, "left");

    quenmore::clsResultEntry entry;
    entry.VerifyMode(parser.isSet("verify-mode"));
    entry.EditMode(parser.isSet("edit-mode"));
    entry.EntryMode(entryMode.value_or(0));
    entry.EmployeeCode(text("employee-code"));
    entry.EmployeeName(text("employee-name"));
    entry.Clerk(parser.isSet("clerk"));
    // These two hold for one request, so with a list they apply only to the first one picked.
    entry.Instrument(text("instrument"));
    entry.SampleNum(text("sample-num"));

    // The list receives the optionals themselves, because it works out its own position where none
    // was given. A request named directly falls back to 0.
    if (parser.positionalArguments().isEmpty())
        pickRequests(entry, top, left);
    else
        entry.Show_ResultEntry(parser.positionalArguments().first().toStdString(), top.value_or(0),
                               left.value_or(0));
}

} // namespace

int main(int argc, char** argv)
{
    try {
        run(QStringList(argv, argv + argc));
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        // Line breaks become spaces, so that a failure takes up a single line of the error output.
        std::cerr << "quenmore-host: " << QString(error.what()).replace('\n', ' ').toStdString() << '\n';
        return EXIT_FAILURE;
    }
}
