#pragma once
// The stand-in for a saved system that is not part of this build yet: it keeps the stored text as
// it is and gives it back byte for byte, so a run never changes or drops that record. It never
// queues itself, since nothing in it changes.

#include <string>
#include <string_view>

#include "game/player/records/i_json_serializable.h"

namespace korvane {

class PassThroughRecord final : public IJsonSerializable<> {
public:
    explicit PassThroughRecord(ETableName table) : m_table(table) {}

    // The stored text; empty when nothing was stored (then nothing is written).
    void SaveJsonInto(std::string& out) const override { out.assign(m_text); }
    bool LoadJson(std::string_view text, std::string*) override
    {
        m_text = text;
        return true;
    }
    ETableName Table() const override { return m_table; }

private:
    ETableName m_table;
    std::string m_text;
};

} // namespace korvane
