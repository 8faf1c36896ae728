#pragma once
// The progress of a chain of stages played in order (a boss challenge, a grade challenge): the
// stages before the progress are clear and the one at it is the one to play. Each chain marks its
// playable stage and clears itself its own way; the walk between is this one.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <vector>

namespace korvane {

// Sets progress to `to` brought within 0 … the stage count. Short of the count, the stages before
// it are marked clear, the others not, markPlayable is given the stage at it, and the answer is
// false. At the count (every stage played) no stage is touched and the answer is true: the chain
// then marks itself all clear.
template <class TStage, class MarkPlayable>
bool MoveChainProgress(const std::vector<std::shared_ptr<TStage>>& stages, int& progress, int to,
                       MarkPlayable&& markPlayable)
{
    const int count = static_cast<int>(stages.size());
    progress = std::clamp(to, 0, count);
    if (progress == count)
        return true;
    for (int i = 0; i < count; ++i)
        stages[static_cast<std::size_t>(i)]->SetClear(i < progress);
    markPlayable(*stages[static_cast<std::size_t>(progress)]);
    return false;
}

} // namespace korvane
