/*
 * Holds the spawn row's construction, its field list and the conversion of its bonus fields into
 * stat operations. The row plays two parts: as a table row it is plain data found by Key, and as
 * an IStats it offers its bonuses to code that knows nothing of spawns. GetStatOperations() reads
 * just four of the members; placement, loop and timing values stay plain fields for others to
 * read. No method here changes a row once it is built.
 */
#include "game/tables/rows/row_spawn.h"

#include <utility>

#include "game/tables/loader/table.h"

namespace Vessa {

// With 23 parameters, position is what matters. Integers convert silently to float and back, so an
// argument list shifted by one place among the numbers can still compile; AttackProbability, an
// int32 between floats, would then lose its fraction. LoopPosOffset and GapBetween are both float
// vectors and are stored at whatever length they have, including empty.
RowSpawn::RowSpawn(std::string Key, korvane::ESpawnObjectType ObjectType, std::string ObjectKey, float PositionX,
                   float PositionY, korvane::EControlPointType ControlPointType, std::int32_t LoopCount,
                   float LoopInterval, std::vector<float> LoopPosOffset, std::int32_t SpawnCount, float SpawnInterval,
                   std::vector<float> GapBetween, std::int32_t LineCountX, std::int32_t LineCountY,
                   std::string MovingPath, float MovingSpeed, float PowerScale, float EnergyScale, float ShieldScale,
                   std::int32_t AttackProbability, float CollisionDamagePer, float FirstCoolDown, float SpawnDur) :
      Key(std::move(Key)),
      ObjectType(ObjectType),
      ObjectKey(std::move(ObjectKey)),
      PositionX(PositionX),
      PositionY(PositionY),
      ControlPointType(ControlPointType),
      LoopCount(LoopCount),
      LoopInterval(LoopInterval),
      LoopPosOffset(std::move(LoopPosOffset)),
      SpawnCount(SpawnCount),
      SpawnInterval(SpawnInterval),
      GapBetween(std::move(GapBetween)),
      LineCountX(LineCountX),
      LineCountY(LineCountY),
      MovingPath(std::move(MovingPath)),
      MovingSpeed(MovingSpeed),
      PowerScale(PowerScale),
      EnergyScale(EnergyScale),
      ShieldScale(ShieldScale),
      AttackProbability(AttackProbability),
      CollisionDamagePer(CollisionDamagePer),
      FirstCoolDown(FirstCoolDown),
      SpawnDur(SpawnDur)
{}

const Kavro::ClassDescriptor<RowSpawn>& RowSpawn::Descriptor()
{
    // A function-local static avoids any dependence on the start-up order of other source files:
    // it comes into being when first asked for, and C++ makes concurrent first callers wait until
    // it is complete. A new member needs its entry here as well as a place in the header and the
    // constructor.
    static const Kavro::ClassDescriptor<RowSpawn> descriptor{"RowSpawn",
                                                             {
                                                                 KAVRO_FIELD(RowSpawn, 0, Key),
                                                                 KAVRO_FIELD(RowSpawn, 1, ObjectType),
                                                                 KAVRO_FIELD(RowSpawn, 2, ObjectKey),
                                                                 KAVRO_FIELD(RowSpawn, 3, PositionX),
                                                                 KAVRO_FIELD(RowSpawn, 4, PositionY),
                                                                 KAVRO_FIELD(RowSpawn, 5, ControlPointType),
                                                                 KAVRO_FIELD(RowSpawn, 6, LoopCount),
                                                                 KAVRO_FIELD(RowSpawn, 7, LoopInterval),
                                                                 KAVRO_FIELD(RowSpawn, 8, LoopPosOffset),
                                                                 KAVRO_FIELD(RowSpawn, 9, SpawnCount),
                                                                 KAVRO_FIELD(RowSpawn, 10, SpawnInterval),
                                                                 KAVRO_FIELD(RowSpawn, 11, GapBetween),
                                                                 KAVRO_FIELD(RowSpawn, 12, LineCountX),
                                                                 KAVRO_FIELD(RowSpawn, 13, LineCountY),
                                                                 KAVRO_FIELD(RowSpawn, 14, MovingPath),
                                                                 KAVRO_FIELD(RowSpawn, 15, MovingSpeed),
                                                                 KAVRO_FIELD(RowSpawn, 16, PowerScale),
                                                                 KAVRO_FIELD(RowSpawn, 17, EnergyScale),
                                                                 KAVRO_FIELD(RowSpawn, 18, ShieldScale),
                                                                 KAVRO_FIELD(RowSpawn, 19, AttackProbability),
                                                                 KAVRO_FIELD(RowSpawn, 20, CollisionDamagePer),
                                                                 KAVRO_FIELD(RowSpawn, 21, FirstCoolDown),
                                                                 KAVRO_FIELD(RowSpawn, 22, SpawnDur),
                                                             }};
    return descriptor;
}

// Makes a new list on each call from the current field values, so changing the returned list
// leaves the row as it was. The list has four entries even when the bonuses are 0, as in a
// default-constructed row, so callers need no check for an empty result.
korvane::StatOperationList RowSpawn::GetStatOperations() const
{
    using korvane::EStat;
    using korvane::EStatOperate;
    using korvane::StatOperation;
    // HP is the odd one out: EnergyScale goes in as an ABSOLUTE amount, while the other three are
    // PERCENTAGE. A row with EnergyScale 500 and PowerScale 20 thus yields HP ABSOLUTE 500 and
    // POWER PERCENTAGE 20. All four carry the same source text, which marks them as coming from
    // this table; AttackProbability and CollisionDamagePer are left out and have to be read from
    // the row directly.
    return {
        StatOperation::Make(EStat::HP, EStatOperate::ABSOLUTE, EnergyScale, "Table:RowSpawn"),
        StatOperation::Make(EStat::MOVESPEED, EStatOperate::PERCENTAGE, MovingSpeed, "Table:RowSpawn"),
        StatOperation::Make(EStat::SHIELD, EStatOperate::PERCENTAGE, ShieldScale, "Table:RowSpawn"),
        StatOperation::Make(EStat::POWER, EStatOperate::PERCENTAGE, PowerScale, "Table:RowSpawn"),
    };
}

} // namespace Vessa

PELLAM_TABLE_INSTANTIATE(Vessa::RowSpawn)
