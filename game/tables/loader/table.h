// The generic keyed table: rows in file order, indexed by key.
//
// A load reads into a new set of rows and replaces the current one only when the whole file read
// and indexed; on any error the table keeps what it had. Rows of a replaced load stay alive for
// the life of the process (whoever holds a row may keep it), and reloading unchanged bytes is a
// no-op, so the usual reload at every stage start costs nothing.
#pragma once

#include "game/tables/loader/i_table.h"
#include "game/tables/loader/row.h"
#include "game/tables/loader/table_resources.h"
#include "game/tables/serialization/serializer.h"

#include <algorithm>
#include <concepts>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <vector>

namespace Pellam::Table {

namespace Detail {

struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
};

template <class TKey> struct KeyTraits {
    using Lookup = TKey;
    static bool IsMissing(const TKey&) { return false; }
    static std::string Describe(const TKey& key)
    {
        if constexpr (std::is_enum_v<TKey>) {
            const std::string_view name = Kavro::EnumName(key);
            return name.empty() ? std::to_string(static_cast<std::int64_t>(key)) : std::string(name);
        } else {
            return std::to_string(key);
        }
    }
};

template <> struct KeyTraits<std::string> {
    using Lookup = std::string_view;
    static bool IsMissing(const std::string& key) { return key.empty(); }
    static std::string Describe(const std::string& key) { return "'" + key + "'"; }
};

// Logs each diagnostic line of a load, after the label.
void LogWarnings(const std::string& label, const std::vector<std::string>& warnings);

} // namespace Detail

// The members that read and index rows are defined below, outside the class, so that a table
// class is compiled once, in its row class's .cpp file (PELLAM_TABLE_INSTANTIATE), rather than in
// every file that reads the table (which sees PELLAM_TABLE_EXTERN).
template <class TRow, class TKey = typename TRow::KeyType> class Table : public ITable {
    static_assert(std::is_base_of_v<IRow<TKey>, TRow>, "a row class implements Pellam::Table::IRow<TKey>");

public:
    using Row = TRow;
    using Key = TKey;
    using LookupKey = typename Detail::KeyTraits<TKey>::Lookup;
    using KeyIndex = std::conditional_t<std::is_same_v<TKey, std::string>,
                                        std::unordered_map<std::string, const TRow*, Detail::TextHash, std::equal_to<>>,
                                        std::unordered_map<TKey, const TRow*>>;

    explicit Table(std::string name);
    ~Table() override;
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    std::string_view Name() const override { return m_name; }
    const Kavro::ClassInfo& RowClass() const override;
    const Kavro::TypeInfo& RowType() const override;

    // Rows in file order.
    std::span<const TRow> List() const { return m_current->rows; }
    const KeyIndex& Dictionary() const { return m_current->index; }
    std::size_t Count() const override { return m_current->rows.size(); }
    auto begin() const { return m_current->rows.cbegin(); }
    auto end() const { return m_current->rows.cend(); }

    // The row with that key, or nullptr.
    const TRow* Get(LookupKey key) const
    {
        const auto found = m_current->index.find(key);
        return found == m_current->index.end() ? nullptr : found->second;
    }
    bool ContainsKey(LookupKey key) const { return Get(key) != nullptr; }
    // The row at that position, or nullptr when index is negative or Count or more.
    const TRow* ElementAt(std::int64_t index) const
    {
        if (index < 0 || static_cast<std::uint64_t>(index) >= m_current->rows.size()) {
            return nullptr;
        }
        return &m_current->rows[static_cast<std::size_t>(index)];
    }

    // Replaces the rows with these (in this order) when their keys are present and unique.
    LoadStatus Load(std::vector<TRow> rows);

    LoadStatus Verify(std::span<const std::uint8_t> listBlob, std::vector<std::string>& warnings) const override;

protected:
    // Called after every load (also one that found the bytes unchanged).
    virtual void OnAfterLoad() {}

    LoadStatus LoadFile(std::span<const std::uint8_t> fileBytes, const std::string& label) override;

private:
    struct Generation {
        std::vector<TRow> rows;
        KeyIndex index;
        std::vector<std::uint8_t> source; // the file bytes this generation was read from
        std::string key;
        bool loadedFromFile = false;
    };

    // An empty key reads the bytes as they are (already unscrambled).
    static LoadStatus ReadRows(std::vector<std::uint8_t>& bytes, const std::string& key, Generation& out,
                               std::vector<std::string>& warnings);
    static LoadStatus BuildIndex(Generation& generation);
    void Publish(std::unique_ptr<Generation> next);

    std::string m_name;
    std::unique_ptr<Generation> m_current;
    std::vector<std::unique_ptr<Generation>> m_retired;
};

template <class TRow, class TKey>
Table<TRow, TKey>::Table(std::string name) : m_name(std::move(name)), m_current(std::make_unique<Generation>())
{}

template <class TRow, class TKey> Table<TRow, TKey>::~Table() = default;

template <class TRow, class TKey> const Kavro::ClassInfo& Table<TRow, TKey>::RowClass() const
{
    return TRow::Descriptor();
}

template <class TRow, class TKey> const Kavro::TypeInfo& Table<TRow, TKey>::RowType() const
{
    return Kavro::ValueCodec<TRow>::Type();
}

template <class TRow, class TKey> LoadStatus Table<TRow, TKey>::Load(std::vector<TRow> rows)
{
    auto next = std::make_unique<Generation>();
    next->rows = std::move(rows);
    LoadStatus status = BuildIndex(*next);
    if (!status) {
        return LoadStatus::Failure("Table" + m_name + ": " + status.error);
    }
    Publish(std::move(next));
    return status;
}

template <class TRow, class TKey>
LoadStatus Table<TRow, TKey>::Verify(std::span<const std::uint8_t> listBlob, std::vector<std::string>& warnings) const
{
    Generation generation;
    std::vector<std::uint8_t> copy(listBlob.begin(), listBlob.end());
    LoadStatus status = ReadRows(copy, {}, generation, warnings);
    if (status) {
        status = BuildIndex(generation);
    }
    return status;
}

template <class TRow, class TKey>
LoadStatus Table<TRow, TKey>::LoadFile(std::span<const std::uint8_t> fileBytes, const std::string& label)
{
    std::string key;
    LoadStatus status = TableResources::TableKey(key);
    if (!status) {
        return LoadStatus::Failure(label + ": " + status.error);
    }
    if (m_current->loadedFromFile && m_current->key == key && std::ranges::equal(m_current->source, fileBytes)) {
        OnAfterLoad();
        return LoadStatus::Success();
    }
    auto next = std::make_unique<Generation>();
    next->source.assign(fileBytes.begin(), fileBytes.end());
    next->key = key;
    next->loadedFromFile = true;
    std::vector<std::uint8_t> scrambled = next->source;
    std::vector<std::string> warnings;
    status = ReadRows(scrambled, key, *next, warnings);
    Detail::LogWarnings(label, warnings);
    if (status) {
        status = BuildIndex(*next);
    }
    if (!status) {
        return LoadStatus::Failure(label + ": " + status.error);
    }
    Publish(std::move(next));
    return status;
}

template <class TRow, class TKey>
LoadStatus Table<TRow, TKey>::ReadRows(std::vector<std::uint8_t>& bytes, const std::string& key, Generation& out,
                                       std::vector<std::string>& warnings)
{
    Kavro::Serialization::Byte::ReadState state;
    Kavro::List<TRow> list;
    const bool decrypt = !key.empty();
    const bool present = Kavro::Serialization::IO::Serializer::DeSerializeInto(list, bytes, false, decrypt, key, state);
    warnings = state.Summary();
    if (!state.error.empty()) {
        return LoadStatus::Failure(std::move(state.error));
    }
    if (!present) {
        return LoadStatus::Failure("the row list is null");
    }
    out.rows = std::move(static_cast<std::vector<TRow>&>(list));
    return LoadStatus::Success();
}

template <class TRow, class TKey> LoadStatus Table<TRow, TKey>::BuildIndex(Generation& generation)
{
    using Traits = Detail::KeyTraits<TKey>;
    generation.index.clear();
    generation.index.reserve(generation.rows.size());
    for (std::size_t i = 0; i < generation.rows.size(); ++i) {
        const TRow& row = generation.rows[i];
        const TKey& key = row.GetKey();
        if (Traits::IsMissing(key)) {
            return LoadStatus::Failure("row " + std::to_string(i) + " has no key");
        }
        const auto [found, added] = generation.index.emplace(key, &row);
        if (!added) {
            return LoadStatus::Failure("duplicate key " + Traits::Describe(key) + " at row " + std::to_string(i) +
                                       " (first at row " + std::to_string(found->second->Index()) + ")");
        }
        generation.rows[i].SetIndex(static_cast<std::int32_t>(i));
    }
    // A row class may check its table as a whole (the Stat table must have a row for every
    // stat): static LoadStatus ValidateTable(std::span<const TRow>).
    if constexpr (requires(std::span<const TRow> rows) {
                      {
                          TRow::ValidateTable(rows)
                          } -> std::same_as<LoadStatus>;
                  }) {
        return TRow::ValidateTable(generation.rows);
    }
    return LoadStatus::Success();
}

template <class TRow, class TKey> void Table<TRow, TKey>::Publish(std::unique_ptr<Generation> next)
{
    // Rows (and lists) handed out earlier stay valid: the previous rows are kept, not freed.
    m_retired.push_back(std::move(m_current));
    m_current = std::move(next);
    OnAfterLoad();
}

} // namespace Pellam::Table

// In a header: the table class of RowClass is compiled elsewhere. At global scope.
#define PELLAM_TABLE_EXTERN(RowClass) extern template class Pellam::Table::Table<RowClass>;
// In the row class's .cpp file, at global scope: compiles the table class of RowClass.
#define PELLAM_TABLE_INSTANTIATE(RowClass) template class Pellam::Table::Table<RowClass>;
