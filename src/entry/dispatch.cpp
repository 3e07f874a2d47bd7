#include "entry/dispatch.h"

#include "forms/grid/frmNVExams.h"
#include "forms/grid/frmSpecificFormat.h"
#include "forms/grid/frmWithCutOff.h"
#include "forms/grid/frmWithNormalValues.h"
#include "forms/microscopy/frmBodyFluid.h"
#include "forms/microscopy/frmFecalysis.h"
#include "forms/microscopy/frmSpermCount.h"
#include "forms/microscopy/frmStool.h"
#include "forms/microscopy/frmUrinalysis.h"
#include "forms/pathology/frmBethesda.h"
#include "forms/pathology/frmCS.h"
#include "forms/pathology/frmHistopath.h"
#include "forms/single/frmAPTT.h"
#include "forms/single/frmAssay.h"
#include "forms/single/frmCrossmatching.h"
#include "forms/single/frmHIV.h"

namespace quenmore {
namespace {

template <typename Form>
std::unique_ptr<EntryWindow> create()
{
    return std::make_unique<Form>();
}

/// Each letter of a list is one code. An empty list takes any code.
struct Route {
    QStringView formTypes;
    QStringView valueTypes;
    WindowKind window;
};

constexpr Route routes[] = {
    {u"H", u"AB", {"frmAPTT", create<frmAPTT>}},
    {u"H", u"W", {"frmHIV", create<frmHIV>}},
    {u"H", u"Z", {"frmAssay", create<frmAssay>}},
    {u"X", u"12", {"frmCrossmatching", create<frmCrossmatching>}},

    {u"H", u"U", {"frmUrinalysis", create<frmUrinalysis>}},
    {u"H", u"S", {"frmStool", create<frmStool>}},
    {u"H", u"L", {"frmBodyFluid", create<frmBodyFluid>}},
    {u"H", u"TEO", {"frmFecalysis", create<frmFecalysis>}},
    {u"H", u"F", {"frmSpermCount", create<frmSpermCount>}},

    {u"H", u"H", {"frmHistopath", create<frmHistopath>}},
    {u"H", u"P", {"frmBethesda", create<frmBethesda>}},

    {u"J", u"", {"frmCS", create<frmCS>}},

    {u"P", u"5DN", {"frmWithCutOff", create<frmWithCutOff>}},
    {u"D5W", u"", {"frmWithCutOff", create<frmWithCutOff>}},

    {u"P", u"236", {"frmNVExams", create<frmNVExams>}},
    {u"2369", u"", {"frmNVExams", create<frmNVExams>}},
    {u"4", u"", {"frmSpecificFormat", create<frmSpecificFormat>}},

    {u"P", u"178B", {"frmWithNormalValues", create<frmWithNormalValues>}},
    {u"178B", u"", {"frmWithNormalValues", create<frmWithNormalValues>}},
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
