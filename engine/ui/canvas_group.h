// CanvasGroup: alpha, interactability and raycast blocking for a whole subtree. Groups combine
// down the hierarchy (alphas multiply, a false flag anywhere wins) up to a group that ignores its
// parent groups.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/ui/event_interfaces.h"

namespace engine {

class CanvasGroup : public Behaviour, public ICanvasRaycastFilter {
public:
    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha);
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool value) { m_interactable = value; }
    // When false, nothing under the group is hit by UI raycasts.
    bool BlocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { m_blocksRaycasts = value; }
    bool IgnoreParentGroups() const { return m_ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { m_ignoreParentGroups = value; }

    bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) const override;

    // Combined over the enabled groups on object and its ancestors.
    static float CombinedAlpha(const GameObject* object);
    static bool AllowsInteraction(const GameObject* object);

private:
    float m_alpha = 1.0f;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};

} // namespace engine
