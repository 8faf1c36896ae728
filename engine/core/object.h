// Object: the base of everything the engine owns in a scene (game objects and their components).
// The engine creates and frees objects; game code destroys them with Object::Destroy and keeps
// references across frames as Ref<T> handles, which read empty once the object is destroyed.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/handled.h"
#include "engine/core/pooled.h"

namespace engine {

namespace detail {
struct CoreAccess;
}

class Object : public Pooled {
public:
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Unique for the run; never reused.
    int GetInstanceID() const { return m_instanceId; }
    // True from the moment Destroy was called on the object (or on its game object).
    bool IsDestroyed() const { return m_destroyed; }

    std::uint32_t HandleIndex() const { return m_handleIndex; }
    std::uint32_t HandleGeneration() const { return m_handleGeneration; }
    // Changes only when the object is destroyed (what a LifeRef compares).
    std::uint32_t HandleLife() const { return m_handleLife; }

    // Ends the object's handles without destroying it: every Ref made to it so far reads empty,
    // as for a destroyed object, and Refs made from here on read it again. For an object that
    // passes to another owner (a pool's release and take), so that no holder from an earlier
    // use reaches the next one. LifeRefs to it keep reading it.
    static void EndHandles(Object* object);

    // Runs the disable and destroy callbacks at once; the object (a game object with its
    // children, or one component) is invisible to finds and every handle to it reads empty from
    // here on. Its memory is freed at the end of the frame, so raw pointers held during the
    // current call stay valid. Safe from inside the object's own callbacks and routines.
    static void Destroy(Object* object);
    // As Destroy, but frees the memory at once when no callback or routine is running (outside
    // the frame, e.g. in tests and tools); inside one it frees at the end of the frame. Called
    // while objects are being freed (from a destructor, or from the locals of a routine frame
    // being freed), it leaves the free to the one already running.
    static void DestroyImmediate(Object* object);
    // Destroys the object at the end of the current frame (after LateUpdate, present and the
    // end-of-frame routines) instead of at once; until then it stays alive and visible.
    static void DestroyAtEndOfFrame(Object* object);
    // Keeps the object's root game object (with its hierarchy) alive across scene loads.
    static void DontDestroyOnLoad(Object* object);

    // The first active component of type T (a class or an interface) in creation order; "active"
    // means on a game object active in the hierarchy and, for a Behaviour, enabled.
    template <class T> static T* FindObjectOfType(bool includeInactive = false);
    // As above, also giving how many active components of type T exist (scene singletons report
    // duplicates with it).
    template <class T> static T* FindObjectOfType(int& matchCount);
    // Every component of type T in creation order, inactive ones too when asked.
    template <class T> static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    // The same into the caller's list, which keeps its storage from call to call.
    template <class T> static void FindObjectsOfTypeInto(std::vector<T*>& out, bool includeInactive = false);

protected:
    Object();

private:
    friend struct detail::CoreAccess;

    std::uint32_t m_handleIndex = 0;
    std::uint32_t m_handleGeneration = 0;
    std::uint32_t m_handleLife = 0;
    int m_instanceId = 0;
    bool m_destroyed = false;
};

namespace detail {

// Generation per handle index; an object's handles are alive while the stored generation equals
// theirs. Destroy bumps it, so every handle of the object reads empty at once; EndHandles bumps
// it too. Beside it the life per index, bumped by Destroy only, for LifeRefs. Every Ref read
// checks it, so the table is a plain constant-initialised global (no guard on the way in), grown
// by Object and Handled and never freed (handles may still be read while statics are destroyed at
// exit).
struct HandleTable {
    std::uint32_t* generations = nullptr;
    std::uint32_t* lives = nullptr;
    std::uint32_t size = 0;
    std::uint32_t capacity = 0;
};
inline constinit HandleTable g_handles{};

inline bool HandleAlive(std::uint32_t index, std::uint32_t generation)
{
    return index < g_handles.size && g_handles.generations[index] == generation;
}

inline bool HandleLiving(std::uint32_t index, std::uint32_t life)
{
    return index < g_handles.size && g_handles.lives[index] == life;
}

} // namespace detail

} // namespace engine
