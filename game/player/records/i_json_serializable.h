#pragma once
// The two faces of a saved system. IJsonSerializable<> is what the load steps and the save queue
// see: the record as JSON text, built when asked, and the load from stored text.
// IJsonSerializable<Record> is what a system implements: its record made from its state, and its
// state taken from a record (or from none, when nothing is stored).
//
//   struct BoostSystemData : IJsonRawData {
//       std::vector<BoostData> BoostDatas;          // a missing array reads as empty
//       ENGINE_JSON_FIELDS(BoostDatas)
//   };
//   class BoostSystem : public IJsonSerializable<BoostSystemData> {
//   public:
//       BoostSystem() : IJsonSerializable(JsonRecordIoOf<BoostSystemData>()) {}   // in the .cpp
//       BoostSystemData Save() const override;
//       void Load(const BoostSystemData* record) override;                   // null: nothing stored
//       ETableName Table() const override { return ETableName::Boost; }
//   };
//
// JsonRecordIoOf (json_record_io.h) is the record mapping of engine/codec/json_record.h; it is
// made in the system's .cpp, so headers stay free of the JSON library.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "game/player/records/e_table_name.h"

namespace korvane {

// The base of every save record class.
struct IJsonRawData {};

template <class T = void> class IJsonSerializable;

template <> class IJsonSerializable<void> {
public:
    // Reads as none once its system is destroyed; the save queue holds these.
    class Handle {
    public:
        Handle() = default;
        IJsonSerializable* Get() const { return m_alive ? *m_alive : nullptr; }

    private:
        friend class IJsonSerializable;
        explicit Handle(std::shared_ptr<IJsonSerializable*> alive) : m_alive(std::move(alive)) {}
        std::shared_ptr<IJsonSerializable*> m_alive;
    };

    virtual ~IJsonSerializable() { *m_alive = nullptr; }

    // The record of the current state as JSON text, written over out. Built when asked, at the
    // flush, so that the changes of one frame leave in one record. Empty when there is nothing to
    // write. A caller that keeps one buffer for every record builds them without allocating once
    // the buffer has grown, as long as the system writes its text in place.
    virtual void SaveJsonInto(std::string& out) const = 0;
    std::string SaveJson() const
    {
        std::string text;
        SaveJsonInto(text);
        return text;
    }
    // Takes the stored text: empty means no record (the system keeps what it was built with).
    // False, with the reason in *error, when the text does not read as the record; the system is
    // then left as it was built.
    virtual bool LoadJson(std::string_view text, std::string* error) = 0;
    virtual ETableName Table() const = 0;

    // The name the record is stored under ("Dice").
    std::string_view tableName() const { return TableNameText(Table()); }
    Handle GetHandle() const { return Handle(m_alive); }

protected:
    IJsonSerializable() = default;
    // A copy is another system: it gets a handle of its own.
    IJsonSerializable(const IJsonSerializable&) {}
    IJsonSerializable& operator=(const IJsonSerializable&) { return *this; }

private:
    std::shared_ptr<IJsonSerializable*> m_alive = std::make_shared<IJsonSerializable*>(this);
};

// How one record class reads and writes: the record mapping, made by JsonRecordIoOf<T>().
template <class T> struct JsonRecordIo {
    std::string (*write)(const T& record) = nullptr;
    // Reads text into a default-made record; false with the reason in *error.
    bool (*read)(std::string_view text, T& record, std::string* error) = nullptr;
};

template <class T> class IJsonSerializable : public IJsonSerializable<> {
    static_assert(std::is_base_of_v<IJsonRawData, T>, "a save record class derives from IJsonRawData");

public:
    // A new record holding the current state.
    virtual T Save() const = 0;
    // Takes a record; null when none is stored.
    virtual void Load(const T* record) = 0;

    // Through the record mapping: a new record and a new text each time, copied so that out keeps
    // its capacity for the next record. A system saved at every frame may write its text in place
    // instead, the same text as the mapping's.
    void SaveJsonInto(std::string& out) const override { out.assign(m_io.write(Save())); }
    bool LoadJson(std::string_view text, std::string* error) final
    {
        if (text.empty()) {
            Load(nullptr);
            return true;
        }
        // A fresh record, so members the text lacks read as the class's defaults.
        T record{};
        if (!m_io.read(text, record, error))
            return false;
        Load(&record);
        return true;
    }

protected:
    explicit IJsonSerializable(JsonRecordIo<T> io) : m_io(io) {}

private:
    JsonRecordIo<T> m_io;
};

} // namespace korvane
