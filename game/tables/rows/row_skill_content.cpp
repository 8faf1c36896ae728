/*
 * Builds skill content rows and describes their fields for serialization. Apart from MaxLv every
 * member is a string, so argument order is the main thing to watch. The constructor and the
 * descriptor both follow the order of the struct, and the row owns its text once built.
 */
#include "game/tables/rows/row_skill_content.h"

#include <utility>

#include "game/tables/loader/table.h"

namespace Vessa {

// The types separate only MaxLv from its neighbours; the six strings before it and the two after
// it can be mixed up among themselves without a compile error. UpgradePrice is text and is stored
// without being parsed, so a malformed number is not noticed here. KeyNextSkill is likewise stored
// without a lookup.
RowSkillContent::RowSkillContent(std::string Key, std::string Name, std::string IconAddr, std::string DescKey,
                                 std::string SkillAddr, std::string SkillTag, std::int32_t MaxLv,
                                 std::string UpgradePrice, std::string KeyNextSkill) :
      Key(std::move(Key)),
      Name(std::move(Name)),
      IconAddr(std::move(IconAddr)),
      DescKey(std::move(DescKey)),
      SkillAddr(std::move(SkillAddr)),
      SkillTag(std::move(SkillTag)),
      MaxLv(MaxLv),
      UpgradePrice(std::move(UpgradePrice)),
      KeyNextSkill(std::move(KeyNextSkill))
{}

const Kavro::ClassDescriptor<RowSkillContent>& RowSkillContent::Descriptor()
{
    // Numbers 0 to 8 match the constructor's parameters one for one. The descriptor is made when
    // first asked for and lives until the program ends, so callers may keep the reference.
    static const Kavro::ClassDescriptor<RowSkillContent> descriptor{"RowSkillContent",
                                                                    {
                                                                        KAVRO_FIELD(RowSkillContent, 0, Key),
                                                                        KAVRO_FIELD(RowSkillContent, 1, Name),
                                                                        KAVRO_FIELD(RowSkillContent, 2, IconAddr),
                                                                        KAVRO_FIELD(RowSkillContent, 3, DescKey),
                                                                        KAVRO_FIELD(RowSkillContent, 4, SkillAddr),
                                                                        KAVRO_FIELD(RowSkillContent, 5, SkillTag),
                                                                        KAVRO_FIELD(RowSkillContent, 6, MaxLv),
                                                                        KAVRO_FIELD(RowSkillContent, 7, UpgradePrice),
                                                                        KAVRO_FIELD(RowSkillContent, 8, KeyNextSkill),
                                                                    }};
    return descriptor;
}

} // namespace Vessa

PELLAM_TABLE_INSTANTIATE(Vessa::RowSkillContent)
