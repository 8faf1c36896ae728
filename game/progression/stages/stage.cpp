#include "game/progression/stages/stage.h"

#include <charconv>

#include "engine/log/log.h"
#include "game/tables/rows/row_stage.h"
#include "game/tables/tables.h"

namespace korvane {

Stage::Stage(const Vessa::RowStage& row, EChallengeType challengeType) : Row(row), ChallengeType(challengeType)
{
    const KeyParts parts = SplitKey(row.Key);
    if (!parts.split)
        engine::Log::Warning("Stage key without a stage number: " + row.Key);
    StageIdentifier = parts.identifier;
    StageNum = parts.number;
}

Stage::KeyParts Stage::SplitKey(const std::string& key)
{
    KeyParts parts;
    parts.identifier = key;
    const auto cut = key.rfind(seperator);
    if (cut == std::string::npos || cut + 1 >= key.size())
        return parts;
    const char* first = key.data() + cut + 1;
    const char* last = key.data() + key.size();
    int number = 0;
    const auto [end, error] = std::from_chars(first, last, number);
    if (error != std::errc() || end != last)
        return parts;
    parts.identifier = key.substr(0, cut);
    parts.number = number;
    parts.split = true;
    return parts;
}

std::shared_ptr<Stage> Stage::NextStage() const
{
    if (Row.StageType == EStageType::FINAL)
        return nullptr;
    if (Next)
        return Next->shared_from_this();
    const std::string key = StageIdentifier + seperator + std::to_string(StageNum + 1);
    const Vessa::RowStage* next = Vessa::Tables::Stage().Get(key);
    if (!next)
        return nullptr;
    return std::make_shared<Stage>(*next, ChallengeType);
}

void Stage::SetClear(bool clear)
{
    IsClear = clear;
    onUpdated.Emit(*this);
}

} // namespace korvane
