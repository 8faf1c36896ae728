/*
 * Builds the objects under an indicator template's root and hands their transforms and renderers
 * to the shape component, which works on them from then on. A line, an arc or a circle gets its
 * sprites first and then a "Fill" child under one of its parts, tied to the shape by a fill view.
 * The fan is different: it gets whole copies of a line template as children. The materials come
 * from two shared getters, so a value meant for one indicator has to go into a property block and
 * not into the material.
 */
#include "game/battle/presentation/indicator_parts.h"

#include <memory>

#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/render/sprite_renderer.h"
#include "game/battle/presentation/indicator_fill_view.h"
#include "game/services/assets/asset_loader.h"

namespace korvane {
namespace {

// Made at the first call and kept for the whole run. Lines and circles draw with this same object,
// so a change to it would show in both shapes.
std::shared_ptr<engine::Material> SharedFillMaterial()
{
    static const auto material = std::make_shared<engine::Material>("Korvane/IndicatorFill", "indicator_fill");
    return material;
}

// The arc's own material, shared by its sprites and its masked mesh.
std::shared_ptr<engine::Material> SharedArcMaterial()
{
    static const auto material = std::make_shared<engine::Material>("Korvane/IndicatorArc", "indicator_arc");
    return material;
}

engine::Transform* Part(engine::GameObject* root, const char* name)
{
    return engine::GameObject::Create(name, root->GetTransform())->GetTransform();
}

// The sprite name becomes the key in the atlas address: "line_body" gives
// "Atlas/indicator.spriteatlas[line_body]".
engine::SpriteRenderer* Sprite(engine::Transform* part, const char* sprite, std::shared_ptr<engine::Material> material)
{
    auto* renderer = part->GetGameObject()->AddComponent<engine::SpriteRenderer>();
    AssetLoader::ShowSprite(*renderer, std::string("Atlas/indicator.spriteatlas[") + sprite + "]");
    renderer->SetSharedMaterial(std::move(material));
    renderer->SetDrawsTurned(true);
    return renderer;
}

// A part under a shape that shows its fill (see IndicatorFillView).
void AddFillView(engine::GameObject* root, Indicator2D* indicator, engine::Transform* under, const char* sprite,
                 std::shared_ptr<engine::Material> material, IndicatorFillView::EGrowth growth)
{
    // The fill hangs under the part it fills, so it takes on that part's position, turn and
    // stretch.
    engine::Transform* fill = Part(under->GetGameObject(), "Fill");
    // Zero width and height keep the fill out of sight until it is first scaled.
    fill->SetLocalScale({0.0f, 0.0f, 1.0f});
    // Order 1 lifts the fill over the part's own sprite, which is given no order here.
    Sprite(fill, sprite, std::move(material))->SetSortingOrder(1);
    auto* view = root->AddComponent<IndicatorFillView>();
    view->Indicator = indicator;
    view->FillPart = fill;
    view->Growth = growth;
}

// AnimatedFill hands back the old value when the animator has no controller, so both are set up
// together.
void AddFillAnimator(engine::GameObject* root, engine::AssetStore& store)
{
    auto* animator = root->AddComponent<engine::Animator>();
    animator->SetRuntimeAnimatorController(engine::AnimatorController::Load(store, kIndicatorStateTableAddress));
}

} // namespace

// Takes no asset store because a line runs its fill by its own timer and needs no animator.
IndicatorLine2D* AddLineIndicatorParts(engine::GameObject* root)
{
    auto* line = root->AddComponent<IndicatorLine2D>();
    engine::Transform* body = Part(root, "Body");
    engine::Transform* head = Part(root, "Head");
    line->BodyTransform = body;
    line->HeadTransform = head;
    line->BodyRenderer = Sprite(body, "line_body", SharedFillMaterial());
    line->HeadRenderer = Sprite(head, "line_head", SharedFillMaterial());
    AddFillView(root, line, body, "line_fill", SharedFillMaterial(), IndicatorFillView::EGrowth::ALONG);
    return line;
}

IndicatorArc2D* AddArcIndicatorParts(engine::GameObject* root, engine::AssetStore& store)
{
    AddFillAnimator(root, store);
    auto* arc = root->AddComponent<IndicatorArc2D>();
    arc->CentreDot = Part(root, "CentreDot");
    Sprite(arc->CentreDot.Get(), "arc_dot", SharedArcMaterial());
    arc->LeftSide = Part(root, "LeftSide");
    Sprite(arc->LeftSide.Get(), "arc_side", SharedArcMaterial());
    arc->RightSide = Part(root, "RightSide");
    Sprite(arc->RightSide.Get(), "arc_side", SharedArcMaterial());
    engine::Transform* centre = Part(root, "Centre");
    // This one object carries both a sprite and a mesh renderer.
    arc->Centre = centre;
    // The swept area as a picture, for the painters that draw no masked mesh.
    Sprite(centre, "arc_fan", SharedArcMaterial());
    auto* masked = centre->GetGameObject()->AddComponent<engine::MeshRenderer>();
    masked->SetSharedMaterial(SharedArcMaterial());
    centre->GetGameObject()->AddComponent<engine::MeshFilter>();
    arc->MaskedCentres.emplace_back(masked);
    AddFillView(root, arc, centre, "arc_fan_fill", SharedArcMaterial(), IndicatorFillView::EGrowth::OUTWARD);
    return arc;
}

IndicatorCircle2D* AddCircleIndicatorParts(engine::GameObject* root, engine::AssetStore& store)
{
    AddFillAnimator(root, store);
    auto* circle = root->AddComponent<IndicatorCircle2D>();
    engine::Transform* disc = Part(root, "Circle");
    circle->Circle = disc;
    circle->CircleRenderer = Sprite(disc, "circle", SharedFillMaterial());
    AddFillView(root, circle, disc, "circle_fill", SharedFillMaterial(), IndicatorFillView::EGrowth::OUTWARD);
    return circle;
}

IndicatorScatterLine2D* AddScatterLineIndicatorParts(engine::GameObject* root, std::string lineTemplate, int lines,
                                                     engine::AssetStore& store)
{
    auto* fan = root->AddComponent<IndicatorScatterLine2D>();
    // The parameter is empty after the move, so the loop below reads the address from the fan.
    fan->LinePrefabAddr = std::move(lineTemplate);
    // These copies belong to the template. They are not entered in the fan's list of added lines,
    // so hiding the fan leaves them in place.
    for (int i = 0; i < lines; ++i)
        store.Instantiate(fan->LinePrefabAddr, root->GetTransform());
    return fan;
}

} // namespace korvane
