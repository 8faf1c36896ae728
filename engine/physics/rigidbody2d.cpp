#include "engine/physics/rigidbody2d.h"

#include "engine/physics/contact_world2d.h"

namespace engine {

Rigidbody2D::Rigidbody2D() { detail::ContactWorld2D::Get().BodiesChanged(); }

Rigidbody2D::~Rigidbody2D() { detail::ContactWorld2D::Get().BodiesChanged(); }

Vector2 Rigidbody2D::Position() const { return GetTransform()->Position(); }

} // namespace engine
