/*
 * Keeps one process-wide pointer for each interface, starting at null. SetCurrent only replaces
 * the pointer and deletes nothing, so the installer keeps ownership and should uninstall with null
 * before destroying its object.
 */
#include "game/skills/skill_world.h"

namespace korvane {
namespace {

ISkillWorld*& WorldSlot()
{
    static ISkillWorld* world = nullptr;
    return world;
}

ISpawnSeqPerformer*& SpawnSlot()
{
    static ISpawnSeqPerformer* performer = nullptr;
    return performer;
}

} // namespace

ISkillWorld* ISkillWorld::Current() { return WorldSlot(); }
void ISkillWorld::SetCurrent(ISkillWorld* world) { WorldSlot() = world; }
ISpawnSeqPerformer* ISpawnSeqPerformer::Current() { return SpawnSlot(); }
void ISpawnSeqPerformer::SetCurrent(ISpawnSeqPerformer* performer) { SpawnSlot() = performer; }

} // namespace korvane
