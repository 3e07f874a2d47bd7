#include <quenmore/automation.h>
#include <quenmore/quenmore.h>

#include "platform/text/error.h"
#include "platform/text/numbers.h"
#include "platform/text/strings.h"

#include <QStringList>

#include <variant>

using namespace quenmore;

struct quenmore_object {
    template <typename Class>
    explicit quenmore_object(std::in_place_type_t<Class> type) : instance(type)
    {}

    std::variant<clsResultEntry, ConnSettings, clsQuery> instance;
    std::string result;
    /// A window's event loop runs inside a call, so a host's timer can release the object there. It then
    /// lives on until its calls have returned.
    int callsUnderWay = 0;
    bool released = false;
};

namespace {

thread_local std::string lastError;

/// No exception may reach a caller in another language.
template <typename Action>
int status(Action&& action) noexcept
{
    try {
        action();
        lastError.clear();
        return 0;
    } catch (const std::exception& error) {
        lastError = error.what();
    } catch (...) {
        lastError = "An unknown error occurred.";
    }
    return 1;
}

template <typename Pointer>
Pointer* required(Pointer* pointer, const char* what)
{
    if (!pointer)
        throw Error(QString("The %1 is missing.").arg(what));
    return pointer;
}

bool toBoolean(const QString& name, const QString& text)
{
    if (!sameName(text, u"True") && !sameName(text, u"False"))
        throw Error(QString("%1 must be True or False, not \"%2\".").arg(name, excerpt(text)));
    return sameName(text, u"True");
}

double toNumber(const QString& name, const QString& text)
{
    if (const auto number = parseNumber(text))
        return *number;
    throw Error(QString("%1 must be a number, not \"%2\".").arg(name, excerpt(text)));
}

std::int16_t toInteger(const QString& name, const QString& text)
{
    bool fits = false;
    const std::int16_t number = text.toShort(&fits);
    if (!fits)
        throw Error(
            QString("%1 must be a whole number from -32768 to 32767, not \"%2\".").arg(name, excerpt(text)));
    return number;
}

regSQLval toRegType(const QString& text)
{
    static const QStringList names{"reguser", "regpassword", "regserver", "regstring", "reglabdb"};
    const qsizetype named = names.indexOf(text.toLower());
    return regSQLval(named >= 0 ? named : toInteger("regType", text));
}

bool setProperty(clsResultEntry& entry, const QString& name, const QString& value)
{
    if (sameName(name, u"VerifyMode"))
        entry.VerifyMode(toBoolean(name, value));
    else if (sameName(name, u"EditMode"))
        entry.EditMode(toBoolean(name, value));
    else if (sameName(name, u"EntryMode"))
        entry.EntryMode(toInteger(name, value));
    else if (sameName(name, u"EmployeeCode"))
        entry.EmployeeCode(value.toStdString());
    else if (sameName(name, u"EmployeeName"))
        entry.EmployeeName(value.toStdString());
    else if (sameName(name, u"Clerk"))
        entry.Clerk(toBoolean(name, value));
    else if (sameName(name, u"Instrument"))
        entry.Instrument(value.toStdString());
    else if (sameName(name, u"SampleNum"))
        entry.SampleNum(value.toStdString());
    else
        return false;
    return true;
}

/// A text from the host, which stays exactly as it was sent or is refused. NULL is empty.
QString textOf(const char* bytes, const QString& what)
{
    return bytes ? fromUtf8(bytes, what) : QString();
}

std::string callMethod(quenmore_object& object, const QString& name, int argc, const char* const* argv)
{
    const auto takeAtMost = [&](int most) {
        if (argc < 1 || argc > most)
            throw Error(QString("%1 takes 1 to %2 arguments, not %3.").arg(name).arg(most).arg(argc));
    };
    const auto argument = [&](int index, const QString& parameter) {
        return index < argc ? textOf(argv[index], parameter) : QString();
    };
    const auto orZero = [&](int index, const QString& parameter) {
        const QString text = argument(index, parameter);
        return text.isEmpty() ? "0" : text;
    };

    if (auto* entry = std::get_if<clsResultEntry>(&object.instance);
        entry && sameName(name, u"Show_ResultEntry")) {
        takeAtMost(3);
        entry->Show_ResultEntry(argument(0, "RequestNum").toStdString(), toInteger("Top", orZero(1, "Top")),
                                toNumber("Left", orZero(2, "Left")));
        return {};
    }
    if (auto* settings = std::get_if<ConnSettings>(&object.instance);
        settings && sameName(name, u"connStr")) {
        takeAtMost(2);
        return settings->connStr(toRegType(argument(0, "regType")), argument(1, "regSQLdb").toStdString());
    }
    throw Error(QString("The object has no method \"%1\".").arg(excerpt(name)));
}

} // namespace

quenmore_object* quenmore_create(const char* class_name)
{
    quenmore_object* object = nullptr;
    status([&] {
        const QString name = textOf(required(class_name, "class name"), "The class name");
        if (sameName(name, u"Quenmore.clsResultEntry"))
            object = new quenmore_object(std::in_place_type<clsResultEntry>);
        else if (sameName(name, u"Quenmore.ConnSettings"))
            object = new quenmore_object(std::in_place_type<ConnSettings>);
        else if (sameName(name, u"Quenmore.clsQuery"))
            object = new quenmore_object(std::in_place_type<clsQuery>);
        else
            throw Error(QString("There is no class \"%1\".").arg(excerpt(name)));
    });
    return object;
}

int quenmore_set(quenmore_object* object, const char* property, const char* value)
{
    return status([&] {
        auto* entry = std::get_if<clsResultEntry>(&required(object, "object")->instance);
        const QString name = textOf(required(property, "property name"), "The property name");
        if (!entry || !setProperty(*entry, name, textOf(required(value, "value"), name)))
            throw Error(QString("The object has no property \"%1\".").arg(excerpt(name)));
    });
}

int quenmore_call(quenmore_object* object, const char* method, int argc, const char* const* argv,
                  const char** result)
{
    if (result)
        *result = nullptr;
    if (object)
        ++object->callsUnderWay;
    const int outcome = status([&] {
        if (argc > 0)
            required(argv, "argument list");
        required(object, "object");
        const QString name = textOf(required(method, "method name"), "The method name");
        object->result = callMethod(*object, name, argc, argv);
        if (result)
            *result = object->result.c_str();
    });
    if (object && --object->callsUnderWay == 0 && object->released) {
        if (result)
            *result = nullptr;
        delete object;
    }
    return outcome;
}

const char* quenmore_last_error(void)
{
    return lastError.c_str();
}

void quenmore_release(quenmore_object* object)
{
    if (object && object->callsUnderWay > 0)
        object->released = true;
    else
        delete object;
}
