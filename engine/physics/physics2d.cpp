/*
 * Forwards the static physics calls to one shared contact world, which holds the layer masks, the
 * settings and the step statistics. Setters write straight into that world and keep no copy here.
 * Simulate searches for pairs before it reports them, and callers that run the two halves
 * themselves need the same order.
 */
#include "engine/physics/physics2d.h"

#include "engine/core/layer_mask.h"
#include "engine/log/log.h"
#include "engine/physics/contact_world2d.h"

namespace engine {
namespace {

detail::ContactWorld2D& World() { return detail::ContactWorld2D::Get(); }

bool ValidLayer(int layer) { return layer >= 0 && layer < LayerMask::kLayerCount; }

} // namespace

void Physics2D::IgnoreLayerCollision(int layer1, int layer2, bool ignore)
{
    if (!ValidLayer(layer1) || !ValidLayer(layer2)) {
        Log::Error("Physics2D::IgnoreLayerCollision: layers must be 0..31");
        return;
    }
    auto& masks = World().LayerMasks();
    // A set bit means that the two layers contact. Both rows change together so that the matrix
    // stays symmetric: ignoring layers 3 and 5 clears bit 5 in masks[3] and bit 3 in masks[5].
    const std::uint32_t bit1 = 1u << layer1, bit2 = 1u << layer2;
    if (ignore) {
        masks[layer1] &= ~bit2;
        masks[layer2] &= ~bit1;
    } else {
        masks[layer1] |= bit2;
        masks[layer2] |= bit1;
    }
}

void Physics2D::IgnoreLayerCollision(std::string_view layer1, std::string_view layer2, bool ignore)
{
    const int a = LayerMask::NameToLayer(layer1), b = LayerMask::NameToLayer(layer2);
    // Both names must resolve before either mask is touched.
    if (a < 0 || b < 0) {
        Log::Error("Physics2D::IgnoreLayerCollision: unknown layer name");
        return;
    }
    IgnoreLayerCollision(a, b, ignore);
}

bool Physics2D::GetIgnoreLayerCollision(int layer1, int layer2)
{
    if (!ValidLayer(layer1) || !ValidLayer(layer2))
        return false;
    return (World().LayerMasks()[layer1] & (1u << layer2)) == 0;
}

std::uint32_t Physics2D::GetLayerCollisionMask(int layer)
{
    return ValidLayer(layer) ? World().LayerMasks()[layer] : 0u;
}

void Physics2D::ContactGroupsChanged() { World().GroupsChanged(); }

void Physics2D::SetBroadphaseCellSize(float worldUnits)
{
    // Negative values and NaN fail the comparison and are stored as 0, the automatic size.
    World().cellSizeSetting = worldUnits > 0.0f ? worldUnits : 0.0f;
}

bool Physics2D::AutoSimulation() { return World().autoSimulation; }
void Physics2D::SetAutoSimulation(bool enabled) { World().autoSimulation = enabled; }

void Physics2D::Simulate()
{
    World().FindContacts();
    World().ReportContacts();
}

void Physics2D::FindContacts() { World().FindContacts(); }
void Physics2D::ReportContacts() { World().ReportContacts(); }
const ContactStepStats& Physics2D::LastStepStats() { return World().stats; }
void Physics2D::ResetSettings() { World().Reset(); }

} // namespace engine
