/*
 * Turns JSON table sources into scrambled binary table files. Run reads the command line and the
 * table key, then passes each source to CompileSource, which finds the table by file name, calls
 * CompileTable and writes the result. CompileTable works in memory alone: it parses the text,
 * writes each row through the row class's descriptors, has the table verify the plain bytes and
 * scrambles them last. Problems travel upwards as message texts, and CompileSource prints them.
 */
#include "tools/tablec/table_compiler.h"

#include "game/tables/loader/byte_source.h"
#include "game/tables/loader/table_resources.h"
#include "game/tables/serialization/json_bridge.h"
#include "game/tables/serialization/security_helper.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>
#include <ostream>
#include <system_error>

namespace korvane::tablec {

namespace {

using nlohmann::json;

// Tested between rows, and one row can add a key message and a value message, so a list may end at
// 51.
constexpr std::size_t kMaxErrors = 50;

std::string Location(std::string_view file, std::size_t row, std::string_view field)
{
    std::string text(file);
    text += ':';
    text += std::to_string(row);
    if (!field.empty()) {
        text += ':';
        text.append(field);
    }
    return text;
}

// The key field: the one named "Key", else field id 0.
const Kavro::FieldInfo* KeyField(const Kavro::ClassInfo& info)
{
    const Kavro::FieldInfo* key = info.FindByName("Key");
    // May be null when the class has neither; CompileTable then skips the key checks.
    return key != nullptr ? key : info.FindById(0);
}

void CheckKey(const json& row, const Kavro::FieldInfo& keyField, std::size_t index, std::string_view file,
              std::map<std::string, std::size_t>& seen, std::vector<std::string>& errors)
{
    const auto found = row.find(keyField.name);
    if (found == row.end()) {
        return; // reported as a missing field
    }
    if (found->is_null() || (found->is_string() && found->get_ref<const std::string&>().empty())) {
        errors.push_back(Location(file, index, keyField.name) + ": missing key");
        return;
    }
    // The JSON text keeps the quotes, so the text "1" and the number 1 count as different keys.
    const std::string text = found->dump();
    // emplace leaves an existing entry alone: with one key at rows 2, 5 and 9, both later rows
    // name row 2 as the first.
    const auto [first, added] = seen.emplace(text, index);
    if (!added) {
        errors.push_back(Location(file, index, keyField.name) + ": duplicate key " + text + " (first at row " +
                         std::to_string(first->second) + ")");
    }
}

} // namespace

CompileResult CompileTable(const Pellam::Table::ITable& table, std::string_view sourceText, std::string_view sourceName,
                           std::string_view tableKey)
{
    CompileResult result;
    const std::string file(sourceName);
    json rows;
    try {
        rows = json::parse(sourceText);
    } catch (const json::parse_error& e) {
        result.errors.push_back(file + ": invalid JSON: " + e.what());
        return result;
    }
    if (!rows.is_array()) {
        result.errors.push_back(file + ": expected an array of row objects");
        return result;
    }
    // The count is stored in 16 bits; without this test 65536 rows would be written as 0.
    if (rows.size() > UINT16_MAX) {
        result.errors.push_back(file + ": " + std::to_string(rows.size()) + " rows; a table holds at most 65535");
        return result;
    }
    const Kavro::ClassInfo& rowClass = table.RowClass();
    if (!rowClass.DeclarationError().empty()) {
        result.errors.push_back(file + ": " + rowClass.DeclarationError());
        return result;
    }
    const Kavro::FieldInfo* keyField = KeyField(rowClass);

    Kavro::Serialization::Byte::ByteWriter w;
    // File layout: a zero byte for a list that is present, the row count, then one length-prefixed
    // blob per row. The reader takes any other first byte as a null list.
    w.WriteByte(0);
    w.WriteUInt16(static_cast<std::uint16_t>(rows.size()));
    std::map<std::string, std::size_t> seenKeys;
    for (std::size_t i = 0; i < rows.size() && result.errors.size() < kMaxErrors; ++i) {
        const json& row = rows[i];
        if (!row.is_object()) {
            result.errors.push_back(Location(file, i, "") + ": expected a row object");
            continue;
        }
        if (keyField != nullptr) {
            CheckKey(row, *keyField, i, file, seenKeys, result.errors);
        }
        Kavro::Json::JsonError error;
        // The blob is closed even when WriteValue fails, so the next row starts after a finished
        // one and a single run can report faults in several rows.
        const std::size_t mark = w.BeginBlob();
        if (!Kavro::Json::WriteValue(table.RowType(), row, w, error)) {
            result.errors.push_back(Location(file, i, error.path) + ": " + error.message);
        }
        w.EndBlob(mark);
    }
    if (!result.errors.empty()) {
        return result;
    }
    if (!w.Ok()) {
        result.errors.push_back(file + ": " + w.Error());
        return result;
    }
    std::vector<std::uint8_t> bytes = w.TakeBytes();
    std::vector<std::string> warnings;
    // Verify needs the plain bytes, so it must run before Encrypt, which scrambles the same buffer
    // in place.
    const Pellam::Table::LoadStatus check = table.Verify(bytes, warnings);
    if (!check) {
        result.errors.push_back(file + ": the compiled table does not load: " + check.error);
        return result;
    }
    if (!Kavro::Serialization::Security::SecurityHelper::Encrypt(bytes, tableKey)) {
        result.errors.push_back(file + ": cannot scramble the table (empty table key)");
        return result;
    }
    result.fileBytes = std::move(bytes);
    return result;
}

namespace {

// Writes beside the target and renames at the end, so a failed write does not touch the target
// itself.
bool WriteFileWhole(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes, std::string& error)
{
    std::error_code ec;
    std::filesystem::create_directories(path.parent_path(), ec);
    const std::filesystem::path temporary = path.string() + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        // Buffered bytes may fail only when they are written out, so they are flushed before the
        // stream state is tested. That state also covers a failed open.
        out.flush();
        if (!out) {
            error = "cannot write " + temporary.string();
            std::filesystem::remove(temporary, ec);
            return false;
        }
    }
    // The inner block has closed the stream by now; some platforms refuse to rename an open file.
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        error = "cannot replace " + path.string() + ": " + ec.message();
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

bool CompileSource(const std::filesystem::path& source, const std::filesystem::path& outFolder, const std::string& key,
                   const TableLookup& lookup, std::ostream& errors)
{
    // The file name links source, table and output: Item.json looks up Item and writes
    // Table/TableItem.bytes.
    const std::string name = source.stem().string();
    const std::filesystem::path output = outFolder / "Table" / ("Table" + name + ".bytes");
    const auto fail = [&](const std::vector<std::string>& messages) {
        for (const std::string& message : messages) {
            errors << message << '\n';
        }
        std::error_code ec;
        std::filesystem::remove(output, ec);
        return false;
    };
    const Pellam::Table::ITable* table = lookup(name);
    if (table == nullptr) {
        return fail({source.string() + ": no registered table is named " + name});
    }
    Pellam::Table::ByteSourceResult text = Pellam::Table::ReadWholeFile(source);
    if (!text.bytes) {
        return fail({source.string() + ": " + text.error});
    }
    const std::string_view sourceText(reinterpret_cast<const char*>(text.bytes->data()), text.bytes->size());
    CompileResult result = CompileTable(*table, sourceText, source.string(), key);
    if (!result.Ok()) {
        return fail(result.errors);
    }
    std::string error;
    if (!WriteFileWhole(output, result.fileBytes, error)) {
        return fail({source.string() + ": " + error});
    }
    return true;
}

} // namespace

int Run(const std::vector<std::string>& args, const TableLookup& lookup, std::ostream& errors)
{
    std::filesystem::path setting;
    std::filesystem::path outFolder;
    std::vector<std::filesystem::path> sources;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // An option given last has no value and falls to the next branch, so a closing --out is
        // reported as unknown. A repeated option keeps its last value.
        if ((args[i] == "--setting" || args[i] == "--out") && i + 1 < args.size()) {
            (args[i] == "--setting" ? setting : outFolder) = args[i + 1];
            ++i;
        } else if (!args[i].empty() && args[i][0] == '-') {
            errors << "tablec: unknown option " << args[i] << '\n';
            return 2;
        } else {
            sources.emplace_back(args[i]);
        }
    }
    if (setting.empty() || outFolder.empty() || sources.empty()) {
        errors << "usage: tablec --setting <table_setting.asset> --out <content folder> <source.json>...\n";
        return 2;
    }
    // All sources need the key, so a bad setting file ends the run before an output is written or
    // removed.
    Pellam::Table::ByteSourceResult settingText = Pellam::Table::ReadWholeFile(setting);
    std::string key;
    if (!settingText.bytes) {
        errors << setting.string() << ": " << settingText.error << '\n';
        return 1;
    }
    if (const auto status = Pellam::Table::ParseTableSetting(*settingText.bytes, key); !status) {
        errors << setting.string() << ": " << status.error << '\n';
        return 1;
    }
    bool ok = true;
    for (const std::filesystem::path& source : sources) {
        // CompileSource stands left of && so it still runs after an earlier failure; the other way
        // round, the first bad source would hide the faults of the rest.
        ok = CompileSource(source, outFolder, key, lookup, errors) && ok;
    }
    return ok ? 0 : 1;
}

} // namespace korvane::tablec
