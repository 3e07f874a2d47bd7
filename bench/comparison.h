#pragma once

#include <QString>

#include <chrono>
#include <functional>

namespace quenmore {

using Clock = std::chrono::steady_clock;

inline double millisecondsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct Medians {
    double figure;
    double floor;
    QString floorIs = {}; ///< what the floor stands for, where the name alone does not tell
};

/// Takes the two measurements in turn, so that whatever else the machine is doing weighs on both alike. A
/// first round warms the caches and is not counted.
Medians interleaved(int rounds, const std::function<double()>& figure, const std::function<double()>& floor);

/// Registers a figure that may be at most `limit` times its floor.
void compare(const QString& name, double limit, const char* unit, std::function<Medians()> measure);

/// Runs those whose name matches a regular expression, and prints a line for each. True if there were some,
/// and all kept their limits.
bool runComparisons(const std::string& filter);

} // namespace quenmore
