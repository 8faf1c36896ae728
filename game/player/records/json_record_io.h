#pragma once
// The record mapping for a system's record class, for the system's .cpp:
// IJsonSerializable(JsonRecordIoOf<Record>()).

#include <string>
#include <string_view>

#include "engine/codec/json_record.h"
#include "game/player/records/i_json_serializable.h"

namespace korvane {

namespace detail {

template <class T> std::string WriteRecord(const T& record) { return engine::codec::WriteJson(record); }

template <class T> bool ReadRecord(std::string_view text, T& record, std::string* error)
{
    return engine::codec::ReadJsonTextInto(text, record, error);
}

} // namespace detail

template <class T> JsonRecordIo<T> JsonRecordIoOf() { return {&detail::WriteRecord<T>, &detail::ReadRecord<T>}; }

} // namespace korvane
