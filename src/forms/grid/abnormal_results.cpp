/*
 * Compares a numeric result with limits read from the text of its normal value and words what is
 * suspect. A result that is not a number gives no findings.
 */
#include "forms/grid/abnormal_results.h"

#include "platform/text/numbers.h"

namespace quenmore {
namespace {

struct Limits {
    std::optional<double> lower, upper;
};

// For "4-10" the limits are 4 and 10, so 15 passes, 16 is too high, 2 passes and 1.9 is too low.
// If either side is not a number, neither limit counts. The string is taken by value because
// remove() changes it.
Limits limitsOf(QString normalValue)
{
    if (normalValue.contains('-')) {
        const QStringList pieces = normalValue.split('-');
        const Limits range{parseNumber(pieces[0]), parseNumber(pieces[1])};
        return range.lower && range.upper ? range : Limits();
    }
    if (normalValue.contains('<'))
        return {.upper = parseNumber(normalValue.remove('<'))};
    if (normalValue.contains('>'))
        return {.lower = parseNumber(normalValue.remove('>'))};
    return {};
}

/// In decimal, so that 1.5 times 0.7 is not a little less than 1.05.
double times(double factor, double limit)
{
    return decimalValue(factor * limit);
}

} // namespace

QStringList abnormalFindings(const QString& exam, const QString& result, const QString& normalValue)
{
    const auto value = parseNumber(result);
    if (!value)
        return {};
    // Returns before the limits are read, so this is then the only finding.
    if (*value >= 1000)
        return {exam + " - The result is an IMPOSSIBLE entry based on the Reference Value."};

    QStringList findings;
    const auto [lower, upper] = limitsOf(normalValue);
    if (upper && *value > times(1.5, *upper))
        findings << exam + " - The result is way HIGHER than the Normal Value.";
    if (lower && *value < times(0.5, *lower))
        findings << exam + " - The result is way LOWER than the Normal Value.";
    return findings;
}

} // namespace quenmore
