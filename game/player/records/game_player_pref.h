#pragma once
// The player's operations on the preference store: saved records as JSON under their table
// names, other records (the game settings) under a key, the copy kept of a record that does not
// read, and the terms agreement flag.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/prefs/preference_store.h"
#include "game/player/records/i_json_serializable.h"

namespace korvane {

class GamePlayerPref {
public:
    static constexpr std::string_view kTermsAgreementKey = "terms_agreement";

    // Writes the system's record (built now) under its table name; nothing for a null system or an
    // empty text. False when the store refused the text (logged by the store).
    static bool Save(const IJsonSerializable<>* system);
    // The text stored under key; empty when there is none.
    static std::string LoadText(std::string_view key) { return engine::Prefs::GetString(key); }
    // Keeps text byte for byte in "<table>.unreadable-<UTC time>.json" beside the store file (an
    // earlier copy is never replaced), and returns where; nothing for a store without a file or
    // when the copy cannot be written (logged).
    static std::optional<std::filesystem::path> KeepUnreadable(std::string_view table, std::string_view text);

    // The record stored under key, read over a copy of base by the record mapping (fields the
    // stored JSON lacks keep base's values); nothing when the key is missing or empty. A record
    // that does not read is logged, left in the store untouched and reads as missing (the game
    // settings keep this; the saved systems load through LoadText and stop on such a record).
    // Defined in game_player_pref_record.h, which the files that call it include.
    template <class T> static std::optional<T> Load(std::string_view key, const T& base = T{});

    // Writes value as JSON (members in field order) under key; nothing for an empty JSON text.
    // Defined in game_player_pref_record.h.
    template <class T> static void Save(std::string_view key, const T& value);

    static bool LoadTermsAgreement()
    {
        return engine::Prefs::HasKey(kTermsAgreementKey) && engine::Prefs::GetInt(kTermsAgreementKey) == 1;
    }
    static void SaveTermAgreement(int agreement) { engine::Prefs::SetInt(kTermsAgreementKey, agreement); }
};

} // namespace korvane
