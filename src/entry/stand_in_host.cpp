/*
 * Serves a host that works in standard strings: it creates the sample database, requires the
 * application object and reads the list of requests, converting to and from Qt strings at this
 * boundary.
 */
#include <quenmore/stand_in_host.h>

#include "platform/db/embedded.h"
#include "platform/ui/application.h"
#include "shared/state.h"

namespace quenmore {

void createSampleDatabase(const std::string& path)
{
    createEmbeddedSample(QString::fromStdString(path));
}

void openDisplay()
{
    requireApplication();
}

std::vector<ListedRequest> listRequests()
{
    std::vector<ListedRequest> requests;
    for (const Row& row : cnLab().run(procedure("Quenmore_ListRequests"))) {
        const auto text = [&](const char* column) { return row[column].text().toStdString(); };
        requests.push_back({text("RequestNum"), text("PatientName"), text("ExamName"), text("Status")});
    }
    return requests;
}

} // namespace quenmore
