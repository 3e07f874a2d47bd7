// What quenmore-host needs to stand in for a hospital's host program. A real host needs none of it.
#pragma once

#include "export.h"

#include <string>
#include <vector>

namespace quenmore {

/// Writes an embedded database with invented patients and requests. It never overwrites a file.
QUENMORE_EXPORT void createSampleDatabase(const std::string& path);

/// Makes the QApplication now rather than for the first window. Throws if there is no display.
QUENMORE_EXPORT void openDisplay();

struct ListedRequest {
    std::string number;
    std::string patient;
    std::string exam;
    std::string status;
};

/// The requests in the database that the living clsResultEntry has open.
QUENMORE_EXPORT std::vector<ListedRequest> listRequests();

} // namespace quenmore
