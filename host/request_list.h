#pragma once

#include <quenmore/quenmore.h>

#include <optional>

/// Lists the database's requests and opens each one that is picked, until the list is closed. Unless a
/// position is given, the entry window opens under the line that names the patient and the exam.
void pickRequests(quenmore::clsResultEntry& entry, std::optional<std::int16_t> top,
                  std::optional<double> left);
