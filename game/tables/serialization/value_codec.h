// How each C++ type is written and read in the Kavro format (the serializer's components).
//
//   primitive   uint8_t, bool, int16/32/64, uint16/32/64, float, double, char, std::string: inline
//   nullable    std::optional<T> of a value type (number, enum): flag, then the value
//   enumeration enum (class) types: the underlying integer
//   class       types with a static Descriptor() (see class_descriptor.h): flag, record
//   array       std::vector<T>: flag, rank 1, length, lower bound 0, elements
//   list        Kavro::List<T>: flag, UInt16 count, elements
//   hash set    std::unordered_set<T>, std::set<T>: flag, UInt16 count, one nested blob of elements
//   queue       std::deque<T>: flag, UInt16 count, one nested blob of elements
//   dictionary  std::map<K, V>, std::unordered_map<K, V>: flag, Int32 count, key array, value array
//
// Null: std::string, the containers and classes read a stored null as empty (or default); wrap
// them in std::optional to keep the null. Elements of the primitive set are inline, every other
// element or field value is a nested blob (Int32 byte count, then the bytes).
//
// A type outside this list (engine value types, colliders, meshes, signed bytes ...) fails to
// compile with "Kavro: unsupported type". Specialise ValueCodec to add one.
#pragma once

#include "game/tables/serialization/collection_codecs.h"
#include "game/tables/serialization/primitive_codecs.h"
