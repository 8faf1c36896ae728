#include "engine/core/transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/core_internal.h"

namespace engine {

using detail::CoreAccess;

namespace {

constexpr std::size_t kFirstChildren = 4;

// A zero scale component maps everything to 0 on that axis; its inverse is taken as 0 too.
float SafeDivide(float value, float by) { return by == 0.0f ? 0.0f : value / by; }

bool Finite(Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// What the identity rotation, or its inverse, makes of a finite vector: each component as it was,
// except that a zero comes out +0 (its products with the rotation's zeros sum to +0 whatever their
// signs). A scale of exactly one changes no finite value. Infinities and NaNs go the long way.
Vector3 Unrotated(Vector3 v) { return {v.x + 0.0f, v.y + 0.0f, v.z + 0.0f}; }

} // namespace

void Transform::AttachTo(Transform* parent)
{
    if (m_parent) {
        m_parent->m_children.Remove(this);
    }
    m_parent = parent;
    if (parent) {
        // Room for a few at the first child: effects come and go under a unit mid-battle.
        if (parent->m_children.capacity() == 0)
            parent->m_children.reserve(kFirstChildren);
        parent->m_children.push_back(this);
    }
    // After the move, so that a watch below hears of it with the new parent in place.
    m_above = 0;
    LocalChanged();
    GameObject* object = GetGameObject();
    const bool parentActive = !parent || parent->GetGameObject()->ActiveInHierarchy();
    if (CoreAccess::PropagateActive(object, parentActive))
        CoreAccess::SyncSubtree(object);
}

void Transform::SetParent(Transform* parent, bool worldPositionStays)
{
    if (parent == m_parent)
        return;
    if (IsDestroyed() || (parent && parent->IsDestroyed())) {
        Log::Error("SetParent refused for '" + Name() + "': a destroyed object cannot be moved or take children");
        return;
    }
    if (parent && parent->IsChildOf(this)) {
        Log::Error("SetParent refused for '" + Name() + "': the new parent is inside its own subtree");
        return;
    }
    if (!worldPositionStays) {
        AttachTo(parent);
        return;
    }
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();
    AttachTo(parent);
    SetPositionAndRotation(position, rotation);
    const Vector3 parentScale = parent ? parent->LossyScale() : Vector3::One();
    SetLocalScale(Vector3(SafeDivide(scale.x, parentScale.x), SafeDivide(scale.y, parentScale.y),
                          SafeDivide(scale.z, parentScale.z)));
}

// --- space -----------------------------------------------------------------------------------

std::uint64_t Transform::s_lastStamp = 0;

// Most moving objects have children that never read their world values (sprites, bars): their
// parent has no kChildLinked, and the walk ends without touching them.
void Transform::ForgetCachedSubtree()
{
    const std::uint8_t held = m_cached;
    m_cached = m_above ? kLinked : 0;
    m_stamp = NextStamp();
    if (held & kWatched)
        m_watcher->OnWatchedTransformChanged(m_watchToken);
    // A watcher that read a child's values just now linked it anew.
    if ((held | m_cached) & kChildLinked)
        for (Transform* child : m_children)
            if (child->m_cached)
                child->ForgetAbove();
}

// A watch rides on the links of the cached values: the whole chain above a watched transform is
// linked, so any change up there walks down to it.
bool Transform::Watch(TransformWatcher* watcher, std::uint32_t token) const
{
    const bool replaced = (m_cached & kWatched) && (m_watcher != watcher || m_watchToken != token);
    m_watcher = watcher;
    m_watchToken = token;
    // A linked transform's parent is linked for it already (a body re-armed after each move
    // stays linked by what it knows of its parents, and need not read them).
    if (m_parent && !(m_cached & kLinked))
        m_parent->LinkAsParent();
    m_cached |= kLinked | kWatched;
    return !replaced;
}

void Transform::Link() const
{
    if (m_cached & kLinked)
        return;
    if (m_parent)
        m_parent->LinkAsParent();
    m_cached |= kLinked;
}

// A change above a transform reaches it only while it is linked; the stamp it hands out now is
// renewed by the next change once it is. A destroyed object is reached by no change above it, so
// each read is a stamp of its own.
std::uint64_t Transform::LinkedStamp() const
{
    if (IsDestroyed())
        return NextStamp();
    Link();
    return m_stamp;
}

// A destroyed object has left its parent's children, so no change reaches it: it composes anew.
Vector3 Transform::CachedPosition() const
{
    if (IsDestroyed())
        return m_parent->TransformPoint(m_localPosition);
    if (!(m_cached & kPosition)) {
        // What the parent's map makes of the point when its chain sits at identity.
        if (ParentIsIdentity() && Finite(m_localPosition)) {
            m_worldPosition = Unrotated(m_localPosition);
        } else {
            m_parent->LinkAsParent();
            m_worldPosition = m_parent->TransformPoint(m_localPosition);
        }
        m_cached |= kLinked | kPosition;
    }
    return m_worldPosition;
}

Quaternion Transform::CachedRotation() const
{
    if (IsDestroyed())
        return m_parent->Rotation() * m_localRotation;
    if (!(m_cached & kRotation)) {
        // A chain at identity composes to the identity, bit for bit.
        if (ParentIsIdentity()) {
            m_worldRotation = Quaternion::Identity() * m_localRotation;
        } else {
            m_parent->LinkAsParent();
            m_worldRotation = m_parent->Rotation() * m_localRotation;
        }
        m_cached |= kLinked | kRotation;
    }
    return m_worldRotation;
}

Vector3 Transform::CachedLossyScale() const
{
    if (IsDestroyed())
        return Vector3::Scale(m_parent->LossyScale(), m_localScale);
    if (!(m_cached & kScale)) {
        if (ParentIsIdentity()) {
            m_lossyScale = Vector3::Scale(Vector3::One(), m_localScale);
        } else {
            m_parent->LinkAsParent();
            m_lossyScale = Vector3::Scale(m_parent->LossyScale(), m_localScale);
        }
        m_cached |= kLinked | kScale;
    }
    return m_lossyScale;
}

// Every inverse point or vector passes each ancestor's inverse rotation.
Quaternion Transform::InverseLocalRotation() const
{
    if (!m_inverseKept) {
        m_inverseLocalRotation = Quaternion::Inverse(m_localRotation);
        m_inverseKept = true;
    }
    return m_inverseLocalRotation;
}

void Transform::SetPosition(Vector3 position)
{
    if (!m_parent)
        SetLocalPosition(position);
    else if (ParentIsIdentity() && Finite(position))
        SetLocalPosition(Unrotated(position)); // what the parent's inverse map gives
    else
        SetLocalPosition(m_parent->InverseTransformPoint(position));
}

void Transform::SetRotation(Quaternion rotation)
{
    SetLocalRotation(m_parent ? Quaternion::Inverse(m_parent->Rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation)
{
    SetPosition(position);
    SetRotation(rotation);
}

bool Transform::FindParentIdentity() const
{
    if (!m_parent || IsDestroyed())
        return false;
    const bool identity = m_parent->IdentityChain();
    m_parent->LinkAsParent();
    m_cached |= kLinked;
    m_above = identity ? kAboveKnown | kAboveIdentity : kAboveKnown;
    return identity;
}

bool Transform::FindIdentityChain() const
{
    if (IsDestroyed())
        return false;
    const bool identity = Plain() && SameBits(m_localPosition, Vector3()) && (!m_parent || ParentIsIdentity());
    Link();
    m_cached |= identity ? kChainKnown | kIdentityChain : kChainKnown;
    return identity;
}

Vector3 Transform::TransformPoint(Vector3 point) const
{
    if (IdentityChain() && Finite(point))
        return Unrotated(point);
    const Transform* t = this;
    do {
        if (t->Plain() && Finite(point))
            point = Unrotated(point) + t->m_localPosition;
        else
            point = t->m_localRotation * Vector3::Scale(t->m_localScale, point) + t->m_localPosition;
        t = t->m_parent;
    } while (t);
    return point;
}

Vector3 Transform::InverseTransformPoint(Vector3 point) const
{
    if (IdentityChain() && Finite(point))
        return Unrotated(point);
    const Vector3 inParent = m_parent ? m_parent->InverseTransformPoint(point) : point;
    const Vector3 moved = inParent - m_localPosition;
    if (Plain() && Finite(moved))
        return Unrotated(moved);
    const Vector3 unrotated = InverseLocalRotation() * moved;
    return Vector3(SafeDivide(unrotated.x, m_localScale.x), SafeDivide(unrotated.y, m_localScale.y),
                   SafeDivide(unrotated.z, m_localScale.z));
}

Vector3 Transform::TransformVector(Vector3 vector) const
{
    const Transform* t = this;
    do {
        if (t->Plain() && Finite(vector))
            vector = Unrotated(vector);
        else
            vector = t->m_localRotation * Vector3::Scale(t->m_localScale, vector);
        t = t->m_parent;
    } while (t);
    return vector;
}

Vector3 Transform::InverseTransformVector(Vector3 vector) const
{
    const Vector3 inParent = m_parent ? m_parent->InverseTransformVector(vector) : vector;
    if (Plain() && Finite(inParent))
        return Unrotated(inParent);
    const Vector3 unrotated = InverseLocalRotation() * inParent;
    return Vector3(SafeDivide(unrotated.x, m_localScale.x), SafeDivide(unrotated.y, m_localScale.y),
                   SafeDivide(unrotated.z, m_localScale.z));
}

void Transform::Translate(Vector3 translation, ESpace relativeTo)
{
    SetPosition(Position() + (relativeTo == ESpace::SELF ? TransformDirection(translation) : translation));
}

void Transform::Rotate(Vector3 eulerAngles, ESpace relativeTo)
{
    const Quaternion turn = Quaternion::Euler(eulerAngles);
    if (relativeTo == ESpace::SELF)
        SetLocalRotation(m_localRotation * turn);
    else
        SetRotation(turn * Rotation());
}

void Transform::Rotate(Vector3 axis, float angle, ESpace relativeTo)
{
    const Vector3 worldAxis = relativeTo == ESpace::SELF ? TransformDirection(axis) : axis;
    SetRotation(Quaternion::AngleAxis(angle, worldAxis) * Rotation());
}

void Transform::RotateAround(Vector3 point, Vector3 axis, float angle)
{
    const Quaternion turn = Quaternion::AngleAxis(angle, axis);
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

void Transform::LookAt(Vector3 worldPosition, Vector3 worldUp)
{
    const Vector3 forward = worldPosition - Position();
    if (forward.SqrMagnitude() < 1e-10f)
        return;
    SetRotation(Quaternion::LookRotation(forward, worldUp));
}

void Transform::LookAt(const Transform* target, Vector3 worldUp)
{
    if (target)
        LookAt(target->Position(), worldUp);
}

Transform* Transform::Root() const
{
    const Transform* node = this;
    while (node->m_parent)
        node = node->m_parent;
    return const_cast<Transform*>(node);
}

bool Transform::IsChildOf(const Transform* ancestor) const
{
    for (const Transform* node = this; node; node = node->m_parent)
        if (node == ancestor)
            return true;
    return false;
}

int Transform::GetSiblingIndex() const
{
    if (!m_parent || IsDestroyed())
        return IsDestroyed() ? -1 : 0; // roots: order among roots is creation order
    return static_cast<int>(m_parent->m_children.IndexOf(this));
}

void Transform::SetSiblingIndex(int index)
{
    if (!m_parent || IsDestroyed())
        return;
    ChildList& siblings = m_parent->m_children;
    siblings.Remove(this);
    const auto clamped = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(siblings.size())));
    siblings.Insert(clamped, this);
}

void Transform::SetAsLastSibling()
{
    if (m_parent)
        SetSiblingIndex(static_cast<int>(m_parent->m_children.size()));
}

void Transform::DetachChildren()
{
    if (IsDestroyed())
        return;
    while (!m_children.empty()) {
        const std::size_t before = m_children.size();
        m_children.back()->SetParent(nullptr);
        if (m_children.size() == before)
            break; // refused (a callback interfered); never spin
    }
}

Transform* Transform::Find(std::string_view path) const
{
    const Transform* current = this;
    while (!path.empty() && current) {
        std::size_t slash = path.find('/');
        std::string_view segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
        const Transform* next = nullptr;
        for (const Transform* child : current->m_children)
            if (child->Name() == segment) {
                next = child;
                break;
            }
        current = next;
    }
    return const_cast<Transform*>(current);
}

} // namespace engine
