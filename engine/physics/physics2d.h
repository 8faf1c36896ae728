// Physics2D: the 2D contact step and its settings. Each fixed step (after FixedUpdate) finds every
// overlapping pair of enabled colliders, compares it with the previous step's pairs, and then
// reports trigger and collision enter, stay and exit to the receivers of both sides, in pair
// order (by the colliders' creation order), so a run is deterministic for a given order of
// creation. Objects that a callback creates, moves, disables or destroys take effect from the
// next step; a destroyed collider's pairs end without exit, a disabled one's with exit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace engine {

struct ContactStepStats {
    std::size_t colliders = 0; // colliders in the step
    std::size_t pairs = 0;     // overlapping pairs found
    std::size_t enters = 0;
    std::size_t stays = 0;
    std::size_t exits = 0;
    std::size_t gridCells = 0;
    float cellSize = 0.0f; // world units
};

class Physics2D {
public:
    // The layer collision matrix (layers 0..31, or by name): ignored layer pairs never contact.
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static void IgnoreLayerCollision(std::string_view layer1, std::string_view layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);
    // The mask of the layers that `layer` contacts.
    static std::uint32_t GetLayerCollisionMask(int layer);

    // Receivers call it when their ContactGroup answer changes, so that the next step asks again.
    static void ContactGroupsChanged();

    // Broadphase cell size in world units; 0 (the default) picks four times the mean collider size.
    static void SetBroadphaseCellSize(float worldUnits);

    // Whether the frame loop runs the step after each FixedUpdate (default true).
    static bool AutoSimulation();
    static void SetAutoSimulation(bool enabled);

    // One contact step: finds the pairs and then reports their contacts.
    static void Simulate();
    // The two halves of Simulate, for measurement.
    static void FindContacts();
    static void ReportContacts();
    static const ContactStepStats& LastStepStats();

    // Restores the default settings and forgets every contact (tests).
    static void ResetSettings();
};

} // namespace engine
