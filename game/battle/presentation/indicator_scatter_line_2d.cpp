/*
 * Runs a fan of lines: each step moves it to its performer, turns its timer into a fill, and hands
 * every line its share of the opening. The list of lines is kept between steps and collected again
 * on enable or when the number of children changes.
 */
#include "game/battle/presentation/indicator_scatter_line_2d.h"

#include <algorithm>

#include "engine/math/mathf.h"
#include "game/services/assets/asset_loader.h"
#include "game/skills/performer/i_skill_action_performable.h"

namespace korvane {

// 370 becomes 10 and -30 becomes 330.
void IndicatorScatterLine2D::SetArc(float value) { _arc = engine::Mathf::Repeat(value, 360.0f); }

LineRegionBase2D* IndicatorScatterLine2D::LinePrefab() const
{
    if (LinePrefabAddr.empty())
        return nullptr;
    return AssetLoader::Store().LoadComponent<LineRegionBase2D>(LinePrefabAddr);
}

void IndicatorScatterLine2D::Add(int amount)
{
    for (int i = 0; i < amount; ++i) {
        engine::GameObject* line = AssetLoader::Store().Instantiate(LinePrefabAddr, GetTransform());
        if (!line)
            return; // the store logged why
        m_added.emplace_back(line);
    }
}

void IndicatorScatterLine2D::Remove(int amount)
{
    engine::Transform* transform = GetTransform();
    amount = std::clamp(amount, 0, static_cast<int>(transform->ChildCount()));
    for (int i = 0; i < amount; ++i)
        engine::Object::Destroy(transform->GetChild(transform->ChildCount() - 1)->GetGameObject());
}

// The added lines come on top of those built into the template.
void IndicatorScatterLine2D::OnInitialize(const CastingIndicatorParam& param)
{
    SetLength(param.length);
    SetWidth(param.width);
    SetArc(param.arc);
    Add(param.scatterCount);
}

void IndicatorScatterLine2D::ClearWhenHide()
{
    // A line may have been destroyed since it was added, so its reference is checked first.
    for (const auto& line : m_added)
        if (engine::GameObject* object = line.Get())
            engine::Object::Destroy(object);
    m_added.clear();
    Indicator2D::ClearWhenHide();
}

void IndicatorScatterLine2D::CollectRegions()
{
    _regions.clear();
    // Inactive lines are collected too. A line's place in this list decides its angle.
    for (LineRegionBase2D* line : GetGameObject()->GetComponentsInChildren<LineRegionBase2D>(true))
        _regions.emplace_back(line);
}

void IndicatorScatterLine2D::Step(float dt)
{
    if (ISkillActionPerformable* owner = Owner())
        GetTransform()->SetPosition(owner->PerformerPos());
    if (m_timer > 0.0f) {
        const float duration = CastingDuration();
        // Uses the time left before this frame is taken off: 0.5 of 2 seconds left gives 0.75. A
        // zero duration counts as full.
        SetFillProgress(duration > 0.0f ? 1.0f - m_timer / duration : 1.0f);
        m_timer = std::max(0.0f, m_timer - dt);
    }
    const int children = static_cast<int>(GetTransform()->ChildCount());
    if (children != _prevCount)
        CollectRegions();

    const int count = static_cast<int>(_regions.size());
    for (int i = 0; i < count; ++i) {
        LineRegionBase2D* line = _regions[static_cast<std::size_t>(i)].Get();
        if (!line)
            continue;
        // Three lines over 60 degrees get -30, 0 and 30. A single line points straight ahead,
        // which also avoids dividing by zero.
        line->Angle = count == 1 ? 0.0f : _arc / static_cast<float>(count - 1) * static_cast<float>(i) - _arc / 2.0f;
        line->Length = _length;
        line->Width = _width;
        line->SetFillProgress(FillProgress());
    }
    _prevCount = children;
}

} // namespace korvane
