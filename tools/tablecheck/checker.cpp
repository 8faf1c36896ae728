/*
 * Checks table rows and gathers the findings as a list of issues. CheckDirectory loads the rows
 * and calls Check, which runs the passes one after another through a single Checker; its report
 * methods append to one shared list that Check then sorts and frees of repeats. CheckStructure,
 * the first pass, tests fields, types, keys and addresses. The typed reads give an empty value for
 * a field that is missing or of the wrong type, so later passes can go on over faulty rows.
 */
#include "tools/tablecheck/checker.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "tools/tablecheck/schema.h"

namespace korvane::tablecheck {

namespace {

// Null means the field is missing or the row is no object; a field holding JSON null gives a
// pointer to that null. The pointer leads into row and lasts as long as the row is unchanged.
const nlohmann::json* FieldOf(const nlohmann::json& row, std::string_view field)
{
    if (!row.is_object())
        return nullptr;
    auto it = row.find(field);
    return it == row.end() ? nullptr : &*it;
}

std::string TypeName(const FieldSpec& field)
{
    std::string name;
    switch (field.type) {
    case EFieldType::STRING:
        name = "text";
        break;
    case EFieldType::INT:
        name = "32-bit integer";
        break;
    case EFieldType::LONG:
        name = "64-bit integer";
        break;
    case EFieldType::FLOAT:
    case EFieldType::DOUBLE:
        name = "number";
        break;
    case EFieldType::BOOL:
        name = "true or false";
        break;
    case EFieldType::ENUM:
        name = field.enumName + " member name";
        break;
    }
    return field.isArray ? "an array of " + name : name;
}

// Whether one scalar value fits the field's element type; `why` gets the reason when not.
bool ScalarFits(const FieldSpec& field, const nlohmann::json& value, std::string& why)
{
    switch (field.type) {
    case EFieldType::STRING:
        return value.is_string();
    case EFieldType::BOOL:
        return value.is_boolean();
    case EFieldType::FLOAT:
    case EFieldType::DOUBLE:
        // Whole numbers fit too, so 3 need not be written as 3.0.
        return value.is_number();
    case EFieldType::INT:
    case EFieldType::LONG: {
        // Goes by how the number is written: 3 passes, 3.0 does not.
        if (!value.is_number_integer())
            return false;
        if (field.type == EFieldType::INT) {
            const auto v = value.is_number_unsigned() ? static_cast<std::int64_t>(value.get<std::uint64_t>())
                                                      : value.get<std::int64_t>();
            // 2147483647 passes and 2147483648 does not. The value is read as 64 bits first, since
            // a 32-bit read would cut it before the test.
            if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) {
                why = "out of the 32-bit range";
                return false;
            }
        }
        return true;
    }
    case EFieldType::ENUM: {
        if (!value.is_string())
            return false;
        const EnumSpec* enumDef = FindEnum(field.enumName);
        // Without a known member list there is nothing to compare with, so any text passes.
        if (!enumDef)
            return true;
        // A flag set may join member names with "|" ("SPREAD|BOUNCE").
        const std::string text = value.get<std::string>();
        const bool isFlags = field.enumName == "ESkillAttributeTag";
        std::size_t start = 0;
        // For "SPREAD|BOUNCE" the first turn finds the bar at 6 and tests SPREAD; the second
        // starts at 7, finds no bar and tests BOUNCE. A closing bar leaves an empty last member,
        // which is looked up like the others. In other enums a bar counts as part of the name.
        while (true) {
            const std::size_t bar = isFlags ? text.find('|', start) : std::string::npos;
            const std::string member = text.substr(start, bar == std::string::npos ? std::string::npos : bar - start);
            if (!enumDef->Value(member)) {
                why = Quoted(text) + " is not a member of " + field.enumName;
                return false;
            }
            if (bar == std::string::npos)
                return true;
            start = bar + 1;
        }
    }
    }
    return false;
}

// Compares both ways: the table's fields against the row, then the row's names against the table.
// A misspelt field therefore gives two findings, one missing and one unknown.
void CheckRowFields(Checker& c, const TableSpec& table, const nlohmann::json& row)
{
    for (const FieldSpec& field : table.fields) {
        const nlohmann::json* value = FieldOf(row, field.name);
        if (!value) {
            c.Report(table.name, row, field.name, "missing field (every field is required)");
            continue;
        }
        std::string why;
        bool fits = true;
        if (field.isArray) {
            if (!value->is_array()) {
                fits = false;
            } else {
                // The first bad element settles it, so a field gives at most one finding here. An
                // empty array fits.
                for (const auto& element : *value) {
                    if (!ScalarFits(field, element, why)) {
                        fits = false;
                        break;
                    }
                }
            }
        } else {
            fits = ScalarFits(field, *value, why);
        }
        if (!fits)
            c.Report(table.name, row, field.name, why.empty() ? "expected " + TypeName(field) : why);
    }
    for (const auto& [name, value] : row.items()) {
        if (!table.Field(name))
            c.Report(table.name, row, name, "unknown field (not in the row class)");
    }
}

} // namespace

void Checker::ReportKey(std::string_view table, std::string_view key, std::string_view field, std::string message)
{
    m_issues.push_back({std::string(table), std::string(key), std::string(field), std::move(message)});
}

std::string Checker::Str(const nlohmann::json& row, std::string_view field)
{
    const nlohmann::json* v = FieldOf(row, field);
    return v && v->is_string() ? v->get<std::string>() : std::string();
}

// A non-text element becomes an empty text instead of being left out, so positions hold: ["a", 3,
// "c"] gives "a", "", "c", still in step with parallel arrays.
std::vector<std::string> Checker::Strs(const nlohmann::json& row, std::string_view field)
{
    std::vector<std::string> out;
    const nlohmann::json* v = FieldOf(row, field);
    if (!v || !v->is_array())
        return out;
    for (const auto& e : *v)
        out.push_back(e.is_string() ? e.get<std::string>() : std::string());
    return out;
}

// A missing field, a text and 2.0 all read as 0, so a 0 from here does not prove that the row
// holds one.
std::int64_t Checker::Int(const nlohmann::json& row, std::string_view field)
{
    const nlohmann::json* v = FieldOf(row, field);
    return v && v->is_number_integer() ? v->get<std::int64_t>() : 0;
}

std::vector<std::int64_t> Checker::Ints(const nlohmann::json& row, std::string_view field)
{
    std::vector<std::int64_t> out;
    const nlohmann::json* v = FieldOf(row, field);
    if (!v || !v->is_array())
        return out;
    for (const auto& e : *v)
        out.push_back(e.is_number_integer() ? e.get<std::int64_t>() : 0);
    return out;
}

// Unlike Int, takes both spellings: 2 and 2.0 each read as 2.
double Checker::Num(const nlohmann::json& row, std::string_view field)
{
    const nlohmann::json* v = FieldOf(row, field);
    return v && v->is_number() ? v->get<double>() : 0.0;
}

std::vector<double> Checker::Nums(const nlohmann::json& row, std::string_view field)
{
    std::vector<double> out;
    const nlohmann::json* v = FieldOf(row, field);
    if (!v || !v->is_array())
        return out;
    for (const auto& e : *v)
        out.push_back(e.is_number() ? e.get<double>() : 0.0);
    return out;
}

bool Checker::Bool(const nlohmann::json& row, std::string_view field)
{
    const nlohmann::json* v = FieldOf(row, field);
    return v && v->is_boolean() && v->get<bool>();
}

// Counts elements of whatever type, which matches the size that Strs, Ints and Nums return.
std::size_t Checker::Length(const nlohmann::json& row, std::string_view field)
{
    const nlohmann::json* v = FieldOf(row, field);
    return v && v->is_array() ? v->size() : 0;
}

void Checker::RefValue(std::string_view table, const nlohmann::json& row, std::string_view field,
                       const std::string& value, std::string_view target, bool allowEmpty)
{
    if (value.empty()) {
        if (!allowEmpty)
            Report(table, row, field, "empty, but it must name a " + std::string(target) + " row");
        return;
    }
    if (!m_data.Has(target, value))
        Report(table, row, field, Quoted(value) + " is not a key of " + std::string(target));
}

// Elements that are no text are passed over, as the structure pass reports them. An empty array
// yields no finding, even when allowEmpty is false.
void Checker::Ref(std::string_view table, const nlohmann::json& row, std::string_view field, std::string_view target,
                  bool allowEmpty)
{
    const nlohmann::json* v = FieldOf(row, field);
    if (!v)
        return;
    if (v->is_array()) {
        for (const auto& e : *v) {
            if (e.is_string())
                RefValue(table, row, field, e.get<std::string>(), target, allowEmpty);
        }
    } else if (v->is_string()) {
        RefValue(table, row, field, v->get<std::string>(), target, allowEmpty);
    }
}

// Each field is compared with the first alone: lengths 3, 2, 3 give one finding, on the second. A
// missing field counts as length 0.
void Checker::SameLength(std::string_view table, const nlohmann::json& row,
                         std::initializer_list<std::string_view> fields)
{
    if (fields.size() < 2)
        return;
    const std::string_view first = *fields.begin();
    const std::size_t expected = Length(row, first);
    for (auto it = fields.begin() + 1; it != fields.end(); ++it) {
        const std::size_t got = Length(row, *it);
        if (got != expected) {
            Report(table, row, *it,
                   "has " + std::to_string(got) + " entries but " + std::string(first) + " has " +
                       std::to_string(expected) + " (the arrays are parallel)");
        }
    }
}

void Checker::AddressValue(std::string_view table, const nlohmann::json& row, std::string_view field,
                           const std::string& address)
{
    if (m_options.assetRoot.empty() || address.empty())
        return;
    std::string lower = address;
    // Taking each byte as unsigned char matters: tolower is undefined for negative char values,
    // which bytes outside ASCII can have.
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return std::tolower(ch); });
    if (lower == "none")
        return;
    // A sprite inside an atlas is the atlas address followed by the sprite name in square brackets.
    const auto bracket = address.find('[');
    // With "UI/Icons[coin]" the path is "UI/Icons" and the folder tested is "UI"; the sprite name
    // is the 13 - 8 - 1 = 4 characters between the brackets. Without a bracket the path is the
    // whole address. An address with no slash is not checked.
    std::string path = address.substr(0, bracket);
    const auto slash = path.rfind('/');
    if (slash == std::string::npos)
        return;
    namespace fs = std::filesystem;
    const fs::path root(m_options.assetRoot);
    if (!fs::is_directory(root / path.substr(0, slash)))
        return; // the asset's folder does not exist yet
    if (bracket != std::string::npos) {
        // An atlas is the folder of its sprites: checked once it exists.
        if (fs::exists(root / path))
            AtlasSprite(table, row, field, root / path, address.substr(bracket + 1, address.rfind(']') - bracket - 1));
        return;
    }
    // An audio clip may be there as its descriptor alone ("<address>.json"), as the asset store reads it.
    if (!fs::exists(root / path) && !fs::exists(root / (path + ".json")))
        Report(table, row, field, "no asset at the address \"" + address + "\"");
}

void Checker::AtlasSprite(std::string_view table, const nlohmann::json& row, std::string_view field,
                          const std::filesystem::path& atlas, const std::string& sprite)
{
    std::ifstream in(atlas, std::ios::binary);
    // Parsing with exceptions off gives a discarded value for bad JSON or a file that did not
    // open, so both end in the message below.
    const nlohmann::json json = nlohmann::json::parse(in, nullptr, false);
    // contains must come before the lookup, since [] on a const object needs the key to be there.
    if (json.is_discarded() || !json.is_object() || !json.contains("sprites") || !json["sprites"].is_array()) {
        Report(table, row, field, "the atlas \"" + atlas.filename().string() + "\" has no \"sprites\" list");
        return;
    }
    for (const auto& entry : json["sprites"]) {
        if (entry.is_object() && entry.value("name", std::string()) == sprite)
            return;
    }
    Report(table, row, field, "no sprite \"" + sprite + "\" in the atlas \"" + atlas.filename().string() + "\"");
}

void Checker::Address(std::string_view table, const nlohmann::json& row, std::string_view field)
{
    const nlohmann::json* v = FieldOf(row, field);
    if (!v)
        return;
    if (v->is_string()) {
        AddressValue(table, row, field, v->get<std::string>());
    } else if (v->is_array()) {
        for (const auto& e : *v) {
            if (e.is_string())
                AddressValue(table, row, field, e.get<std::string>());
        }
    }
}

std::string Quoted(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + 2);
    out.push_back('"');
    out.append(text);
    out.push_back('"');
    return out;
}

// from_chars takes a minus but no plus, so one leading plus is stepped over: "+5" gives 5. Blanks,
// trailing characters, an empty text, a lone plus and values beyond 64 bits give no value.
std::optional<std::int64_t> ParseInteger(const std::string& text)
{
    std::int64_t value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+')
        ++begin;
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end || begin == end)
        return std::nullopt;
    return value;
}

// No plus is stepped over here, so "+1.5" gives no value, while "1e3" gives 1000. from_chars also
// accepts "inf" and "nan", which the finite test drops.
std::optional<double> ParseDecimal(const std::string& text)
{
    double value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    auto [ptr, ec] = std::from_chars(begin, end, value);
    if (ec != std::errc() || ptr != end || begin == end || !std::isfinite(value))
        return std::nullopt;
    return value;
}

void CheckStructure(Checker& c)
{
    for (const TableSpec& table : Tables()) {
        std::set<std::string> seen;
        const FieldSpec& keyField = table.fields.front();
        for (const auto& row : c.Data().Rows(table.name)) {
            if (!row.is_object()) {
                c.ReportKey(table.name, "?", "-", "a row must be a JSON object");
                continue;
            }
            CheckRowFields(c, table, row);
            auto key = row.find("Key");
            if (key == row.end() || !key->is_string())
                continue;
            const std::string text = key->get<std::string>();
            if (text.empty() && keyField.type == EFieldType::STRING)
                c.Report(table.name, row, "Key", "empty key");
            if (!seen.insert(text).second)
                c.Report(table.name, row, "Key", "duplicate key (the load would fail)");
        }
        // Every field ending in Addr holds asset addresses.
        for (const FieldSpec& field : table.fields) {
            const bool isAddress =
                field.name.size() >= 4 && (field.name.ends_with("Addr") || field.name.ends_with("Addrs"));
            // The skill-asset pass checks the columns it owns, so testing them here as well could
            // report one fault twice.
            if (!isAddress || OwnsSkillAssetAddresses(table.name, field.name))
                continue;
            for (const auto& row : c.Data().Rows(table.name))
                c.Address(table.name, row, field.name);
        }
    }
}

std::vector<Issue> Check(const DataSet& data, const CheckOptions& options)
{
    std::vector<Issue> issues;
    // c appends to issues by reference, so the list is ordered and thinned out after the last
    // pass.
    Checker c(data, options, issues);
    CheckStructure(c);
    CheckDiceTables(c);
    CheckSkillTables(c);
    CheckSkillAssets(c);
    CheckTimelineAssets(c);
    CheckMediaFiles(c);
    CheckStageTables(c);
    CheckEconomyTables(c);
    CheckMissionTables(c);
    CheckTextTables(c);
    CheckMessageKeys(c);
    // Group by table in load order so each table's findings read together.
    std::vector<std::string> order;
    for (const TableSpec& t : Tables())
        order.push_back(t.name);
    // A table name that is not in the list gets the highest rank, so its findings come last.
    auto rank = [&](const Issue& issue) { return std::find(order.begin(), order.end(), issue.table) - order.begin(); };
    // Must be stable: within one table the findings stay in the order the passes made them.
    std::stable_sort(issues.begin(), issues.end(), [&](const Issue& a, const Issue& b) { return rank(a) < rank(b); });
    // A broken chain is met from every row that leads into it; report each finding once.
    std::set<std::string> seen;
    std::vector<Issue> unique;
    for (Issue& issue : issues) {
        // Compares the whole text and keeps the first of each; repeats need not be neighbours.
        // Text is taken before the issue is moved from.
        if (seen.insert(issue.Text()).second)
            unique.push_back(std::move(issue));
    }
    return unique;
}

// Load findings come first and do not stop the checks, which run on whatever loaded. Sorting and
// the removal of repeats cover Check's own findings alone.
std::vector<Issue> CheckDirectory(const std::string& dir, const CheckOptions& options)
{
    std::vector<Issue> issues;
    DataSet data = DataSet::Load(dir, issues);
    std::vector<Issue> more = Check(data, options);
    issues.insert(issues.end(), more.begin(), more.end());
    return issues;
}

} // namespace korvane::tablecheck
