#pragma once
// The player's operations on the preference store: records as JSON under a key, and the terms
// agreement flag.

#include <optional>
#include <string>
#include <string_view>

#include "engine/codec/json_record.h"
#include "engine/log/log.h"
#include "engine/prefs/preference_store.h"

namespace korvane {

class GamePlayerPref {
public:
    static constexpr std::string_view kTermsAgreementKey = "terms_agreement";

    // The record stored under key, read over a copy of base by the record mapping (fields the
    // stored JSON lacks keep base's values); nothing when the key is missing or empty. A record
    // that does not read is logged and left in the store untouched.
    template <class T> static std::optional<T> Load(std::string_view key, const T& base = T{})
    {
        const std::string text = engine::Prefs::GetString(key);
        if (text.empty())
            return std::nullopt;
        std::string error;
        T value = base;
        const std::optional<engine::Json> json = engine::codec::ParseJson(text, &error);
        if (!json || !engine::codec::ReadJsonInto(*json, value, &error)) {
            engine::Log::Warning("the stored record \"" + std::string(key) + "\" does not read: " + error);
            return std::nullopt;
        }
        return value;
    }

    // Writes value as JSON (members in field order) under key; nothing for an empty JSON text.
    template <class T> static void Save(std::string_view key, const T& value)
    {
        const std::string text = engine::codec::WriteJson(value);
        if (text.empty())
            return;
        engine::Prefs::SetString(key, text);
    }

    static bool LoadTermsAgreement()
    {
        return engine::Prefs::HasKey(kTermsAgreementKey) && engine::Prefs::GetInt(kTermsAgreementKey) == 1;
    }
    static void SaveTermAgreement(int agreement) { engine::Prefs::SetInt(kTermsAgreementKey, agreement); }
};

} // namespace korvane
