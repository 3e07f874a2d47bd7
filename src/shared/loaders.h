#pragma once

#include "platform/text/dates.h"

// Each loader fills its part of the shared state whole, or leaves it as it was if no row comes back.

namespace quenmore {

void loadHospitalHeading();

/// Loads the request record. False if the database does not know the request.
bool Get_PatientInformation(const QString& RequestNum);

/// Loads the header, and the entry mode, of the current request's saved result. False if it has none.
bool Get_SavedResultInfo();

/// Results carry the database server's time, never the workstation's.
DateTime Get_ServerDate();

} // namespace quenmore
