/*
 * Works out an object's opacity and whether it can be used by walking from it up through its
 * parents and reading the enabled groups on each. A null object gives 1 and true.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/game_object.h"
#include "engine/math/mathf.h"

namespace engine {

void CanvasGroup::SetAlpha(float alpha) { m_alpha = Mathf::Clamp01(alpha); }

bool CanvasGroup::IsRaycastLocationValid(Vector2, const Camera*) const { return m_blocksRaycasts; }

float CanvasGroup::CombinedAlpha(const GameObject* object)
{
    float alpha = 1.0f;
    for (const Transform* t = object ? object->GetTransform() : nullptr; t; t = t->Parent()) {
        for (const CanvasGroup* group : t->GetGameObject()->GetComponents<CanvasGroup>()) {
            if (!group->Enabled())
                continue;
            alpha *= group->m_alpha;
            // Tested after multiplying, so the group's own alpha counts: 0.5 under 0.5 gives 0.25,
            // or 0.5 when the inner one ignores its parents.
            if (group->m_ignoreParentGroups)
                return alpha;
        }
    }
    return alpha;
}

bool CanvasGroup::AllowsInteraction(const GameObject* object)
{
    for (const Transform* t = object ? object->GetTransform() : nullptr; t; t = t->Parent()) {
        for (const CanvasGroup* group : t->GetGameObject()->GetComponents<CanvasGroup>()) {
            if (!group->Enabled())
                continue;
            if (!group->m_interactable)
                return false;
            if (group->m_ignoreParentGroups)
                return true;
        }
    }
    return true;
}

} // namespace engine
