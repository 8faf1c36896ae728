// Skill abilities: a SkillAbility row turned into modify operations, and the per-unit system that
// holds the abilities of a unit (its slot effect), groups their operations by type and applies them
// to the unit's skills: run-time values of the actions that take abilities, extra modifiers, and
// other projectile, effect and hit-effect templates.
#pragma once

#include <cstdint>
#include <vector>

#include "game/skills/skill_ability_operation.h"
#include "game/tables/rows/row_skill_ability.h"

namespace Vessa {
struct RowSlotEffect;
}

namespace korvane {

class ISkillEffect;
class ISkillProjectile;
class Skill;

struct SkillAbility {
    SkillAbility() = default;
    // One operation per entry of the row's ModifyType, in order; a shorter ModifyOp or Value list
    // gives ADDRESS and an empty text for the missing entries.
    explicit SkillAbility(const Vessa::RowSkillAbility& row);

    Vessa::RowSkillAbility Row;
    SkillAbilityOperations Operations;
};

class SkillAbilitySystem {
public:
    struct Group {
        EModifyType Type = EModifyType::DAMAGE;
        SkillAbilityOperations Operations;
    };

    // Replaces the abilities with the one the slot effect's Ability names; a key with no
    // SkillAbility row leaves the system empty.
    void Initialize(const Vessa::RowSlotEffect& effect);
    // Appends an ability and regroups.
    void Add(SkillAbility ability);
    void Clear();

    // Every action of every modifier that takes abilities gets each group; then each ADD_MODIFIER
    // operation adds its modifier to the skill (these new modifiers get no groups).
    void ApplyTo(Skill& skill) const;

    // A unit's slot effect: the system takes the effect's ability, then applies it to every skill,
    // except the game's own skills whose attribute tags lack a bit of the effect's DiceTag (a
    // DiceTag of 0 reaches every skill).
    void ApplySlotEffect(const Vessa::RowSlotEffect& effect, const std::vector<Skill*>& skills);
    // Whether an effect with that DiceTag reaches a skill with those attribute tags.
    static bool Reaches(std::int32_t diceTag, std::int32_t skillTags) { return (skillTags & diceTag) == diceTag; }

    // The newest ability's template that the pool can give, or none.
    ISkillProjectile* GetAbilityProjectile() const;
    ISkillEffect* GetAbilityEffect() const;
    ISkillEffect* GetHitEffect() const;

    const std::vector<SkillAbility>& Abilities() const { return m_abilities; }
    // The types in order of first appearance; within a type, ability order then row order.
    const std::vector<Group>& Groups() const { return m_groups; }

private:
    void Regroup();
    ISkillEffect* TakeEffect(const std::string Vessa::RowSkillAbility::*address) const;

    std::vector<SkillAbility> m_abilities;
    std::vector<Group> m_groups;
};

} // namespace korvane
