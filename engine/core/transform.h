// Transform: the place of a game object in the hierarchy (parent, ordered children) and in space.
// Every game object has exactly one, created with it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/child_list.h"
#include "engine/core/component.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace engine {

// The frame of reference of Translate and Rotate.
enum class ESpace { WORLD, SELF };

class Transform;

// Keeps copies of world positions and wants to hear when one may have gone stale (see
// Transform::Watch).
class TransformWatcher {
public:
    // The watched transform, or one of its ancestors, changed its local values or parent; the
    // watch has ended. Called once the change is made, before anything else runs: transforms
    // read as after it, and the watch may be armed again here. Change no transform here.
    virtual void OnWatchedTransformChanged(std::uint32_t token) = 0;

protected:
    ~TransformWatcher() = default;
};

// Modules may derive a richer transform (a UI rect transform) and create objects with it through
// GameObject::CreateWithTransform; everything here keeps working on it.
class Transform : public Component {
public:
    // --- hierarchy ---
    Transform* Parent() const { return m_parent; }
    // Moves this object under parent (nullptr: to the root), at the end of its children. With
    // worldPositionStays the world position, rotation and scale are kept (local values change);
    // without, the local values are kept. Refused for a destroyed object or parent, and for a
    // parent inside this object's own subtree. Activation follows the new parent's at once.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* Root() const;
    bool IsChildOf(const Transform* ancestor) const; // true for itself as well

    std::size_t ChildCount() const { return m_children.size(); }
    Transform* GetChild(std::size_t index) const { return index < m_children.size() ? m_children[index] : nullptr; }
    std::span<Transform* const> Children() const { return {m_children.begin(), m_children.end()}; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Moves every child to the root.
    void DetachChildren();
    // A descendant by a relative path of names ("Panel/Button"), inactive ones included.
    Transform* Find(std::string_view path) const;

    // --- space (world units, degrees) ---
    Vector3 LocalPosition() const { return m_localPosition; }
    void SetLocalPosition(Vector3 position)
    {
        m_localPosition = position;
        LocalChanged();
    }
    Quaternion LocalRotation() const { return m_localRotation; }
    void SetLocalRotation(Quaternion rotation)
    {
        m_localRotation = rotation;
        m_inverseKept = false;
        SetPlain(kUnrotated, SameBits(rotation, Quaternion::Identity()));
        LocalChanged();
    }
    Vector3 LocalScale() const { return m_localScale; }
    void SetLocalScale(Vector3 scale)
    {
        m_localScale = scale;
        SetPlain(kUnscaled, SameBits(scale, Vector3::One()));
        LocalChanged();
    }
    // Each angle in 0..360, read back from the rotation.
    Vector3 LocalEulerAngles() const { return m_localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 euler) { SetLocalRotation(Quaternion::Euler(euler)); }

    // The world values of a child object are composed through its parents at the first read
    // after a change of its own or an ancestor's local values or parent, and kept until the next.
    Vector3 Position() const
    {
        if (!m_parent)
            return m_localPosition;
        return (m_cached & kPosition) && !IsDestroyed() ? m_worldPosition : CachedPosition();
    }
    void SetPosition(Vector3 position);
    Quaternion Rotation() const
    {
        if (!m_parent)
            return m_localRotation;
        return (m_cached & kRotation) && !IsDestroyed() ? m_worldRotation : CachedRotation();
    }
    void SetRotation(Quaternion rotation);
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 euler) { SetRotation(Quaternion::Euler(euler)); }
    // The world scale, as the product of the local scales (exact without rotated, unevenly scaled parents).
    Vector3 LossyScale() const
    {
        if (!m_parent)
            return m_localScale;
        return (m_cached & kScale) && !IsDestroyed() ? m_lossyScale : CachedLossyScale();
    }

    // Unit axes of the object in world space.
    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }
    void SetRight(Vector3 right) { SetRotation(Quaternion::FromToRotation(Vector3::Right(), right)); }
    void SetUp(Vector3 up) { SetRotation(Quaternion::FromToRotation(Vector3::Up(), up)); }
    void SetForward(Vector3 forward) { SetRotation(Quaternion::LookRotation(forward)); }

    // Points (with scale, rotation and position), directions (rotation only) and vectors
    // (scale and rotation) between this object's local space and world space.
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;
    Vector3 TransformDirection(Vector3 direction) const { return Rotation() * direction; }
    Vector3 InverseTransformDirection(Vector3 direction) const { return Quaternion::Inverse(Rotation()) * direction; }
    Vector3 TransformVector(Vector3 vector) const;
    Vector3 InverseTransformVector(Vector3 vector) const;

    // Moves by translation: along the object's own axes (SELF) or the world's.
    void Translate(Vector3 translation, ESpace relativeTo = ESpace::SELF);
    // Rotates by Euler angles (z, then x, then y) about the object's own axes or the world's.
    void Rotate(Vector3 eulerAngles, ESpace relativeTo = ESpace::SELF);
    void Rotate(Vector3 axis, float angle, ESpace relativeTo = ESpace::SELF);
    // Rotates the object about a world axis through a world point (position and rotation change).
    void RotateAround(Vector3 point, Vector3 axis, float angle);
    // Turns the forward axis toward a world point, keeping up as close to worldUp as possible;
    // nothing happens when the point is the object's position.
    void LookAt(Vector3 worldPosition, Vector3 worldUp = Vector3::Up());
    void LookAt(const Transform* target, Vector3 worldUp = Vector3::Up());

    // --- watches ---
    // The next change of this transform's or any ancestor's local values or parent reports token
    // to watcher, once; the watch then ends until armed again. A transform holds one watch (a new
    // one replaces it); the watcher must end the watch (Unwatch) before it goes away. A
    // destroyed object has left its parent, so only its own changes still reach its watch.
    // False when another watch (another watcher or token) was armed and is replaced.
    bool Watch(TransformWatcher* watcher, std::uint32_t token) const;
    void Unwatch() const { m_cached &= static_cast<std::uint8_t>(~kWatched); }

    // --- world stamps ---
    // A number that changes whenever the world position, rotation or scale of this transform may
    // have changed: a change of its own or an ancestor's local values or parent. It may change
    // when nothing moved too (a value set again; every read of a destroyed object, whose former
    // ancestors no longer reach it), never the other way. No two transforms ever share a stamp,
    // so whatever was made from the world values with a stamp stays right while the stamp reads
    // the same.
    std::uint64_t WorldStamp() const
    {
        if ((m_cached & kLinked) && !IsDestroyed())
            return m_stamp;
        return LinkedStamp();
    }

protected:
    Transform() = default;

private:
    friend struct detail::CoreAccess;
    friend class GameObject;

    void AttachTo(Transform* parent);

    // Bits of m_cached. A transform holding any bit has kLinked, and its parent has kLinked and
    // kChildLinked: a change forgets the cached values below it by walking down through the
    // transforms that hold bits, and passes over the children of one without kChildLinked unread.
    static constexpr std::uint8_t kLinked = 1;
    static constexpr std::uint8_t kPosition = 2;
    static constexpr std::uint8_t kRotation = 4;
    static constexpr std::uint8_t kScale = 8;
    static constexpr std::uint8_t kWatched = 16;       // m_watcher waits for the next change
    static constexpr std::uint8_t kChainKnown = 32;    // kIdentityChain holds for the current values
    static constexpr std::uint8_t kIdentityChain = 64; // this and every ancestor are placed at identity
    static constexpr std::uint8_t kChildLinked = 128;  // some child may hold bits

    // Bits of m_plain: the local rotation is exactly the identity, the local scale exactly one.
    // Such a transform only moves points by its local position, which the point maps do in a few
    // additions instead of a rotation (with the same result, bit for bit).
    static constexpr std::uint8_t kUnrotated = 1;
    static constexpr std::uint8_t kUnscaled = 2;
    static constexpr std::uint8_t kPlain = kUnrotated | kUnscaled;
    template <class T> static bool SameBits(const T& a, const T& b) { return std::memcmp(&a, &b, sizeof(T)) == 0; }
    void SetPlain(std::uint8_t bit, bool on)
    {
        m_plain = static_cast<std::uint8_t>(on ? m_plain | bit : m_plain & ~bit);
    }
    bool Plain() const { return m_plain == kPlain; }
    // Whether this transform and all its ancestors sit at the identity (position +0, no rotation,
    // scale one, bit for bit): then a point map through them only turns zeros into +0. Never for
    // a destroyed object, which no change of its former ancestors reaches.
    bool IdentityChain() const
    {
        if ((m_cached & kChainKnown) && !IsDestroyed())
            return m_cached & kIdentityChain;
        return FindIdentityChain();
    }
    bool FindIdentityChain() const;

    // Bits of m_above: what this transform knows of its ancestors. Only its parent's walk (or a
    // new parent) can change that, so its own changes keep it, and a transform that knows
    // anything stays linked for the walk to reach it.
    static constexpr std::uint8_t kAboveKnown = 1;
    static constexpr std::uint8_t kAboveIdentity = 2; // the parent's chain sits at identity
    // Whether the parent and all its ancestors sit at the identity, without reading the parent
    // once known. Never for a destroyed object or a root.
    bool ParentIsIdentity() const
    {
        if ((m_above & kAboveKnown) && !IsDestroyed())
            return m_above & kAboveIdentity;
        return FindParentIdentity();
    }
    bool FindParentIdentity() const;

    void LocalChanged()
    {
        if (m_cached)
            ForgetCachedSubtree();
    }
    // What a change above this transform does to it on the parent's walk.
    void ForgetAbove()
    {
        m_above = 0;
        ForgetCachedSubtree();
    }
    void ForgetCachedSubtree();
    void Link() const;
    // Links this transform as the parent of one that is about to hold bits.
    void LinkAsParent() const
    {
        if (m_cached & kChildLinked)
            return;
        Link();
        m_cached |= kChildLinked;
    }
    std::uint64_t LinkedStamp() const;
    static std::uint64_t NextStamp() { return ++s_lastStamp; }
    Vector3 CachedPosition() const;
    Quaternion CachedRotation() const;
    Vector3 CachedLossyScale() const;
    Quaternion InverseLocalRotation() const;

    // What every read of a world value or stamp checks shares the object's first cache line with
    // its destroyed flag.
    mutable std::uint8_t m_cached = 0;
    mutable std::uint8_t m_above = 0;
    std::uint8_t m_plain = kPlain;
    mutable std::uint32_t m_watchToken = 0;
    // Renewed by every walk that forgets the cached values (which reaches a transform as long as
    // it is linked); a read of it links the transform, so a stamp handed out is renewed by the
    // next change.
    std::uint64_t m_stamp = NextStamp();
    Transform* m_parent = nullptr;
    ChildList m_children;
    Vector3 m_localPosition;
    Quaternion m_localRotation = Quaternion::Identity();
    Vector3 m_localScale = Vector3::One();
    mutable Vector3 m_worldPosition;
    mutable Quaternion m_worldRotation;
    mutable Vector3 m_lossyScale;
    mutable Quaternion m_inverseLocalRotation;
    mutable bool m_inverseKept = false; // m_inverseLocalRotation is the inverse of m_localRotation
    mutable TransformWatcher* m_watcher = nullptr;

    static std::uint64_t s_lastStamp;
};

} // namespace engine

#include "engine/core/game_object.h"
