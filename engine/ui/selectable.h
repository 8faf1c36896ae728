// Selectable: the base of interactive controls. It tracks the pointer (inside, pressed) and the
// selection, and shows its state on its target graphic by colour tint: the state's colour ×
// ColorMultiplier is faded into the graphic's tint over FadeDuration seconds of unscaled time (so
// controls still respond while the game's time scale is 0). A control is interactable when its own
// flag is on and every canvas group above allows interaction.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/ui/event_data.h"
#include "engine/ui/event_interfaces.h"

namespace engine {

class Graphic;

enum class ESelectableTransition { NONE, COLOR_TINT };
enum class ESelectionState { NORMAL, HIGHLIGHTED, PRESSED, SELECTED, DISABLED };

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1.0f};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1.0f};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1.0f;
    float fadeDuration = 0.1f; // seconds, unscaled
};

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    // Adds the object's RectTransform when it has none. The target graphic defaults to the
    // graphic on the same object when none is set by the time the control wakes.
    Selectable();

    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool interactable);
    // Own flag, canvas groups and being active and enabled.
    bool IsInteractable() const;

    Graphic* TargetGraphic() const { return m_targetGraphic.Get(); }
    void SetTargetGraphic(Graphic* graphic);
    ESelectableTransition Transition() const { return m_transition; }
    void SetTransition(ESelectableTransition transition) { m_transition = transition; }
    const ColorBlock& Colors() const { return m_colors; }
    void SetColors(const ColorBlock& colors);

    ESelectionState CurrentSelectionState() const;
    bool IsPointerInside() const { return m_pointerInside; }
    bool IsPointerDown() const { return m_pointerDown; }
    bool HasSelection() const { return m_hasSelection; }
    // Makes this the event system's selected object.
    void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Follows interactability changes from canvas groups.
    void Update() override;

    // Shows state on the target graphic (at once when instant).
    virtual void DoStateTransition(ESelectionState state, bool instant);
    void EvaluateAndTransition(bool instant = false);

private:
    bool m_interactable = true;
    Ref<Graphic> m_targetGraphic;
    ESelectableTransition m_transition = ESelectableTransition::COLOR_TINT;
    ColorBlock m_colors;
    bool m_pointerInside = false;
    bool m_pointerDown = false;
    bool m_hasSelection = false;
    ESelectionState m_shown = ESelectionState::NORMAL;
};

} // namespace engine
