#pragma once
// The formation editor's dice strip filters: one dice kind, one dice type, skill attribute tags.
// Process-wide state: one filter per category, the active category and the event that tells the
// editor to rebuild its strip. A filter makes a new, narrower list and never changes its input.

#include <any>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/reactive/signal.h"
#include "game/tables/rows/shared_enums.h"

namespace korvane {

class DiceClass;
class DiceInfo;

namespace Filter {

class Filter {
public:
    virtual ~Filter() = default;
    // Takes a new filter value; each filter takes only the type it understands.
    virtual void UpdateData(const std::any& data) = 0;
    std::vector<DiceClass*> Filtering(const std::vector<DiceClass*>& targets) const;
    // The same, in place: drops from `list` what does not pass.
    virtual void FilterInPlace(std::vector<DiceClass*>& list) const = 0;
    // Back to the value that lets every dice pass.
    virtual void Reset() = 0;
};

// A DiceInfo clears the target when handed anything else (or nothing).
class FilterDice : public Filter {
public:
    const DiceInfo* TargetDice = nullptr;
    void UpdateData(const std::any& data) override;
    void FilterInPlace(std::vector<DiceClass*>& list) const override;
    void Reset() override { TargetDice = nullptr; }
};

class FilterDiceType : public Filter {
public:
    EDiceType TargetType = EDiceType::NONE;
    void UpdateData(const std::any& data) override;
    void FilterInPlace(std::vector<DiceClass*>& list) const override;
    void Reset() override { TargetType = EDiceType::NONE; }
};

// A mask: a dice passes when its first skill holds every bit; NONE (and 0) pass every dice.
class FilterSkillTag : public Filter {
public:
    std::int32_t TargetTag = 0;
    void UpdateData(const std::any& data) override;
    void FilterInPlace(std::vector<DiceClass*>& list) const override;
    void Reset() override { TargetTag = static_cast<std::int32_t>(ESkillAttributeTag::NONE); }
};

} // namespace Filter

enum class EFilterCategory { DICE = 0, DICE_TYPE = 1, SKILL_TAG = 2 };

class DiceFilterSystem {
public:
    // New filters, DICE active, every listener of onUpdated dropped.
    static void Initialize();
    static void SelectFilterCategory(EFilterCategory category, bool bNotify);
    static void UpdateFilterData(const std::any& data, bool bNotify);
    static void ResetFilter();
    // DICE: the kind filter alone; otherwise the type then the tag filter.
    static std::vector<DiceClass*> Filtering(const std::vector<DiceClass*>& entry);
    // The same into `kept`, whose storage is reused.
    static void Filtering(const std::vector<DiceClass*>& entry, std::vector<DiceClass*>& kept);

    static EFilterCategory ActiveCategory();
    static Filter::Filter& ActiveFilter();
    static Filter::Filter& Get(EFilterCategory category);
    static engine::Delegate<void()>& onUpdated();
};

} // namespace korvane
