#include "entry/dispatch.h"

#include "forms/grid/frmNVExams.h"
#include "forms/grid/frmSpecificFormat.h"
#include "forms/grid/frmWithCutOff.h"
#include "forms/single/frmAPTT.h"
#include "platform/text/error.h"

namespace quenmore {
namespace {

template <typename Form>
std::unique_ptr<EntryWindow> create()
{
    return std::make_unique<Form>();
}

std::unique_ptr<EntryWindow> notBuilt()
{
    throw Error("The window for this exam's format is not built yet.");
}

/// Each letter of a list is one code. An empty list takes any code.
struct Route {
    QStringView formTypes;
    QStringView valueTypes;
    WindowKind window;
};

constexpr Route routes[] = {
    {u"H", u"AB", {"frmAPTT", create<frmAPTT>}},
    {u"H", u"W", {"frmHIV", notBuilt}},
    {u"H", u"Z", {"frmAssay", notBuilt}},
    {u"X", u"12", {"frmCrossmatching", notBuilt}},

    {u"H", u"U", {"frmUrinalysis", notBuilt}},
    {u"H", u"S", {"frmStool", notBuilt}},
    {u"H", u"L", {"frmBodyFluid", notBuilt}},
    {u"H", u"TEO", {"frmFecalysis", notBuilt}},
    {u"H", u"F", {"frmSpermCount", notBuilt}},

    {u"H", u"H", {"frmHistopath", notBuilt}},
    {u"H", u"P", {"frmBethesda", notBuilt}},

    {u"J", u"", {"frmCS", notBuilt}},

    {u"P", u"5DN", {"frmWithCutOff", create<frmWithCutOff>}},
    {u"D5W", u"", {"frmWithCutOff", create<frmWithCutOff>}},

    {u"P", u"236", {"frmNVExams", create<frmNVExams>}},
    {u"2369", u"", {"frmNVExams", create<frmNVExams>}},
    {u"4", u"", {"frmSpecificFormat", create<frmSpecificFormat>}},

    {u"P", u"178B", {"frmWithNormalValues", notBuilt}},
    {u"178B", u"", {"frmWithNormalValues", notBuilt}},
};

bool lists(QStringView codes, const QString& code)
{
    return codes.isEmpty() || (code.size() == 1 && codes.contains(code));
}

} // namespace

const WindowKind* windowFor(const QString& formType, const QString& valueType)
{
    for (const Route& route : routes) {
        if (lists(route.formTypes, formType) && lists(route.valueTypes, valueType))
            return &route.window;
    }
    return nullptr;
}

} // namespace quenmore
