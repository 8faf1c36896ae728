// What the contact step tells components. A component that implements IContactReceiver2D on a
// collider's object, or on the object of the collider's attached body, is told about that
// collider's contacts after each physics step (never during it), enabled or not.
#pragma once

#include <cstdint>

#include "engine/math/vector.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;

// One collision contact as seen from one side: `collider` is the other side's, `otherCollider`
// this side's own.
struct Collision2D {
    Collider2D* collider = nullptr;
    Collider2D* otherCollider = nullptr;
    Rigidbody2D* rigidbody = nullptr;      // the other side's attached body, or null
    Rigidbody2D* otherRigidbody = nullptr; // this side's attached body, or null
    // The other side's body object when it has a body, else its collider's object.
    GameObject* gameObject = nullptr;
    // A point of the contact: the other collider's point nearest to this collider's centre.
    Vector2 point;
};

class IContactReceiver2D {
public:
    virtual ~IContactReceiver2D() = default;
    virtual void OnTriggerEnter2D(Collider2D* other) { (void)other; }
    virtual void OnTriggerStay2D(Collider2D* other) { (void)other; }
    virtual void OnTriggerExit2D(Collider2D* other) { (void)other; }
    virtual void OnCollisionEnter2D(const Collision2D& collision) { (void)collision; }
    virtual void OnCollisionStay2D(const Collision2D& collision) { (void)collision; }
    virtual void OnCollisionExit2D(const Collision2D& collision) { (void)collision; }

    // A group (non-zero) that this receiver has no use for contacts with. A collider is in a
    // group when its object and, if its body lies on another object, that object carry receivers
    // and all of them name the group. The contact step leaves out a pair of two colliders in one
    // group: the pair is not made and nobody is told (a crowd of one side, whose contacts with
    // each other are turned away, costs nothing). Asked before each step's pairs are found; a
    // receiver whose answer changes calls Physics2D::ContactGroupsChanged(), and a pair left out
    // from then on ends with an exit, while a pair let in while touching begins. So a receiver
    // that names a group must
    // - do nothing with a contact between its collider and a collider in the same group, and
    // - treat a contact with a collider that joined or left the group while touching it like a
    //   lasting one: do nothing with its exit, and take its beginning as a lasting contact.
    virtual std::uint32_t ContactGroup() const { return 0; }
};

} // namespace engine
