#include "engine/physics/contact_world2d.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/frame_systems.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/physics/collider2d.h"
#include "engine/physics/contact_receiver2d.h"
#include "engine/physics/rigidbody2d.h"

namespace engine::detail {
namespace {

// Grids larger than this many cells per collider coarsen their cells (sparse or far-flung scenes).
constexpr std::size_t kMaxCellsPerCollider = 4;
constexpr std::size_t kMinCellBudget = 1024;
// Up to this many contact groups (with "none") a cell keeps one list per group, so that a
// collider never scans the colliders of its own group; past it, one list and the pair test alone.
constexpr std::size_t kMaxGroupLists = 4;
static_assert(kMaxGroupLists <= 8, "a cell keeps the lists it holds in a byte");

std::uint64_t PairKey(std::uint32_t a, std::uint32_t b) { return (static_cast<std::uint64_t>(a) << 32) | b; }

} // namespace

ContactWorld2D& ContactWorld2D::Get()
{
    static ContactWorld2D* world = new ContactWorld2D();
    // Registered once for the program, in the fixed step right after FixedUpdate.
    static const int step = FrameSystems::Register(EFramePhase::FIXED_STEP, 0, "physics2d", [] {
        if (world->autoSimulation) {
            world->FindContacts();
            world->ReportContacts();
        }
    });
    (void)step;
    return *world;
}

ContactWorld2D::ContactWorld2D() { m_layerMasks.fill(0xFFFFFFFFu); }

void ContactWorld2D::Register(Collider2D* collider)
{
    collider->m_worldIndex = static_cast<std::uint32_t>(m_records.size());
    Record r{};
    r.transform = collider->m_transform;
    r.object = collider->GetGameObject();
    m_records.push_back(r);
    RecordInfo info{};
    info.collider = collider;
    info.serial = m_nextSerial++;
    info.ref = Ref<Collider2D>(collider);
    m_info.push_back(info);
    m_shapes.emplace_back();
    ShapeChanged(collider);
}

void ContactWorld2D::Unregister(Collider2D* collider)
{
    const std::uint32_t index = collider->m_worldIndex;
    if (index < m_records.size() && m_info[index].collider == collider) {
        m_info[index].collider = nullptr;
        m_records[index].live = false;
        m_registryHoles = true;
    }
}

void ContactWorld2D::ShapeChanged(const Collider2D* collider)
{
    Record& r = m_records[collider->m_worldIndex];
    r.offset = collider->m_offset;
    r.dims = collider->m_dims;
    r.type = collider->m_shapeType;
    r.horizontal = collider->m_horizontal;
    r.trigger = collider->m_isTrigger;
    m_shapes[collider->m_worldIndex].stamp = 0;
}

const WorldShape2D& ContactWorld2D::ShapeOf(const Collider2D* collider)
{
    return KeepShape(m_shapes[collider->m_worldIndex], collider->m_transform, collider->m_shapeType, collider->m_offset,
                     collider->m_dims, collider->m_horizontal);
}

void ContactWorld2D::SetLive(const Collider2D* collider, bool live)
{
    const std::uint32_t index = collider->m_worldIndex;
    if (index < m_records.size() && m_info[index].collider == collider)
        m_records[index].live = live;
}

Rigidbody2D* ContactWorld2D::LookUpBody(Record& r)
{
    Rigidbody2D* body = r.object->GetComponentInParent<Rigidbody2D>(true);
    if (body && body->IsDestroyed())
        body = nullptr;
    Restamp(r);
    r.body = body;
    r.ownBody = body && body->GetGameObject() == r.object;
    r.farBody = !r.ownBody;
    r.simulatedKnown = false;
    // The group may hang on the body's object.
    r.groupKnown = false;
    RecordInfo& info = InfoOf(r);
    info.bodyVersion = m_bodyVersion;
    info.bodyParent = r.transform->Parent();
    return body;
}

void ContactWorld2D::Reset()
{
    m_layerMasks.fill(0xFFFFFFFFu);
    cellSizeSetting = 0.0f;
    autoSimulation = true;
    m_pairs.clear();
    m_previous.clear();
    m_events.clear();
    stats = {};
}

void ContactWorld2D::FindContacts()
{
    if (m_reporting) {
        Log::Error("Physics2D: a contact step was asked for from inside a contact callback; ignored");
        return;
    }
    Gather();
    BuildGrid();
    FindPairs();
    Diff();
}

inline std::uint32_t ContactWorld2D::GroupOf(Record& r, const Rigidbody2D* body)
{
    // Asked of every collider every step: while nothing changed, the stamps of the two objects
    // answer without the receiver lists.
    if (r.ownBody || !body) {
        if (r.groupKnown)
            return r.group;
        return FindGroup(r, nullptr);
    }
    const GameObject* bodyObject = body->GetGameObject();
    const GameObject* apart = bodyObject != r.object ? bodyObject : nullptr;
    if (r.groupKnown && InfoOf(r).groupBodyStamp == (apart ? apart->ComponentStamp() : 0))
        return r.group;
    return FindGroup(r, apart);
}

void ContactWorld2D::Gather()
{
    if (m_registryHoles) {
        // Compact the registry, keeping creation order.
        std::size_t kept = 0;
        for (std::size_t from = 0; from < m_records.size(); ++from) {
            if (!m_info[from].collider)
                continue;
            m_info[from].collider->m_worldIndex = static_cast<std::uint32_t>(kept);
            if (kept != from) {
                m_shapes[kept] = m_shapes[from];
                m_records[kept] = m_records[from];
                m_info[kept] = std::move(m_info[from]);
            }
            ++kept;
        }
        m_records.resize(kept);
        m_info.resize(kept);
        m_shapes.resize(kept);
        m_registryHoles = false;
    }

    m_proxies.clear();
    m_groups.clear();
    std::uint32_t lastGroup = 0, lastGroupNumber = 0;
    Aabb2D extent{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
                  -std::numeric_limits<float>::max(), -std::numeric_limits<float>::max()};
    float sizeSum = 0.0f;
    const std::size_t count = m_records.size();
    Record* records = m_records.data();
    ShapeSlot* shapes = m_shapes.data();
    for (std::size_t i = 0; i < count; ++i) {
        // The records and shapes are fetched ahead of the transforms, objects and bodies, which
        // lie apart in memory: the records name them, so they are fetched well ahead without
        // waiting for anything.
        if (i + 16 < count)
            __builtin_prefetch(records + i + 16);
        if (i + 8 < count)
            __builtin_prefetch(shapes + i + 8, 1);
        if (i + 8 < count && records[i + 8].live) {
            const Record& ahead = records[i + 8];
            const char* transform = reinterpret_cast<const char*>(ahead.transform);
            __builtin_prefetch(transform);
            __builtin_prefetch(transform + 64);
            // The component stamp, the layer and the activity lie within the object's first 80
            // bytes, which two lines 64 bytes apart cover from any 16-byte aligned start.
            const char* object = reinterpret_cast<const char*>(ahead.object);
            __builtin_prefetch(object);
            __builtin_prefetch(object + 64);
            // A body on the collider's own object is seldom read (see LiveBodyOf).
            if (!ahead.ownBody)
                __builtin_prefetch(ahead.body);
        }
        Record& r = records[i];
        if (!r.live)
            continue;
        Restamp(r);
        if (r.settingsVersion != m_settingsVersion) {
            r.settingsVersion = m_settingsVersion;
            r.simulatedKnown = false;
            r.groupKnown = false;
        }
        const Rigidbody2D* body = LiveBodyOf(r);
        if (!r.simulatedKnown) {
            r.simulated = !body || body->Simulated();
            r.simulatedKnown = true;
        }
        if (!r.simulated)
            continue;
        // A collider whose transform did not move since the last step keeps its shape: the same
        // inputs give the same bits.
        KeepShape(shapes[i], r.transform, r.type, r.offset, r.dims, r.horizontal);
        const int layer = r.object->Layer() & 31;
        Proxy proxy{};
        proxy.box = shapes[i].shape.Bounds();
        // Groups get small numbers of this step, so that they fit beside the layer.
        std::uint32_t groupNumber = 0;
        if (const std::uint32_t group = GroupOf(r, body); group != 0) {
            if (group != lastGroup) {
                const auto known = std::find(m_groups.begin(), m_groups.end(), group);
                lastGroupNumber = static_cast<std::uint32_t>(known - m_groups.begin()) + 1;
                if (known == m_groups.end())
                    m_groups.push_back(group);
                lastGroup = group;
            }
            groupNumber = lastGroupNumber;
        }
        proxy.tag = (groupNumber << 5) | static_cast<std::uint32_t>(layer);
        proxy.layerMask = m_layerMasks[static_cast<std::size_t>(layer)];
        proxy.body = body;
        proxy.trigger = r.trigger;
        proxy.record = static_cast<std::uint32_t>(i);
        // A collider at an infinite or NaN place overlaps nothing; it is kept out of the extent
        // so that it cannot stretch the grid (it lands in an edge cell).
        if (std::isfinite(proxy.box.minX) && std::isfinite(proxy.box.minY) && std::isfinite(proxy.box.maxX) &&
            std::isfinite(proxy.box.maxY)) {
            extent.minX = std::min(extent.minX, proxy.box.minX);
            extent.minY = std::min(extent.minY, proxy.box.minY);
            extent.maxX = std::max(extent.maxX, proxy.box.maxX);
            extent.maxY = std::max(extent.maxY, proxy.box.maxY);
            sizeSum += std::max(proxy.box.maxX - proxy.box.minX, proxy.box.maxY - proxy.box.minY);
        }
        m_proxies.push_back(proxy);
    }
    m_extent = extent;
    m_sizeSum = sizeSum;
}

void ContactWorld2D::BuildGrid()
{
    const std::size_t n = m_proxies.size();
    m_gridW = m_gridH = 0;
    if (n == 0)
        return;
    double minX = m_extent.minX, minY = m_extent.minY, maxX = m_extent.maxX, maxY = m_extent.maxY;
    const double sizeSum = m_sizeSum;
    if (!(minX <= maxX) || !(minY <= maxY)) {
        // No collider at a finite place.
        minX = minY = 0.0;
        maxX = maxY = 0.0;
    }
    // Four times the mean size: measured on a busy crowd, smaller cells cost more in entries
    // (a box then often covers four cells) than they save in the scan, larger ones the reverse.
    double cell = cellSizeSetting > 0.0f ? cellSizeSetting : 4.0 * sizeSum / static_cast<double>(n);
    if (!std::isfinite(cell))
        cell = 1.0;
    if (!(cell > 1e-4))
        cell = 1.0;
    const std::size_t budget = std::max(kMinCellBudget, kMaxCellsPerCollider * n);
    double w = std::floor((maxX - minX) / cell) + 1.0, h = std::floor((maxY - minY) / cell) + 1.0;
    while (w * h > static_cast<double>(budget)) {
        cell *= 2.0;
        w = std::floor((maxX - minX) / cell) + 1.0;
        h = std::floor((maxY - minY) / cell) + 1.0;
    }
    m_cellSize = static_cast<float>(cell);
    m_originX = static_cast<float>(minX);
    m_originY = static_cast<float>(minY);
    m_gridW = static_cast<int>(w);
    m_gridH = static_cast<int>(h);
    const float inv = static_cast<float>(1.0 / cell);
    // Without branches (a crowd's boxes straddle cell edges at random): NaN and everything below
    // the origin go to the first cell, everything past the last cell to it.
    auto cellOf = [inv](float v, float origin, int count) {
        const float f = std::max(0.0f, (v - origin) * inv);
        return static_cast<int>(std::min(f, static_cast<float>(count - 1)));
    };

    const std::size_t cells = static_cast<std::size_t>(m_gridW) * static_cast<std::size_t>(m_gridH);
    m_groupLists = m_groups.size() + 1 <= kMaxGroupLists ? m_groups.size() + 1 : 1;
    const std::size_t groupLists = m_groupLists;
    const std::size_t lists = cells * groupLists;
    m_cellStart.assign(lists + 1, 0);
    m_cellGroups.resize(cells);
    const std::size_t gridW = static_cast<std::size_t>(m_gridW);
    const int gridWidth = m_gridW, gridH = m_gridH;
    const float originX = m_originX, originY = m_originY;
    std::uint32_t* counts = m_cellStart.data();
    auto listOf = [groupLists](const Proxy& p) { return groupLists == 1 ? 0 : p.tag >> 5; };
    const std::size_t rowStride = gridW * groupLists;
    // Calls visit(list index, first column and row marks) for each cell the proxy covers. Most
    // boxes are smaller than a cell and so cover one to four cells, which take no loop.
    auto forEachCell = [rowStride, groupLists, gridW, listOf](const Proxy& p, auto&& visit) {
        const std::size_t base =
            (static_cast<std::size_t>(p.cy0) * gridW + static_cast<std::size_t>(p.cx0)) * groupLists + listOf(p);
        const int w = p.cx1 - p.cx0, h = p.cy1 - p.cy0;
        if (w <= 1 && h <= 1) {
            visit(base, kFirstColumn | kFirstRow);
            if (w != 0)
                visit(base + groupLists, kFirstRow);
            if (h != 0) {
                visit(base + rowStride, kFirstColumn);
                if (w != 0)
                    visit(base + rowStride + groupLists, 0u);
            }
            return;
        }
        std::uint32_t row = kFirstRow;
        for (int y = 0; y <= h; ++y, row = 0) {
            std::uint32_t marks = row | kFirstColumn;
            for (int x = 0; x <= w; ++x, marks = row)
                visit(base + static_cast<std::size_t>(y) * rowStride + static_cast<std::size_t>(x) * groupLists, marks);
        }
    };
    for (Proxy& p : m_proxies) {
        p.cx0 = cellOf(p.box.minX, originX, gridWidth);
        p.cx1 = cellOf(p.box.maxX, originX, gridWidth);
        p.cy0 = cellOf(p.box.minY, originY, gridH);
        p.cy1 = cellOf(p.box.maxY, originY, gridH);
        forEachCell(p, [counts](std::size_t list, std::uint32_t) { ++counts[list]; });
    }
    // The counts become the lists' ends, and each cell notes which of its lists hold anything
    // (here rather than in the count loop, whose byte stores would make the compiler reload
    // everything after each one).
    std::uint8_t* cellGroups = m_cellGroups.data();
    std::uint32_t end = 0;
    for (std::size_t cell = 0; cell < cells; ++cell) {
        unsigned present = 0;
        for (std::size_t q = 0; q < groupLists; ++q) {
            const std::uint32_t count = counts[cell * groupLists + q];
            end += count;
            counts[cell * groupLists + q] = end;
            present |= (count != 0 ? 1u : 0u) << q;
        }
        cellGroups[cell] = static_cast<std::uint8_t>(present);
    }
    counts[lists] = end;
    m_cellEntries.resize(end);
    // Filled from the last proxy back, each list from its end: every list then holds its
    // colliders in creation order, and its end has moved back to its start.
    CellEntry* entries = m_cellEntries.data();
    for (std::uint32_t i = n; i-- > 0;) {
        const Proxy& p = m_proxies[i];
        // Copied out: the entry stores could otherwise alias them.
        const Aabb2D box = p.box;
        const std::uint32_t tag = p.tag;
        forEachCell(p, [counts, entries, box, i, tag](std::size_t list, std::uint32_t marks) {
            entries[--counts[list]] = CellEntry{box, i | marks, tag};
        });
    }
    stats.gridCells = cells;
    stats.cellSize = m_cellSize;
}

void ContactWorld2D::FindPairs()
{
    m_pairs.clear();
    // Both lists (this step's and the last, which trade places each step) keep room for at least
    // twice as many pairs as there are shapes, taken when the shapes reach a new high: a crowd of
    // overlaps does not reach the heap in the middle of a battle.
    const std::size_t room = 2 * m_proxies.size();
    if (m_pairs.capacity() < room) {
        m_pairs.reserve(2 * room);
        m_previous.reserve(2 * room);
    }
    if (m_gridW == 0)
        return;
    // Collider by collider in creation order, each against the later colliders of its cells, so
    // that the pairs come out in the order of their keys (dense order is creation order) and
    // need no sort. A pair that shares several cells is tested only in the first cell of its
    // overlap. A cell keeps a list per contact group, each in creation order, and a collider of
    // a group skips its own group's list; m_scratch holds per list the first entry not yet passed
    // (the colliders take their turns in order, so it only moves on).
    m_scratch.assign(m_cellStart.begin(), m_cellStart.end() - 1);
    m_candidates.resize(m_cellEntries.size());
    const std::uint32_t n = static_cast<std::uint32_t>(m_proxies.size());
    const std::size_t gridW = static_cast<std::size_t>(m_gridW);
    const std::size_t groupLists = m_groupLists;
    const std::uint32_t* listStart = m_cellStart.data();
    const CellEntry* entries = m_cellEntries.data();
    const ShapeSlot* shapes = m_shapes.data();
    std::uint32_t* next = m_scratch.data();
    for (std::uint32_t a = 0; a < n; ++a) {
        const Proxy& pa = m_proxies[a];
        // Copied out: the candidate stores below could otherwise alias them in every iteration.
        const Aabb2D boxA = pa.box;
        const int ax0 = pa.cx0, ay0 = pa.cy0;
        const std::uint32_t maskA = pa.layerMask;
        const std::uint32_t groupA = pa.tag >> 5;
        const unsigned ownBit = groupLists == 1 || groupA == 0 ? 0u : 1u << groupA;
        m_found.clear();
        int sources = 0; // lists that gave partners: more than one needs a merge
        for (int cy = pa.cy0; cy <= pa.cy1; ++cy) {
            for (int cx = pa.cx0; cx <= pa.cx1; ++cx) {
                const std::size_t cell = static_cast<std::size_t>(cy) * gridW + static_cast<std::size_t>(cx);
                // The lists of the groups present in the cell, but the collider's own.
                unsigned present = m_cellGroups[cell] & ~ownBit;
                for (; present != 0; present &= present - 1) {
                    const std::size_t q = static_cast<std::size_t>(__builtin_ctz(present));
                    const std::size_t list = cell * groupLists + q;
                    const std::uint32_t end = listStart[list + 1];
                    std::uint32_t j = next[list];
                    while (j < end && (entries[j].index & kIndexBits) <= a)
                        ++j;
                    next[list] = j;
                    // The pair's first shared cell lies in the first column of one of the two
                    // (both cover this cell, so the later first column is this one's exactly
                    // when either is this column), and likewise for rows.
                    const std::uint32_t owner = (cx == ax0 ? 0u : kFirstColumn) | (cy == ay0 ? 0u : kFirstRow);
                    // About half of the bounds in a crowded cell overlap, which no branch
                    // predicts: the cheap tests are folded without branches and the survivors
                    // listed.
                    std::uint32_t* candidates = m_candidates.data();
                    std::size_t found = 0;
                    for (; j < end; ++j) {
                        const CellEntry& e = entries[j];
                        const bool keep = (boxA.minX <= e.box.maxX) & (e.box.minX <= boxA.maxX) &
                            (boxA.minY <= e.box.maxY) & (e.box.minY <= boxA.maxY) & ((e.index & owner) == owner) &
                            (((maskA >> (e.tag & 31u)) & 1u) != 0) & ((groupA == 0) | ((e.tag >> 5) != groupA));
                        candidates[found] = e.index & kIndexBits;
                        found += keep ? 1 : 0;
                    }
                    const std::size_t before = m_found.size();
                    for (std::size_t k = 0; k < found; ++k) {
                        const std::uint32_t b = candidates[k];
                        const Proxy& pb = m_proxies[b];
                        if (pa.body != pb.body && ShapesOverlap(shapes[pa.record].shape, shapes[pb.record].shape)) {
                            // The partner's record gives the pair its handle once the cells
                            // are done.
                            __builtin_prefetch(&m_info[pb.record].serial);
                            m_found.push_back(b);
                        }
                    }
                    sources += m_found.size() > before ? 1 : 0;
                }
            }
        }
        // Partners found in one list are in order already; those of several are merged.
        if (sources > 1)
            std::sort(m_found.begin(), m_found.end());
        if (m_found.empty())
            continue;
        const RecordInfo& ra = m_info[pa.record];
        for (const std::uint32_t b : m_found) {
            const Proxy& pb = m_proxies[b];
            const RecordInfo& rb = m_info[pb.record];
            m_pairs.push_back(Pair{PairKey(ra.serial, rb.serial), ra.ref, rb.ref, pa.trigger || pb.trigger});
        }
    }
}

void ContactWorld2D::Diff()
{
    m_events.clear();
    std::size_t enters = 0, stays = 0, exits = 0;
    auto enter = [&](const Pair& p) {
        m_events.push_back({p.trigger ? EEvent::TRIGGER_ENTER : EEvent::COLLISION_ENTER, p.a, p.b});
        ++enters;
    };
    auto exit = [&](const Pair& p) {
        // A destroyed side ends its pairs silently: there is no collider left to name.
        if (p.a.IsEmpty() || p.b.IsEmpty())
            return;
        m_events.push_back({p.trigger ? EEvent::TRIGGER_EXIT : EEvent::COLLISION_EXIT, p.a, p.b});
        ++exits;
    };
    std::size_t i = 0, j = 0;
    while (i < m_pairs.size() || j < m_previous.size()) {
        if (j == m_previous.size() || (i < m_pairs.size() && m_pairs[i].key < m_previous[j].key)) {
            enter(m_pairs[i++]);
        } else if (i == m_pairs.size() || m_previous[j].key < m_pairs[i].key) {
            exit(m_previous[j++]);
        } else {
            const Pair& now = m_pairs[i++];
            const Pair& before = m_previous[j++];
            if (now.trigger != before.trigger) {
                exit(before);
                enter(now);
            } else {
                m_events.push_back({now.trigger ? EEvent::TRIGGER_STAY : EEvent::COLLISION_STAY, now.a, now.b});
                ++stays;
            }
        }
    }
    std::swap(m_previous, m_pairs);
    stats.colliders = m_proxies.size();
    stats.pairs = m_previous.size();
    stats.enters = enters;
    stats.stays = stays;
    stats.exits = exits;
}

void ContactWorld2D::ReportContacts()
{
    if (m_reporting)
        return;
    m_reporting = true;
    const std::size_t count = m_events.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The colliders of a crowd lie apart in memory: fetch the ones of the coming events
        // ahead, then (once they are near) what delivering to them reads.
        if (i + 8 < count) {
            const Event& ahead = m_events[i + 8];
            __builtin_prefetch(ahead.a.Get());
            __builtin_prefetch(ahead.b.Get());
        }
        if (i + 4 < count) {
            const Event& ahead = m_events[i + 4];
            if (const Collider2D* a = ahead.a.Get())
                __builtin_prefetch(a->GetGameObject());
            if (const Collider2D* b = ahead.b.Get())
                __builtin_prefetch(b->GetGameObject());
        }
        Deliver(m_events[i]);
    }
    m_events.clear();
    m_reporting = false;
}

void ContactWorld2D::Deliver(const Event& event)
{
    // A side destroyed by an earlier callback of this report is no longer told or named.
    Collider2D* a = event.a.Get();
    Collider2D* b = event.b.Get();
    if (!a || !b)
        return;
    DeliverSide(a, b, event.kind);
    if (event.a.IsEmpty() || event.b.IsEmpty())
        return;
    DeliverSide(b, a, event.kind);
}

void ContactWorld2D::CollectReceivers(Collider2D* self)
{
    auto refresh = [](Collider2D::ReceiverCache& cache, const GameObject* object) {
        if (cache.stamp == object->ComponentStamp())
            return;
        cache.stamp = object->ComponentStamp();
        const std::size_t count = object->ComponentCount();
        cache.receivers.clear();
        for (std::size_t i = 0; i < count; ++i) {
            Component* component = object->ComponentAt(i);
            if (auto* receiver = dynamic_cast<IContactReceiver2D*>(component))
                cache.receivers.emplace_back(component, receiver);
        }
        cache.first = cache.receivers.empty() ? std::pair<Component*, IContactReceiver2D*>{} : cache.receivers.front();
    };
    refresh(self->m_ownReceivers, self->GetGameObject());
    const Rigidbody2D* body = BodyOf(self);
    if (body && body->GetGameObject() != self->GetGameObject()) {
        refresh(self->m_bodyReceivers, body->GetGameObject());
    } else if (self->m_bodyReceivers.stamp != 0 || !self->m_bodyReceivers.receivers.empty()) {
        self->m_bodyReceivers.stamp = 0;
        self->m_bodyReceivers.first = {};
        self->m_bodyReceivers.receivers.clear();
    }
}

std::uint32_t ContactWorld2D::FindGroup(Record& r, const GameObject* bodyObject)
{
    const bool bodyApart = bodyObject != nullptr;
    Collider2D* collider = InfoOf(r).collider;
    CollectReceivers(collider);
    // Both objects must carry receivers: the other side's handlers may look at either.
    const bool told =
        !collider->m_ownReceivers.receivers.empty() && (!bodyApart || !collider->m_bodyReceivers.receivers.empty());
    std::uint32_t group = 0;
    bool first = true;
    auto take = [&](const std::vector<std::pair<Component*, IContactReceiver2D*>>& receivers) {
        for (const auto& entry : receivers) {
            const std::uint32_t named = entry.second->ContactGroup();
            group = first || named == group ? named : 0;
            first = false;
        }
    };
    take(collider->m_ownReceivers.receivers);
    take(collider->m_bodyReceivers.receivers);
    // The receiver lists were refreshed with the stamps of the two objects as they are now.
    Restamp(r);
    r.group = told ? group : 0;
    r.groupKnown = true;
    InfoOf(r).groupBodyStamp = bodyApart ? bodyObject->ComponentStamp() : 0;
    return r.group;
}

void ContactWorld2D::DeliverSide(Collider2D* self, Collider2D* other, EEvent kind)
{
    CollectReceivers(self);
    const auto& own = self->m_ownReceivers.receivers;
    const auto& viaBody = self->m_bodyReceivers.receivers;
    const std::size_t total = own.size() + viaBody.size();
    if (total == 0)
        return;

    Collision2D collision;
    const bool isCollision =
        kind == EEvent::COLLISION_ENTER || kind == EEvent::COLLISION_STAY || kind == EEvent::COLLISION_EXIT;
    if (isCollision) {
        collision.collider = other;
        collision.otherCollider = self;
        collision.rigidbody = BodyOf(other);
        collision.otherRigidbody = BodyOf(self);
        collision.gameObject = collision.rigidbody ? collision.rigidbody->GetGameObject() : other->GetGameObject();
        collision.point = other->ClosestPoint(self->WorldShape().center);
    }
    if (total == 1) {
        // The common case: nothing runs before the one callback, so the list needs no copy.
        const auto& [component, receiver] = own.empty() ? self->m_bodyReceivers.first : self->m_ownReceivers.first;
        if (!component->IsDestroyed() && !other->IsDestroyed())
            Dispatch(receiver, kind, other, collision);
        return;
    }
    // Copied: a callback may add components and so refresh the caches, or destroy a later one.
    std::vector<std::pair<Ref<Component>, IContactReceiver2D*>>& receivers = m_receiverScratch;
    receivers.clear();
    for (const auto& [component, receiver] : own)
        receivers.emplace_back(component, receiver);
    for (const auto& [component, receiver] : viaBody)
        receivers.emplace_back(component, receiver);
    for (std::size_t i = 0; i < receivers.size(); ++i) {
        if (receivers[i].first.IsEmpty() || other->IsDestroyed())
            continue;
        Dispatch(receivers[i].second, kind, other, collision);
    }
}

void ContactWorld2D::Dispatch(IContactReceiver2D* receiver, EEvent kind, Collider2D* other,
                              const Collision2D& collision)
{
    try {
        switch (kind) {
        case EEvent::TRIGGER_ENTER:
            receiver->OnTriggerEnter2D(other);
            break;
        case EEvent::TRIGGER_STAY:
            receiver->OnTriggerStay2D(other);
            break;
        case EEvent::TRIGGER_EXIT:
            receiver->OnTriggerExit2D(other);
            break;
        case EEvent::COLLISION_ENTER:
            receiver->OnCollisionEnter2D(collision);
            break;
        case EEvent::COLLISION_STAY:
            receiver->OnCollisionStay2D(collision);
            break;
        case EEvent::COLLISION_EXIT:
            receiver->OnCollisionExit2D(collision);
            break;
        }
    } catch (...) {
        Log::CurrentException("contact callback");
    }
}

} // namespace engine::detail
