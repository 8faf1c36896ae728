/*
 * Turns the safe area's pixel edges into anchor fractions whenever the area or the screen size
 * differs from the values last recorded.
 */
#include "engine/ui/safe_area_fitter.h"

#include "engine/core/game_object.h"
#include "engine/render/screen.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void SafeAreaFitter::Awake() { RectTransform::Of(GetGameObject()); }

void SafeAreaFitter::OnEnable() { Refresh(); }

void SafeAreaFitter::Update()
{
    const Vector2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    if (Screen::SafeArea() != m_applied || screen != m_screen)
        Refresh();
}

void SafeAreaFitter::Refresh()
{
    RectTransform* rect = GetComponent<RectTransform>();
    const Rect safe = Screen::SafeArea();
    const Vector2 screen{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    // Recorded before the early return, so Update does not call again until a value changes.
    m_applied = safe;
    m_screen = screen;
    if (!rect || screen.x <= 0.0f || screen.y <= 0.0f)
        return;
    // On a screen 2000 high, a safe area from 100 to 1900 gives anchors 0.05 and 0.95.
    rect->SetAnchors({safe.XMin() / screen.x, safe.YMin() / screen.y},
                     {safe.XMax() / screen.x, safe.YMax() / screen.y});
    rect->SetSizeDelta(Vector2::Zero());
    rect->SetAnchoredPosition(Vector2::Zero());
}

} // namespace engine
