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
    void GroupsChanged() { ++m_settingsVersion; }
    void SimulationChanged() { ++m_settingsVersion; }

    // The collider's world shape, as Collider2D::ShapeOf makes it from the collider's values: the
    // kept one while its transform has not moved since it was made, else made and kept (the next
    // step then reuses it).
    const WorldShape2D& ShapeOf(const Collider2D* collider);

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
    // walks one array instead of the colliders, which lie apart in memory: one cache line each,
    // with what only lookups and pairs need in a second array (RecordInfo) at the same index.
    // The collider's setters and enable callbacks keep it current; the step still reads the
    // transform, the object (layer, component stamp) and at times the body, which may change
    // without telling it.
    struct alignas(64) Record {
        const Transform* transform;
        const GameObject* object;
        // The cached body lookup (see BodyOf). A body on the collider's own object is the nearest
        // whatever the hierarchy does, so it holds while the object's component stamp is the one
        // it was found with (the body leaves the list, and so changes the stamp, when it is
        // destroyed on its own). Any other answer holds until a body is added or removed
        // anywhere, the object changes parent or the body is destroyed (RecordInfo).
        Rigidbody2D* body;
        // The object's component stamp that ownBody and groupKnown were found with.
        std::uint64_t stamp;
        // The world's settings version that simulatedKnown and groupKnown were found with.
        std::uint64_t settingsVersion;
        Vector2 offset, dims;
        // The group the receivers share (0: none or several).
        std::uint32_t group;
        EShape2D type;
        bool live : 1;
        bool trigger : 1;
        bool horizontal : 1;
        bool ownBody : 1;   // body is the first on the collider's own object, found with stamp
        bool farBody : 1;   // body (or none) is an ancestor's answer, held by the version check
        bool simulated : 1; // the body's Simulated, while simulatedKnown
        bool simulatedKnown : 1;
        bool groupKnown : 1;
    };
    static_assert(sizeof(Record) == 64, "a record takes one cache line");
    struct RecordInfo {
        Collider2D* collider; // null once unregistered
        std::uint32_t serial; // registration order
        Ref<Collider2D> ref;
        const Transform* bodyParent;
        std::uint64_t bodyVersion;
        // The component stamp of the body's object when the group was found, if that object is
        // not the collider's own (0: it is, or there is no body).
        std::uint64_t groupBodyStamp;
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
    void CollectReceivers(Collider2D* self);
    std::uint32_t GroupOf(Record& record, const Rigidbody2D* body);
    std::uint32_t FindGroup(Record& record, const GameObject* bodyObject);
    void Restamp(Record& record);
    RecordInfo& InfoOf(const Record& record) { return m_info[static_cast<std::size_t>(&record - m_records.data())]; }
    Rigidbody2D* BodyOf(Record& record);
    Rigidbody2D* LiveBodyOf(Record& record);
    Rigidbody2D* LookUpBody(Record& record);
    static void Dispatch(IContactReceiver2D* receiver, EEvent kind, Collider2D* other, const Collision2D& collision);

    std::vector<Record> m_records;  // creation order; holes for unregistered, compacted each step
    std::vector<RecordInfo> m_info; // beside m_records
    std::uint32_t m_nextSerial = 1;
    std::uint64_t m_bodyVersion = 1;
    // Moves on with every change of a contact group or of a body's simulated flag.
    std::uint64_t m_settingsVersion = 1;
    std::array<std::uint32_t, 32> m_layerMasks{};

    // The world shape of each record, at its index, a cache line each: kept apart so that the
    // records stay small, and a step writes and a pair test reads one line per shape. A shape is
    // valid while the transform's world stamp is the one it was made with (0: none; a change of
    // the collider's own shape clears it).
    struct alignas(64) ShapeSlot {
        WorldShape2D shape;
        std::uint64_t stamp;
    };
    static_assert(sizeof(ShapeSlot) == 64, "a shape takes one cache line");
    // The slot's shape, made anew from these values when the transform's world stamp moved on.
    static const WorldShape2D& KeepShape(ShapeSlot& slot, const Transform* transform, EShape2D type, Vector2 offset,
                                         Vector2 dims, bool horizontal)
    {
        if (const std::uint64_t stamp = transform->WorldStamp(); stamp != slot.stamp) {
            slot.shape = Collider2D::ShapeOf(transform, type, offset, dims, horizontal);
            slot.stamp = stamp;
        }
        return slot.shape;
    }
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

// What was found with an older component stamp of the object is forgotten.
inline void ContactWorld2D::Restamp(Record& r)
{
    if (const std::uint64_t stamp = r.object->ComponentStamp(); stamp != r.stamp) {
        r.stamp = stamp;
        r.ownBody = false;
        r.groupKnown = false;
    }
}

inline Rigidbody2D* ContactWorld2D::BodyOf(Record& r)
{
    if (r.ownBody && r.stamp == r.object->ComponentStamp()) {
        // Within the object's list the body is not freed; it is destroyed with the object.
        if (!r.body->IsDestroyed())
            return r.body;
    } else if (r.farBody) {
        const RecordInfo& info = InfoOf(r);
        if (info.bodyVersion == m_bodyVersion && r.transform->Parent() == info.bodyParent &&
            (!r.body || !r.body->IsDestroyed()))
            return r.body;
    }
    return LookUpBody(r);
}

// For a live collider, whose object is not destroyed, and restamped: a body still in the
// object's list is not destroyed either, so the step need not read it.
inline Rigidbody2D* ContactWorld2D::LiveBodyOf(Record& r) { return r.ownBody ? r.body : BodyOf(r); }

} // namespace detail
} // namespace engine
