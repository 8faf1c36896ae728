// Handled: the base of a class that is not a scene object but that Ref and LifeRef handles may
// point to (an input action, a skill, a logger): its handles read empty once it is destroyed. It
// takes a slot of the engine's handle table while it lives, as every Object does. A copy is an
// object of its own, with a slot of its own.
#pragma once

#include <cstdint>

namespace engine {

class Handled {
public:
    std::uint32_t HandleIndex() const { return m_handleIndex; }
    std::uint32_t HandleGeneration() const { return m_handleGeneration; }
    // A handled object changes no owner: its Refs and LifeRefs both end at its destruction.
    std::uint32_t HandleLife() const { return m_handleLife; }
    // False while the object can be read at all (its handles end in its destructor).
    bool IsDestroyed() const { return false; }

protected:
    Handled();
    Handled(const Handled&) : Handled() {}
    Handled& operator=(const Handled&) { return *this; }
    ~Handled();

private:
    std::uint32_t m_handleIndex = 0;
    std::uint32_t m_handleGeneration = 0;
    std::uint32_t m_handleLife = 0;
};

namespace detail {
// A free slot of the handle table, with the generation and life it starts with.
std::uint32_t TakeHandleSlot();
// Ends every handle of the slot (its generation and its life move on).
void RetireHandleSlot(std::uint32_t index);
// Gives the retired slot back for reuse.
void FreeHandleSlot(std::uint32_t index);
} // namespace detail

} // namespace engine
