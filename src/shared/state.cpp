#include "shared/state.h"

#include "platform/text/error.h"
#include "platform/text/strings.h"

namespace quenmore {

QString WorkingContext::CurrentInstrument() const
{
    return isBlank(strInstrument) ? QString() : strInstrument;
}

QString WorkingContext::CurrentSampleNum() const
{
    return isBlank(strSampleNum) ? QString() : strSampleNum;
}

SharedState& state()
{
    // Never destroyed: a host may keep its clsResultEntry in a static object that outlives ours.
    static auto* const shared = new SharedState;
    return *shared;
}

Connection& cnLab()
{
    if (!state().connection)
        throw Error("The laboratory database is not open.");
    return *state().connection;
}

LogOn sharedLogOn(const QString& catalog)
{
    LogOn logOn = state().logOn;
    logOn.catalog = catalog;
    return logOn;
}

} // namespace quenmore
