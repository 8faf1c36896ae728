#pragma once
// A dictionary that a settings asset stores as two parallel lists. The lists follow the
// dictionary only at the two serialisation moments; between them they may be stale.

#include <cstddef>
#include <map>
#include <vector>

namespace korvane {

template <class TKey, class TValue> class SerializedDictionary : public std::map<TKey, TValue> {
public:
    std::vector<TKey> keyData;
    std::vector<TValue> valueData;

    // Before storing: both lists rebuilt from the pairs, in the dictionary's order.
    void OnBeforeSerialize()
    {
        keyData.clear();
        valueData.clear();
        for (const auto& [key, value] : *this) {
            keyData.push_back(key);
            valueData.push_back(value);
        }
    }

    // After reading: the dictionary rebuilt from the pairs up to the shorter list's length; a
    // repeated key keeps its later value.
    void OnAfterDeserialize()
    {
        this->clear();
        const std::size_t count = keyData.size() < valueData.size() ? keyData.size() : valueData.size();
        for (std::size_t i = 0; i < count; ++i)
            (*this)[keyData[i]] = valueData[i];
    }
};

} // namespace korvane
