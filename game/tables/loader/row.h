// The row interface of every data table: a key, and the row's position in its table.
#pragma once

#include <cstdint>

namespace Pellam::Table {

template <class TKey> class IRow {
public:
    using KeyType = TKey;

    virtual ~IRow() = default;

    // The row's key (field 0 of every row class). Tables are keyed by text, or by an enumeration.
    virtual const TKey& GetKey() const = 0;

    // Position of the row in its table in file order, set by the loader; -1 before loading.
    std::int32_t Index() const { return m_index; }
    void SetIndex(std::int32_t index) { m_index = index; }

protected:
    IRow() = default;
    IRow(const IRow&) = default;
    IRow(IRow&&) = default;
    IRow& operator=(const IRow&) = default;
    IRow& operator=(IRow&&) = default;

private:
    std::int32_t m_index = -1;
};

} // namespace Pellam::Table
