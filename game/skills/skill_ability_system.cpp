/*
 * Holds a unit's abilities and pushes their operations into its skills. Rows become operations in
 * SkillAbility, Regroup gathers these by type, and ApplyTo hands the groups to the actions and
 * adds the extra modifiers. The groups are derived data, so a change to the ability list has to be
 * followed by a regroup or a clear. The template getters read the ability rows directly.
 */
#include "game/skills/skill_ability_system.h"

#include <algorithm>

#include "game/skills/korvane_skill.h"
#include "game/skills/skill.h"
#include "game/skills/skill_action.h"
#include "game/skills/skill_modifier.h"
#include "game/skills/skill_world.h"
#include "game/tables/rows/row_slot_effect.h"
#include "game/tables/tables.h"

namespace korvane {

SkillAbility::SkillAbility(const Vessa::RowSkillAbility& row) : Row(row)
{
    for (std::size_t i = 0; i < row.ModifyType.size(); ++i) {
        // ModifyType sets the count: with three types and one ModifyOp, the second and third
        // operations get ADDRESS, which leaves a numeric type at 0.
        const EModifyOperate operate = i < row.ModifyOp.size() ? row.ModifyOp[i] : EModifyOperate::ADDRESS;
        const std::string value = i < row.Value.size() ? row.Value[i] : std::string();
        Operations.emplace_back(row.ModifyType[i], operate, value);
    }
}

void SkillAbilitySystem::Initialize(const Vessa::RowSlotEffect& effect)
{
    m_abilities.clear();
    if (const Vessa::RowSkillAbility* row = Vessa::Tables::SkillAbility().Get(effect.Ability))
        m_abilities.emplace_back(*row);
    // Also runs when no row was found, so the groups of the previous ability go too.
    Regroup();
}

void SkillAbilitySystem::Add(SkillAbility ability)
{
    m_abilities.push_back(std::move(ability));
    Regroup();
}

void SkillAbilitySystem::Clear()
{
    // Skills reached earlier keep their changed values and added modifiers.
    m_abilities.clear();
    m_groups.clear();
}

void SkillAbilitySystem::Regroup()
{
    m_groups.clear();
    for (const SkillAbility& ability : m_abilities) {
        for (const SkillAbilityOperation& operation : ability.Operations) {
            // Operations of types DAMAGE, INCREASE_SCALE, DAMAGE give two groups, the first with
            // two operations.
            auto group = std::find_if(m_groups.begin(), m_groups.end(),
                                      [&](const Group& g) { return g.Type == operation.Type; });
            if (group == m_groups.end())
                group = m_groups.insert(m_groups.end(), Group{operation.Type, {}});
            group->Operations.push_back(operation);
        }
    }
}

void SkillAbilitySystem::ApplyTo(Skill& skill) const
{
    // Copied first: an added modifier joins the skill's list below.
    const Skill::ModifierList modifiers = skill.Modifiers();
    for (const auto& modifier : modifiers) {
        for (const auto& action : modifier->GetActions()) {
            auto* target = dynamic_cast<ISkillAbilityTarget*>(action.get());
            if (!target)
                continue;
            // GetFinal resets its totals on each call, so operations of one type have to arrive
            // together to add up.
            for (const Group& group : m_groups)
                target->UpdateAbility(group.Type, group.Operations);
        }
    }
    // Each call appends these modifiers again, so applying twice to one skill gives two copies.
    for (const Group& group : m_groups) {
        if (group.Type != EModifyType::ADD_MODIFIER)
            continue;
        for (const SkillAbilityOperation& operation : group.Operations)
            skill.AddModifier(operation.StrValue);
    }
}

void SkillAbilitySystem::ApplySlotEffect(const Vessa::RowSlotEffect& effect, const std::vector<Skill*>& skills)
{
    Initialize(effect);
    const auto diceTag = static_cast<std::int32_t>(effect.DiceTag);
    for (Skill* skill : skills) {
        if (!skill)
            continue;
        // With DiceTag 6 a skill tagged 2 is skipped (2 & 6 is 2) and one tagged 7 is reached; a
        // skill that is no KorvaneSkill is not filtered.
        if (const auto* own = dynamic_cast<const KorvaneSkill*>(skill);
            own && !Reaches(diceTag, own->SkillAttributeTag()))
            continue;
        ApplyTo(*skill);
    }
}

ISkillProjectile* SkillAbilitySystem::GetAbilityProjectile() const
{
    ISkillWorld* world = ISkillWorld::Current();
    if (!world)
        return nullptr;
    for (auto it = m_abilities.rbegin(); it != m_abilities.rend(); ++it) {
        if (it->Row.ProjectileAddr.empty())
            continue;
        // When the pool gives none for this address, the loop falls back to the next older
        // ability.
        if (ISkillProjectile* projectile = world->TakeProjectile(it->Row.ProjectileAddr))
            return projectile;
    }
    return nullptr;
}

ISkillEffect* SkillAbilitySystem::TakeEffect(const std::string Vessa::RowSkillAbility::*address) const
{
    ISkillWorld* world = ISkillWorld::Current();
    if (!world)
        return nullptr;
    for (auto it = m_abilities.rbegin(); it != m_abilities.rend(); ++it) {
        const std::string& addr = it->Row.*address;
        if (addr.empty())
            continue;
        if (ISkillEffect* effect = world->TakeEffect(addr)) {
            // The attach point comes from the same row as the address, which may be an older
            // ability's.
            effect->SetAttachPointType(it->Row.AttachPoint);
            return effect;
        }
    }
    return nullptr;
}

ISkillEffect* SkillAbilitySystem::GetAbilityEffect() const { return TakeEffect(&Vessa::RowSkillAbility::EffectAddr); }

ISkillEffect* SkillAbilitySystem::GetHitEffect() const { return TakeEffect(&Vessa::RowSkillAbility::HitEffectAddr); }

} // namespace korvane
