// The contact world behind Physics2D (engine-internal): the registry of colliders in creation
// order, a flat uniform grid broadphase with direct shape tests, the sorted pair lists of two
// steps and the contact events that the report hands to the receivers.
//
// Why a grid: every body moves every step and every overlapping pair is needed every step (for
// stay and exit), so a tree's incremental updates buy nothing. Measured (bench/engine_physics,
// 3,000 bodies), rebuilding the grid and scanning it costs about a seventh of moving every proxy
// of Box2D's dynamic tree and querying it. Box2D's GJK distance still decides capsule and rotated
// box pairs (shape2d.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/shape2d.h"

namespace engine {

class Collider2D;
class Component;
class IContactReceiver2D;
class Rigidbody2D;
struct Collision2D;

namespace detail {

class ContactWorld2D {
public:
    static ContactWorld2D& Get();

    void Register(Collider2D* collider);
    void Unregister(Collider2D* collider);
    void BodiesChanged() { ++m_bodyVersion; }
    void GroupsChanged() { ++m_groupVersion; }
    std::uint64_t BodyVersion() const { return m_bodyVersion; }

    void FindContacts();
    void ReportContacts();
    void Reset();

    std::array<std::uint32_t, 32>& LayerMasks() { return m_layerMasks; }
    float cellSizeSetting = 0.0f;
    bool autoSimulation = true;
    ContactStepStats stats;

private:
    ContactWorld2D();

    enum class EEvent : std::uint8_t {
        TRIGGER_ENTER,
        TRIGGER_STAY,
        TRIGGER_EXIT,
        COLLISION_ENTER,
        COLLISION_STAY,
        COLLISION_EXIT
    };

    struct Proxy {
        Aabb2D box;
        int cx0, cy0, cx1, cy1; // grid cells covered
        std::uint32_t tag;      // see CellEntry
        std::uint32_t layerMask;
        const Rigidbody2D* body;
        bool trigger;
    };
    // Taken while gathering, so that the pairs are made without touching the colliders again.
    struct Handle {
        Ref<Collider2D> collider;
        std::uint32_t serial;
    };
    struct Pair {
        std::uint64_t key; // (serial of the earlier collider << 32) | serial of the later
        Ref<Collider2D> a, b;
        bool trigger;
    };
    struct Event {
        EEvent kind;
        Ref<Collider2D> a, b;
    };

    void Gather();
    void BuildGrid();
    void FindPairs();
    void Diff();
    void Deliver(const Event& event);
    void DeliverSide(Collider2D* self, Collider2D* other, EEvent kind);
    void CollectReceivers(Collider2D* self) const;
    std::uint32_t GroupOf(Collider2D* collider, const Rigidbody2D* body) const;
    static void Dispatch(IContactReceiver2D* receiver, EEvent kind, Collider2D* other, const Collision2D& collision);

    std::vector<Collider2D*> m_colliders; // creation order; null for unregistered, compacted each step
    std::uint32_t m_nextSerial = 1;
    std::uint64_t m_bodyVersion = 1;
    std::uint64_t m_groupVersion = 1;
    std::array<std::uint32_t, 32> m_layerMasks{};

    // Per step (reused, so a steady step allocates nothing).
    std::vector<Handle> m_active;
    std::vector<WorldShape2D> m_shapes;
    std::vector<Proxy> m_proxies;
    std::vector<std::uint32_t> m_cellStart; // of each list: cell by cell, a list per group
    std::size_t m_groupLists = 1;
    // A cell's colliders with what the scan tests first, side by side: the bounds, the first
    // cell (which tells whether the cell is the one that owns the pair), the layer and the
    // contact group.
    struct CellEntry {
        Aabb2D box;
        int cx0, cy0;
        std::uint32_t index; // dense
        // The layer (low 5 bits) and, above it, the step's own number of the collider's contact
        // group (0: none), so that the entry stays half a cache line.
        std::uint32_t tag;
    };
    std::vector<CellEntry> m_cellEntries;
    std::vector<std::uint32_t> m_candidates; // of one cell scan
    std::vector<std::uint32_t> m_scratch;
    std::vector<std::uint32_t> m_found;  // the later partners of one collider
    std::vector<std::uint32_t> m_groups; // the contact groups of this step; the tag holds index + 1
    bool m_registryHoles = false;
    float m_cellSize = 1.0f, m_originX = 0.0f, m_originY = 0.0f;
    Aabb2D m_extent;        // of every proxy, gathered with them
    float m_sizeSum = 0.0f; // of the proxies' larger sides
    int m_gridW = 0, m_gridH = 0;
    std::vector<Pair> m_pairs, m_previous;
    std::vector<Event> m_events;
    std::vector<std::pair<Ref<Component>, IContactReceiver2D*>> m_receiverScratch;
    bool m_reporting = false;
};

} // namespace detail
} // namespace engine
