/*
 * Turns and stretches a linked line, pushes physics bodies on a trigger and tweens a rect's scale.
 * Linking lays the line out with an empty fill and AnimFill fills it afterwards, so a link comes
 * before its fill. The scale tween carries its rect as target, which is how KillTween finds it
 * again.
 */
#include "game/ui/effects/ui_effect_motion.h"

#include "engine/core/game_object.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_tween.h"
#include "game/core/math/math_util.h"

namespace korvane {

// --- UiLineLinked -----------------------------------------------------------------------------------

void UiLineLinked::Link(const IUiLineLinkable& dest)
{
    if (engine::Image* fill = imgFill.Get())
        fill->GetGameObject()->SetActive(true);
    const engine::Vector2 p = dest.GetLinePosAnchored();
    const engine::Vector2 q = GetRectTransform()->AnchoredPosition();
    GetTransform()->SetLocalEulerAngles({0.0f, 0.0f, MathUtil::AngleInDeg(q, p)});
    // The line runs from its own position q to p, so a line from (0, 0) to (30, 40) becomes 50
    // wide before the turn is applied.
    if (engine::RectTransform* root = lineRoot.Get())
        root->SetSizeWithCurrentAnchors(engine::ERectAxis::HORIZONTAL, (p - q).Magnitude());
    if (engine::Image* fill = imgFill.Get())
        fill->SetFillAmount(0.0f);
}

void UiLineLinked::Link(const IUiLineLinkable& origin, const IUiLineLinkable& dest)
{
    if (const engine::Transform* root = origin.LineRoot())
        GetTransform()->SetPosition(root->Position());
    // The move has to come first, because Link(dest) reads this object's anchored position as the
    // line's start.
    Link(dest);
}

void UiLineLinked::AnimFill(bool bTween)
{
    engine::Image* fill = imgFill.Get();
    if (!fill)
        return;
    fill->GetGameObject()->SetActive(true);
    if (bTween)
        engine::TweenFillAmount(fill, 1.0f, kFillSeconds).SetLink(this);
    else
        fill->SetFillAmount(1.0f);
}

// --- UiRigidbody2DEffector --------------------------------------------------------------------------

void UiRigidbody2DEffector::OnEnable()
{
    for (const engine::Ref<engine::Rigidbody2D>& body : rigidbody2Ds)
        if (body)
            body->WakeUp();
}

void UiRigidbody2DEffector::LateUpdate()
{
    if (!ForceTrigger)
        return;
    // Cleared in the frame that reads it, so one set gives one push and not a push every frame.
    ForceTrigger = false;
    for (const engine::Ref<engine::Rigidbody2D>& body : rigidbody2Ds)
        if (body)
            body->AddForce(forceValue, forceMode);
}

// --- UiScaleTweenAnim -------------------------------------------------------------------------------

void UiScaleTweenAnim::PlayAnim()
{
    engine::RectTransform* rect = GetRectTransform();
    // Written before the tween is made, as the tween's getter reads the rect's current scale.
    rect->SetLocalScale({startScale.x, startScale.y, 0.0f});
    // A step that runs after the rect is gone finds the handle empty and writes nothing.
    const engine::Ref<engine::RectTransform> handle(rect);
    engine::TweenManager::Default()
        .To<engine::Vector3>([handle] { return handle ? handle->LocalScale() : engine::Vector3::Zero(); },
                             [handle](engine::Vector3 scale) {
                                 if (handle)
                                     handle->SetLocalScale(scale);
                             },
                             engine::Vector3{destScale.x, destScale.y, 0.0f}, animDur)
        .SetEase(easeType)
        .SetTarget(rect)
        .SetLink(this);
}

void UiScaleTweenAnim::KillTween() { engine::TweenManager::Default().KillTarget(GetRectTransform()); }

} // namespace korvane
