// ActorPicker: every targeting question of the battle code, answered from the actor registry:
// the nearest enemy (monsters, projectiles, origins) and the candidate set, the nearest or a
// random target of a skill's targeting. Distances are straight-line 3D distances from the origin
// to an actor's world position. Answers are none (or an empty set) rather than failures.
//
// Main thread only and not re-entrant: two scratch lists are reused between calls, so a steady
// frame allocates only the arrays that PickMultiple, PickTargetEntry and GetTargets return (a
// caller's own list for PickMultiple allocates nothing once grown).
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/math/vector.h"
#include "game/battle/actors/actor.h"
#include "game/skills/targeting/skill_targeting_param.h"

namespace korvane {

class ActorPicker {
public:
    using IgnoreList = std::span<Actor* const>;

    // The nearest valid actor of another team than finderTeam within [minRadius, maxRadius], or
    // none; nothing is looked for while no list exists under exactly targetTag. The finder
    // itself is not used.
    static Actor* PickNearest(Actor* finder, ETeam finderTeam, EActorTag targetTag, engine::Vector3 origin,
                              float minRadius, float maxRadius, IgnoreList ignore = {});
    // One target of the targeting (marked as targeted by the finder), or none.
    static Actor* Pick(Actor* finder, engine::Vector3 origin, const SkillTargetingParam& param, IgnoreList ignore = {});
    // Every candidate, or none when there are none.
    static std::optional<std::vector<Actor*>> PickMultiple(Actor* finder, engine::Vector3 origin,
                                                           const SkillTargetingParam& param, IgnoreList ignore = {});
    // The same candidates into out (cleared first), so that a caller can keep its storage; false
    // (and out empty) when there are none.
    static bool PickMultiple(std::vector<Actor*>& out, Actor* finder, engine::Vector3 origin,
                             const SkillTargetingParam& param, IgnoreList ignore = {});
    // The candidates after the tag, ignore and range tests; none when no entry is left after the
    // ignore list.
    static std::optional<std::vector<Actor*>> PickTargetEntry(Actor* finder, engine::Vector3 origin,
                                                              const SkillTargetingParam& param, IgnoreList ignore = {});
    // Fills list with the actors of every tag set that lies inside the mask, keys in map order.
    static void CollectEntry(std::vector<Actor*>& list, EActorTag mask);
    // The actors of the targeting's tag sets that pass the range, team and tracker tests.
    static std::vector<Actor*> GetTargets(Actor* finder, engine::Vector3 origin, const SkillTargetingParam& param);
    static bool IsValidTarget(Actor* instigator, Actor* target, EUnitTargetTeam team, EActorTag mask);
    // Where a targeting starts (see the targeting's origin type).
    static engine::Vector3 GetOriginPos(Actor* finder, Actor* target, const SkillTargetingParam& param);
    // Records / forgets the tracker's name in the target's trackers.
    static void ActorTargeted(Actor* target, const IActorTrackable* tracker);
    static void ActorUnTargeted(Actor* target, const IActorTrackable* tracker);

private:
    static bool HasTagKey(EActorTag tag);
    // PickTargetEntry into the picked scratch list; false when the entry list came out empty.
    static bool FillCandidates(Actor* finder, engine::Vector3 origin, const SkillTargetingParam& param,
                               IgnoreList ignore);
    static void FilterTargets(Actor* finder, engine::Vector3 origin, const SkillTargetingParam& param);
    static Actor* NearestCandidate(Actor* finder, engine::Vector3 origin, const SkillTargetingParam& param,
                                   IgnoreList ignore);
    static std::vector<Actor*>& EntryList();
    static std::vector<Actor*>& PickedList();
};

} // namespace korvane
