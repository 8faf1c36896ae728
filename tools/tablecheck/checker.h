#pragma once

// Shared helpers of the check passes (internal to the validator).

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/tablecheck/data_set.h"
#include "tools/tablecheck/table_check.h"

namespace korvane::tablecheck {

class Checker {
public:
    Checker(const DataSet& data, const CheckOptions& options, std::vector<Issue>& issues) :
          m_data(data),
          m_options(options),
          m_issues(issues)
    {}

    const DataSet& Data() const { return m_data; }
    const CheckOptions& Options() const { return m_options; }

    void ReportKey(std::string_view table, std::string_view key, std::string_view field, std::string message);
    void Report(std::string_view table, const nlohmann::json& row, std::string_view field, std::string message)
    {
        ReportKey(table, RowKey(row), field, std::move(message));
    }

    // Typed reads; a field of the wrong type reads as empty (the structure pass reports it).
    static std::string Str(const nlohmann::json& row, std::string_view field);
    static std::vector<std::string> Strs(const nlohmann::json& row, std::string_view field);
    static std::int64_t Int(const nlohmann::json& row, std::string_view field);
    static std::vector<std::int64_t> Ints(const nlohmann::json& row, std::string_view field);
    static double Num(const nlohmann::json& row, std::string_view field);
    static std::vector<double> Nums(const nlohmann::json& row, std::string_view field);
    static bool Bool(const nlohmann::json& row, std::string_view field);
    static std::size_t Length(const nlohmann::json& row, std::string_view field);

    // `row[field]` (a text or every text of an array) must be a key of `target`; empty texts are
    // allowed when `allowEmpty`.
    void Ref(std::string_view table, const nlohmann::json& row, std::string_view field, std::string_view target,
             bool allowEmpty = false);
    // The same for one text value already read.
    void RefValue(std::string_view table, const nlohmann::json& row, std::string_view field, const std::string& value,
                  std::string_view target, bool allowEmpty = false);
    // Localisation keys: shorthand for Ref(..., "Localize").
    void Loc(std::string_view table, const nlohmann::json& row, std::string_view field, bool allowEmpty = false)
    {
        Ref(table, row, field, "Localize", allowEmpty);
    }
    // Parallel arrays: every listed field has the length of the first.
    void SameLength(std::string_view table, const nlohmann::json& row, std::initializer_list<std::string_view> fields);

    // Asset addresses: checked against the asset root when one is given (see CheckOptions).
    void Address(std::string_view table, const nlohmann::json& row, std::string_view field);
    void AddressValue(std::string_view table, const nlohmann::json& row, std::string_view field,
                      const std::string& address);

private:
    // The sprite must be listed in the atlas file.
    void AtlasSprite(std::string_view table, const nlohmann::json& row, std::string_view field,
                     const std::filesystem::path& atlas, const std::string& sprite);

    const DataSet& m_data;
    const CheckOptions& m_options;
    std::vector<Issue>& m_issues;
};

// `text` in double quotes, for messages.
std::string Quoted(std::string_view text);

// Number texts as the game reads them (invariant notation, the whole text).
std::optional<std::int64_t> ParseInteger(const std::string& text);
std::optional<double> ParseDecimal(const std::string& text);

// The passes, run in this order by Check.
void CheckStructure(Checker& c);
void CheckDiceTables(Checker& c);
void CheckSkillTables(Checker& c);
void CheckStageTables(Checker& c);
void CheckEconomyTables(Checker& c);
void CheckMissionTables(Checker& c);
void CheckTextTables(Checker& c);
void CheckMessageKeys(Checker& c);
// With an asset root that has a Skill folder: every skill and modifier asset loads and is sound,
// and the table columns that name them (skill levels, monsters, ADD_MODIFIER abilities) name ones
// that load.
void CheckSkillAssets(Checker& c);
// With an asset root that has a Timeline folder: every timeline file loads, and names no member
// that the format or its clips' settings do not know.
void CheckTimelineAssets(Checker& c);
// With an asset root: the battle's sprite and clip addresses have their pictures and sound files,
// and every atlas sheet holds its description's rectangles.
void CheckMediaFiles(Checker& c);
// The address columns the skill-asset pass checks in place of the plain file check.
bool OwnsSkillAssetAddresses(std::string_view table, std::string_view field);

} // namespace korvane::tablecheck
