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
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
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
    void ShapeChanged(const Collider2D* collider);
    // Mirrors the collider's enable callbacks: a collider is live from OnEnable to OnDisable,
    // which is exactly while it is enabled, not destroyed and on an object active in the
    // hierarchy (destruction runs OnDisable at once), so the step skips the others unread.
    void SetLive(const Collider2D* collider, bool live);
    void BodiesChanged() { ++m_bodyVersion; }
    void GroupsChanged() { ++m_groupVersion; }
    void SimulationChanged() { ++m_simulationVersion; }

    // The collider's attached body. The check runs for every collider in a step and every
    // contact delivered, so it stays inline (see Record for how long a lookup holds).
    Rigidbody2D* BodyOf(const Collider2D* collider);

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
        std::uint32_t record; // the collider's, which names it and holds its serial
        bool trigger;
    };
    // What a step reads of a collider, kept apart from it in registration order so that a step
    // walks one array instead of the colliders, which lie apart in memory. The collider's
    // setters and enable callbacks keep it current; the step still reads the transform, the
    // object (layer, component stamp) and the body (destroyed, simulated), which may change
    // without telling it.
    struct Record {
        // What every step reads comes first.
        const Transform* transform;
        const GameObject* object;
        // The cached body lookup. A body on the collider's own object is the nearest whatever
        // the hierarchy does, so it holds while the object's component stamp is the one it was
        // found with (bodyStamp; the body leaves the list, and so changes the stamp, when it is
        // destroyed on its own). Any other answer holds until a body is added or removed
        // anywhere, the object changes parent or the body is destroyed (bodyVersion, bodyParent).
        Rigidbody2D* body;
        std::uint64_t bodyStamp; // 0: the body is not on the collider's object
        // The world shape of the last step (m_shapes, beside the record) is valid while the
        // transform's world stamp is the one it was made with (0: none; a change of the
        // collider's own shape clears it).
        std::uint64_t shapeStamp;
        // The body's Simulated while simulationVersion is the world's.
        std::uint64_t simulationVersion;
        // The group the receivers share (0: none or several), valid while both objects'
        // component stamps and the world's group version are the ones it was taken with.
        std::uint64_t groupVersion;
        std::uint64_t groupOwnStamp;
        std::uint64_t groupBodyStamp;
        std::uint32_t group;
        bool live;
        bool simulated;
        bool trigger;
        bool horizontal;
        Vector2 offset, dims;
        EShape2D type;
        std::uint32_t serial; // registration order
        Collider2D* collider; // null once unregistered
        const Transform* bodyParent;
        std::uint64_t bodyVersion;
        Ref<Collider2D> ref;
    };
    static constexpr std::size_t kHotRecordBytes = offsetof(Record, serial);
    static_assert(kHotRecordBytes <= 128, "a step's reads of a record span at most three cache lines");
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
    void CollectReceivers(Collider2D* self);
    std::uint32_t GroupOf(Record& record, const Rigidbody2D* body);
    std::uint32_t FindGroup(Record& record, bool bodyApart);
    Rigidbody2D* BodyOf(Record& record);
    Rigidbody2D* LiveBodyOf(Record& record);
    Rigidbody2D* LookUpBody(Record& record);
    static void Dispatch(IContactReceiver2D* receiver, EEvent kind, Collider2D* other, const Collision2D& collision);

    std::vector<Record> m_records; // creation order; holes for unregistered, compacted each step
    std::uint32_t m_nextSerial = 1;
    std::uint64_t m_bodyVersion = 1;
    std::uint64_t m_groupVersion = 1;
    std::uint64_t m_simulationVersion = 1;
    std::array<std::uint32_t, 32> m_layerMasks{};

    // The world shape of each record, at its index: kept apart so that the records stay small and
    // the pair tests read shapes only.
    // One cache line each, so that a step writes and a pair test reads one line per shape.
    struct alignas(64) ShapeSlot {
        WorldShape2D shape;
    };
    std::vector<ShapeSlot> m_shapes;

    // Per step (reused, so a steady step allocates nothing).
    std::vector<Proxy> m_proxies;
    std::vector<std::uint32_t> m_cellStart; // of each list: cell by cell, a list per group
    std::size_t m_groupLists = 1;
    std::vector<std::uint8_t> m_cellGroups; // per cell: a bit for each group list that is not empty
    // A cell's colliders with what the scan tests first, side by side: the bounds, whether the
    // cell is the collider's first column and row (which tells whether it is the cell that owns
    // a pair), the layer and the contact group.
    struct CellEntry {
        Aabb2D box;
        // The dense index (a step holds far fewer than 2^30 colliders), with kFirstColumn and
        // kFirstRow when the cell is in the collider's first column or row.
        std::uint32_t index;
        // The layer (low 5 bits) and, above it, the step's own number of the collider's contact
        // group (0: none).
        std::uint32_t tag;
    };
    static constexpr std::uint32_t kFirstColumn = 1u << 31;
    static constexpr std::uint32_t kFirstRow = 1u << 30;
    static constexpr std::uint32_t kIndexBits = kFirstRow - 1;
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

inline Rigidbody2D* ContactWorld2D::BodyOf(const Collider2D* c) { return BodyOf(m_records[c->m_worldIndex]); }

inline Rigidbody2D* ContactWorld2D::BodyOf(Record& r)
{
    if (r.bodyStamp != 0) {
        // Within the object's list the body is not freed; it is destroyed with the object.
        if (r.bodyStamp == r.object->ComponentStamp() && !r.body->IsDestroyed())
            return r.body;
    } else if (r.bodyVersion == m_bodyVersion && r.transform->Parent() == r.bodyParent &&
               (!r.body || !r.body->IsDestroyed())) {
        return r.body;
    }
    return LookUpBody(r);
}

// For a live collider, whose object is not destroyed: a body still in the object's list is not
// destroyed either, so the step need not read it.
inline Rigidbody2D* ContactWorld2D::LiveBodyOf(Record& r)
{
    if (r.bodyStamp != 0 && r.bodyStamp == r.object->ComponentStamp())
        return r.body;
    return BodyOf(r);
}

} // namespace detail
} // namespace engine
