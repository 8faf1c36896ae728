#pragma once
// The skill widgets of the dice screens:
//
//   UiDiceSkillInfo     a dice's active skill: icon, name, description with its damage per cent,
//                       cool time, and the row of attribute tags;
//   UiSkillActiveSteps  the marks of how many mini dice the skill needs to activate;
//   UiSkillTag          one attribute tag in its palette colour, with the line after it;
//   UiSkillTagGroup     a row of tags taken from the object pool, laid out again after a
//                       language change while shown.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/reactive/signal.h"
#include "engine/routine/routine.h"
#include "game/services/assets/i_pool_object.h"
#include "game/tables/rows/shared_enums.h"
#include "game/ui/ui_component.h"
#include "game/ui/ui_text.h"

namespace engine {
class AssetStore;
class CanvasGroup;
class GameObject;
class Image;
class LayoutGroup;
} // namespace engine

namespace Vessa {
struct RowSkill;
struct RowActiveSkillModifier;
} // namespace Vessa

namespace korvane {

class Localizer;

namespace widget_address {
inline constexpr std::string_view kSkillTag = "UiPrefab/Common/ui_skill_tag.prefab";
inline constexpr std::string_view kSkillStepsRoyal = "UiPrefab/uiskill_minidice_royal.prefab";
inline constexpr std::string_view kSkillSteps = "UiPrefab/uiskill_minidice.prefab";
} // namespace widget_address

class UiSkillTag : public UiComponent, public IPoolObject {
public:
    engine::Ref<UiText> TxtTag;
    engine::Ref<Localizer> LocalTag;
    engine::Ref<engine::GameObject> VertLine;

    void RefreshUi(ESkillAttributeTag tag, const std::string& keyLocal, bool showLine);
    // Unparents and destroys the tag.
    void Dispose();

    void OnGetFromPool() override;
    void OnReleaseFromPool() override;
    void ClearWhenHide() override;
    void OnDestroyFromPool() override {}
};

class UiSkillTagGroup : public UiComponent {
public:
    void RefreshUi(const std::vector<ESkillAttributeTag>& tag, const std::vector<std::string>& nameKey);
    void Clear();
    const std::vector<engine::Ref<UiSkillTag>>& Tags() const { return _tagList; }
    // How many relayouts a language change started.
    int RelayoutCount() const { return m_relayouts; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { m_language.Disconnect(); }
    void OnDestroy() override;

private:
    engine::Routine Relayout();

    std::vector<engine::Ref<UiSkillTag>> _tagList;
    engine::Ref<engine::LayoutGroup> _layoutGroup;
    engine::ScopedConnection m_language;
    int m_relayouts = 0;
};

class UiSkillActiveSteps : public UiComponent {
public:
    float ActiveAlpha = 1.0f;
    float InactiveAlpha = 0.25f;

    // Group i is active when i is below step.
    void SetStep(int step);
    void Clear();
    const std::vector<engine::Ref<engine::CanvasGroup>>& Steps() const { return _steps; }

protected:
    void Awake() override;

private:
    void Collect();

    std::vector<engine::Ref<engine::CanvasGroup>> _steps;
};

class UiDiceSkillInfo : public UiComponent {
public:
    engine::Ref<engine::Image> iconSkill;
    engine::Ref<Localizer> localName; // optional
    engine::Ref<Localizer> localDesc; // optional
    engine::Ref<UiText> txtCoolTime;  // optional
    engine::Ref<UiSkillTagGroup> groupTag;

    // The skill of that row at that skill level. Name, description (with the cool time and the
    // damage per cent as its arguments) and cool time change only for an active skill (one with a
    // modifier row at that level); icon and tags always.
    void RefreshUi(const Vessa::RowSkill* skill, int skillLevel);

    // The modifier row of an active skill at that level, or none.
    static const Vessa::RowActiveSkillModifier* ActiveModifier(const Vessa::RowSkill* skill, int skillLevel);
    // SkillDam as the description's per cent: the single-precision product, halves to even.
    static int DamagePercent(float skillDam);
};

namespace ui {
class Node;
} // namespace ui

// A skill panel node of that size: icon, name, cool time, description and the tag row.
ui::Node SkillInfoNode(std::string name, engine::Vector2 size);

// Registers the skill tag and the two step-mark templates.
void RegisterSkillWidgetTemplates(engine::AssetStore& store);

} // namespace korvane
