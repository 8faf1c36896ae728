#pragma once
// ObjSelection: a registry of selected engine objects, grouped by their class. Objects are held
// by handle, so the registry never keeps a destroyed one. A missing object is a programming error
// (a failed ENGINE_CHECK: nothing changes).

#include "engine/core/object.h"

namespace korvane {

class ObjSelection {
public:
    // Whether the object was added (false when it was already there).
    static bool Add(const engine::Object* obj);
    static void Remove(const engine::Object* obj);
    static bool Contains(const engine::Object* obj);
    static void Clear();
};

} // namespace korvane
