/*
 * Keeps the installed lookup in a function-local static and runs it afresh for every request,
 * holding no view between calls.
 */
#include "game/battle/stage/stage_view.h"

#include <utility>

namespace korvane {

namespace {
std::function<IStageView*()>& Lookup()
{
    static std::function<IStageView*()> lookup;
    return lookup;
}
} // namespace

IStageView* CurrentStageView() { return Lookup() ? Lookup()() : nullptr; }

void SetStageViewLookup(std::function<IStageView*()> lookup) { Lookup() = std::move(lookup); }

} // namespace korvane
