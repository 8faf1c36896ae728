/*
 * Splits a stage's row key into chain and number, builds its currency rewards from the row and
 * finds the stage that follows. NextStage joins the two key parts again to look up the next row.
 * The setters raise onUpdated, and Load goes through them, so restoring a record notifies
 * listeners too.
 */
#include "game/progression/stages/stage.h"

#include <charconv>

#include "engine/log/log.h"
#include "game/services/media/localize_controller.h"
#include "game/tables/tables.h"

namespace korvane {

Stage::KeyParts Stage::SplitKey(const std::string& key)
{
    KeyParts parts;
    const std::size_t first = key.find(seperator);
    const std::size_t last = key.rfind(seperator);
    if (first != std::string::npos) {
        const char* begin = key.data() + last + 1;
        const char* end = key.data() + key.size();
        const auto [stop, error] = std::from_chars(begin, end, parts.number);
        // The whole last part must be a number: "1_2_7" gives 7, while "1_2_7b" stops at the "b"
        // and "1_2_" has no digits, so both are refused.
        if (begin != end && error == std::errc() && stop == end) {
            const std::size_t second = key.find(seperator, first + 1);
            parts.identifier = key.substr(0, second);
            parts.split = true;
            return parts;
        }
    }
    parts.identifier = key;
    // Reset because a refused key such as "1_2_7b" has already left 7 here.
    parts.number = 0;
    return parts;
}

Stage::Stage(const Vessa::RowStage& row, EChallengeType challengeType) : Row(row), ChallengeType(challengeType)
{
    const KeyParts parts = SplitKey(row.Key);
    if (!parts.split)
        engine::Log::Warning("the stage key \"" + row.Key + "\" has no number after an \"_\"; it is stage 0 of \"" +
                             row.Key + "\"");
    StageNum = parts.number;
    StageIdentifier = parts.identifier;
    for (std::size_t i = 0; i < row.RewardType.size(); ++i) {
        // Types and values pair up by index. A type without a value gets 0, and values beyond the
        // last type are ignored.
        const std::int64_t value = i < row.RewardValue.size() ? row.RewardValue[i] : 0;
        if (auto reward = RewardContainer::Create(EItemType::CURRENCY, row.RewardType[i], value, false))
            Rewards.push_back(std::move(reward));
    }
}

std::string Stage::StageName() const
{
    return LocalizeController::ToLocalize(Row.NameKey) + " " + std::to_string(StageNum);
}

std::shared_ptr<Stage> Stage::NextStage() const
{
    if (Row.StageType == EStageType::FINAL)
        return nullptr;
    // The raw link becomes a shared pointer again; this gives null unless a shared_ptr owns the
    // linked stage.
    if (Next)
        return Next->weak_from_this().lock();
    const Vessa::RowStage* row = Vessa::Tables::Stage().Get(StageIdentifier + seperator + std::to_string(StageNum + 1));
    return row ? std::make_shared<Stage>(*row, ChallengeType) : nullptr;
}

void Stage::SetClear(bool clear)
{
    IsClear = clear;
    onUpdated.Emit(*this);
}

void Stage::SetPending(bool pending)
{
    IsPending = pending;
    onUpdated.Emit(*this);
}

void Stage::SetRewarded(bool rewarded)
{
    IsRewarded = rewarded;
    onUpdated.Emit(*this);
}

bool Stage::TryReceiveReward()
{
    // The rewarded flag set below makes a second claim fail here.
    if (!IsClear || IsRewarded || Rewards.empty())
        return false;
    for (const auto& reward : Rewards)
        reward->Receive(false);
    SetRewarded(true);
    return true;
}

void Stage::Load(const StageData& data)
{
    SetClear(data.IsClear);
    SetPending(data.IsPending);
    SetRewarded(data.IsRewarded);
}

StageData Stage::Save() const { return StageData{Row.Key, IsClear, IsRewarded, IsPending}; }

} // namespace korvane
