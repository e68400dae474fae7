#include "FleetResults.h"

namespace kest::cli {

const TargetResult& ResultOf(const QString& word)
{
    const TargetResult* result = ResultNamed(word.toStdString());
    return result ? *result : *ResultNamed("failed");
}

bool Succeeded(const QString& word)
{
    const TargetResult* result = ResultNamed(word.toStdString());
    return result && result->status == Done;
}

int AggregateStatus(const std::vector<Target>& targets)
{
    const TargetResult* worst = nullptr;
    for (const Target& t : targets) {
        const TargetResult& r = ResultOf(t.result);
        if (!worst || &r < worst)
            worst = &r;
    }
    return worst ? int(worst->status) : int(Done);
}

} // namespace kest::cli
