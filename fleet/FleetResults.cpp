/*
 * Judges result words by their exit codes, for one target or a whole run.
 */
#include "FleetResults.h"

#include <algorithm>

namespace kest::fleet {
namespace {

std::size_t Rank(ExitCode code)
{
    // An earlier place is worse; a code not listed ranks behind every listed one.
    return std::size_t(std::find(FleetStatusOrder.begin(), FleetStatusOrder.end(), code) -
                       FleetStatusOrder.begin());
}

} // namespace

bool Succeeded(const QString& word)
{
    return CodeOf(word.toStdString()) == Done;
}

int AggregateStatus(const std::vector<Target>& targets)
{
    // No targets at all give Done.
    ExitCode worst = Done;
    for (const Target& t : targets) {
        const ExitCode code = CodeOf(t.result.toStdString());
        if (Rank(code) < Rank(worst))
            worst = code;
    }
    return int(worst);
}

} // namespace kest::fleet
