#pragma once
// The cells of the formation editor that the tutorial's highlights point at, by their grid
// coordinate: the editor popup answers them while it is shown (the tutorial finds it as the
// active component that implements this).

#include "engine/math/vector.h"

namespace korvane {

class UiGridSlot;

class IFormationSlotLookup {
public:
    virtual ~IFormationSlotLookup() = default;
    // The board cell at coord, or none.
    virtual UiGridSlot* GetFormationSlot(engine::Vector2 coord) const = 0;
    // The strip cell at coord, or none.
    virtual UiGridSlot* GetInventorySlot(engine::Vector2 coord) const = 0;
};

} // namespace korvane
