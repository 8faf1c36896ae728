#pragma once
// GamePlayerPref's records stored under a key, by the record mapping: for the files that load or
// save such a record.

#include <optional>
#include <string>
#include <string_view>

#include "engine/codec/json_record.h"
#include "engine/log/log.h"
#include "game/player/records/game_player_pref.h"

namespace korvane {

template <class T> std::optional<T> GamePlayerPref::Load(std::string_view key, const T& base)
{
    const std::string text = engine::Prefs::GetString(key);
    if (text.empty())
        return std::nullopt;
    std::string error;
    T value = base;
    if (!engine::codec::ReadJsonTextInto(text, value, &error)) {
        engine::Log::Warning("the stored record \"" + std::string(key) + "\" does not read: " + error);
        return std::nullopt;
    }
    return value;
}

template <class T> void GamePlayerPref::Save(std::string_view key, const T& value)
{
    const std::string text = engine::codec::WriteJson(value);
    if (text.empty())
        return;
    engine::Prefs::SetString(key, text);
}

} // namespace korvane
