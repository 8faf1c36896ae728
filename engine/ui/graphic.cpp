/*
 * Keeps an element's colour, fade tint and material apart, and joins them when they are asked for.
 * Cross-fades write the tint and leave the set colour alone; m_fade holds the running tween, so a
 * new fade can stop the one before it. The material is a shared one until MaterialInstance swaps
 * in a private copy, and m_ownsMaterial records which of the two m_material holds. Raycast tests
 * the enabled state and the filters up the hierarchy, so the caller must test the raycast-target
 * flag and the rectangle itself.
 */
#include "engine/ui/graphic.h"

#include "engine/core/bind_live.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_frame.h"

namespace engine {
namespace {

// Built on the first call and then shared by the graphics that have no material of their own, so a
// parameter changed on it shows on all of them.
std::shared_ptr<Material> DefaultMaterial()
{
    static const auto material = std::make_shared<Material>("UI/Default", "Default UI Material");
    return material;
}

} // namespace

// Called for its side effect, the result is dropped. The component must already belong to its
// object when it is constructed.
Graphic::Graphic() { RectTransform::Of(GetGameObject()); }

std::vector<Graphic*> Graphic::FindAll(bool includeInactive)
{
    return Object::FindObjectsOfType<Graphic>(includeInactive);
}

void Graphic::Awake() { ui_detail::EnsureRegistered(); }

void Graphic::OnDestroy() { m_fade.Kill(); }

// The pointer is borrowed: after SetMaterial or the first MaterialInstance call it may no longer
// be the material in use, so don't keep it.
Material* Graphic::Material() const { return m_material ? m_material.get() : DefaultMaterial().get(); }

void Graphic::SetMaterial(std::shared_ptr<::engine::Material> material)
{
    m_material = std::move(material);
    // Without this reset, the next MaterialInstance call would hand out the newly shared material
    // as if it were a private copy.
    m_ownsMaterial = false;
}

std::shared_ptr<const Material> Graphic::MaterialForRendering() const
{
    return m_material ? m_material : DefaultMaterial();
}

Material* Graphic::MaterialInstance()
{
    if (!m_ownsMaterial) {
        // Material() falls back to the default, so a graphic without a material gets a copy of
        // that one.
        m_material = ::engine::Material::Instantiate(*Material());
        m_ownsMaterial = true;
    }
    return m_material.get();
}

void Graphic::CrossFadeColor(Color targetColor, float duration, bool ignoreTimeScale, bool useAlpha)
{
    // Stopped first, even when the new tint is set at once below; otherwise the old tween would go
    // on writing m_tint over it.
    m_fade.Kill();
    Color target = targetColor;
    // With a tint alpha of 0.5, a target of (1, 0, 0, 1) becomes (1, 0, 0, 0.5).
    if (!useAlpha)
        target.a = m_tint.a;
    // On an inactive object the tint jumps to its end value, so no fade is left waiting for it to
    // be shown.
    if (duration <= 0.0f || !GetGameObject()->ActiveInHierarchy()) {
        m_tint = target;
        return;
    }
    m_fade = TweenManager::Default()
                 .To<Color>(BindLive(
                                this, [](Graphic& graphic) { return graphic.m_tint; }, Color::White()),
                            BindLive(this, [](Graphic& graphic, Color c) { graphic.m_tint = c; }), target, duration)
                 .SetEase(EEase::LINEAR)
                 .SetUnscaledTime(ignoreTimeScale)
                 .SetTarget(this)
                 .SetLink(this);
}

void Graphic::CrossFadeAlpha(float alpha, float duration, bool ignoreTimeScale)
{
    // The target takes the tint's present red, green and blue, so an alpha fade started during a
    // colour fade replaces it and leaves those channels where they stood.
    Color target = m_tint;
    target.a = alpha;
    CrossFadeColor(target, duration, ignoreTimeScale, true);
}

RectTransform* Graphic::GetRectTransform() const { return GetComponent<RectTransform>(); }

Canvas* Graphic::GetCanvas() const { return GetComponentInParent<Canvas>(true); }

Color Graphic::DisplayedColor() const
{
    // Groups scale the alpha alone: colour alpha 0.8, tint alpha 0.5 and a group alpha of 0.5 show
    // as 0.2.
    Color c{m_color.r * m_tint.r, m_color.g * m_tint.g, m_color.b * m_tint.b, m_color.a * m_tint.a};
    c.a *= CanvasGroup::CombinedAlpha(GetGameObject());
    return c;
}

bool Graphic::Raycast(Vector2 screenPoint, const Camera* eventCamera) const
{
    if (!IsActiveAndEnabled())
        return false;
    // Once set, it stays set for the rest of the climb: later canvas groups are skipped, while
    // other filters such as masks are still asked.
    bool ignoreParentGroups = false;
    for (const Transform* t = GetTransform(); t;) {
        bool continueTraversal = true;
        const GameObject* object = t->GetGameObject();
        for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
            const Component* component = object->ComponentAt(i);
            // Ends the climb after this object, not at once, so the remaining filters on the
            // canvas's own object still have their say.
            if (const auto* canvas = dynamic_cast<const Canvas*>(component); canvas && canvas->OverrideSorting())
                continueTraversal = false;
            const auto* filter = dynamic_cast<const ICanvasRaycastFilter*>(component);
            if (!filter)
                continue;
            if (const auto* group = dynamic_cast<const CanvasGroup*>(component)) {
                if (!group->Enabled() || ignoreParentGroups)
                    continue;
                // Set before the group is asked itself, so a group that ignores its parents can
                // still refuse the point.
                if (group->IgnoreParentGroups())
                    ignoreParentGroups = true;
            }
            if (!filter->IsRaycastLocationValid(screenPoint, eventCamera))
                return false;
        }
        t = continueTraversal ? t->Parent() : nullptr;
    }
    return true;
}

} // namespace engine
