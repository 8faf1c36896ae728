// Checks of the skill assets under the asset root's Skill folder and of the table columns that
// name them. Every file is loaded the way the game loads it (through an asset store over the root,
// read by the record mapping), so a file that passes here loads in the game; on top of the game's
// rule, members the records do not know are reported (the game ignores them, so a misspelt member
// silently keeps its default).
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/codec/json.h"
#include "engine/codec/json_record.h"
#include "engine/log/log.h"
#include "game/skills/actions/effect_actions.h"
#include "game/skills/actions/projectile_actions.h"
#include "game/skills/skill_asset.h"
#include "game/skills/skill_modifier.h"
#include "tools/tablecheck/checker.h"
#include "tools/tablecheck/skill_action_checks.h"

namespace korvane::tablecheck {
namespace {

namespace fs = std::filesystem;

constexpr const char* kSkillFolder = "Skill";
constexpr const char* kModifierFolder = "Skill/Modifier";

// Member paths as the record mapping writes them: "$.Context.EventHandledAction[0]".
std::string Member(const std::string& parent, const std::string& name) { return parent + "." + name; }
std::string Element(const std::string& parent, std::size_t index) { return parent + "[" + std::to_string(index) + "]"; }

// Members of `source` that the record read from it does not write back: the ones it does not know.
// Values whose form differs from the written one (a vector as [x, y]) are not walked into.
void UnknownMembers(const engine::Json& source, const engine::Json& written, const std::string& path,
                    std::vector<std::string>& out)
{
    if (source.is_object() && written.is_object()) {
        for (const auto& [name, value] : source.items()) {
            const auto found = written.find(name);
            if (found == written.end())
                out.push_back(Member(path, name));
            else
                UnknownMembers(value, *found, Member(path, name), out);
        }
    } else if (source.is_array() && written.is_array() && source.size() == written.size()) {
        for (std::size_t i = 0; i < source.size(); ++i)
            UnknownMembers(source[i], written[i], Element(path, i), out);
    }
}

// The condition dataset class each condition kind is made from.
const char* DatasetTagFor(ETypeConditionExecutive type)
{
    switch (type) {
    case ETypeConditionExecutive::CASTER_DEATH:
        return "ConditionDatasetCasterDeath";
    case ETypeConditionExecutive::LIFE_RATE:
        return "ConditionDatasetLifeRate";
    case ETypeConditionExecutive::SPECIFIC_DEATH:
        return "ConditionDatasetSpecificDeath";
    default:
        return nullptr;
    }
}

class SkillAssetChecks {
public:
    SkillAssetChecks(Checker& c, const fs::path& root) : m_c(c), m_store(root), m_root(root) {}

    void Run()
    {
        // Every shipped file, also one that nothing names yet.
        for (const std::string& address : Files(kModifierFolder))
            CheckModifier(address);
        for (const std::string& address : Files(kSkillFolder))
            CheckSkill(address);
        CheckTableAddresses();
    }

private:
    template <class T> struct Loaded {
        std::shared_ptr<const T> asset;
        std::string why; // why there is none
    };

    std::vector<std::string> Files(const char* folder) const
    {
        std::set<std::string> addresses; // sorted, so that findings come in a fixed order
        std::error_code error;
        for (const auto& entry : fs::directory_iterator(m_root / folder, error)) {
            if (entry.is_regular_file() && entry.path().extension() == ".asset")
                addresses.insert(std::string(folder) + "/" + entry.path().filename().string());
        }
        return {addresses.begin(), addresses.end()};
    }

    // A finding about a place inside an asset file: "<address>:<member path>: message".
    void ReportFile(const std::string& address, const std::string& path, std::string message)
    {
        m_c.ReportKey(address, path, "", std::move(message));
    }

    // Loads an asset once; its own faults are reported against the file the first time.
    template <class T>
    const Loaded<T>& Load(const std::string& address, std::map<std::string, Loaded<T>>& cache, const char* what)
    {
        if (const auto found = cache.find(address); found != cache.end())
            return found->second;
        Loaded<T>& loaded = cache[address];
        engine::AssetPtr<engine::Json> json;
        {
            engine::ScopedLogCapture quiet; // the store's own messages say what the findings say
            json = m_store.Load<engine::Json>(address);
        }
        if (!json) {
            const bool exists = fs::exists(m_root / address);
            loaded.why = exists ? "is not valid JSON" : "is no file under the asset root";
            if (exists)
                ReportFile(address, "-", "not valid JSON (the asset does not load)");
            return loaded;
        }
        auto record = std::make_shared<T>();
        engine::codec::JsonReadError error;
        if (!engine::codec::JsonCodec<T>::Read(*json, *record, error)) {
            const std::string described = error.Describe();
            const auto split = described.find(": ");
            ReportFile(address, described.substr(0, split), described.substr(split + 2) + " (the asset does not load)");
            loaded.why = "does not load as " + std::string(what);
            return loaded;
        }
        std::vector<std::string> unknown;
        UnknownMembers(*json, engine::codec::ToJson(*record), "$", unknown);
        for (const std::string& path : unknown)
            ReportFile(address, path, "unknown member (the game ignores it)");
        loaded.asset = std::move(record);
        return loaded;
    }

    const Loaded<SkillAsset>& Skill(const std::string& address) { return Load(address, m_skills, "a skill asset"); }
    const Loaded<SkillModifierAsset>& Modifier(const std::string& address)
    {
        return Load(address, m_modifiers, "a modifier asset");
    }

    // A modifier's actions, once per address.
    void CheckModifier(const std::string& address)
    {
        const std::shared_ptr<const SkillModifierAsset> modifier = Modifier(address).asset;
        if (!modifier || !m_checkedModifiers.insert(address).second)
            return;
        ActionCheckContext context;
        context.hasSpawnSeq = [this](const std::string& key) {
            for (const auto& row : m_c.Data().Rows("SpawnSeq"))
                if (Checker::Str(row, "Key") == key)
                    return true;
            return false;
        };
        context.report = [this, &address](const std::string& path, std::string message) {
            ReportFile(address, path, std::move(message));
        };
        CheckModifierActions(modifier->Context, context);
    }

    // A dice skill (or a modifier added to one) must not change paths: only monsters have one.
    void CheckNoMovingPath(const std::string& file, const std::string& path, const std::string& modifier)
    {
        const std::shared_ptr<const SkillModifierAsset> loaded = Modifier(modifier).asset;
        if (loaded && HasActionOfType(loaded->Context, ESkillActionType::MOVING_PATH))
            ReportFile(file, path,
                       Quoted(modifier) + " has a MOVING_PATH action, which only monster skills can perform");
    }

    // A dice unit's attack direction is its movement since the last frame, zero while it stands
    // (most of a stage): a straight projectile aimed by it then flies along the x axis, off the
    // board. Dice skills give such projectiles a FixedDirection.
    void CheckAimedAtStandstill(const std::string& modifier)
    {
        const std::shared_ptr<const SkillModifierAsset> loaded = Modifier(modifier).asset;
        if (!loaded || !m_aimCheckedModifiers.insert(modifier).second)
            return;
        const auto& handlers = loaded->Context.EventHandledAction;
        for (std::size_t h = 0; h < handlers.size(); ++h) {
            for (std::size_t a = 0; a < handlers[h].Actions.size(); ++a) {
                const ISkillActionable* action = handlers[h].Actions[a].get();
                const ProjectileParam* param = nullptr;
                if (const auto* spawn = dynamic_cast<const ActionSpawnProjectile*>(action))
                    param = &spawn->Data().ProjectileParam;
                else if (const auto* spread = dynamic_cast<const ActionSpreadProjectile*>(action))
                    param = &spread->Data().ProjectileParam;
                if (!param || param->MovingType != EProjectileMovingType::DIRECTIONAL ||
                    param->FixedDirection.SqrMagnitude() >= 1e-10f)
                    continue;
                ReportFile(modifier,
                           "$.Context.EventHandledAction[" + std::to_string(h) + "].Actions[" + std::to_string(a) +
                               "].Dataset.ProjectileParam.FixedDirection",
                           "missing on a DIRECTIONAL projectile of a dice skill: a dice unit standing still has no "
                           "attack direction, and the shots fly along the x axis off the board");
            }
        }
    }

    // A boss's own skills show where they land before they do: at least one projectile or damage
    // action of each casts (a CastingDuration above 0) with an indicator, without which the casting
    // is not waited either. A skill performed as the boss dies needs none, and one that ordinary
    // monsters perform too is theirs.
    void CheckBossTelegraphs(const nlohmann::json& row, const std::string& address)
    {
        const std::shared_ptr<const SkillAsset> skill = Skill(address).asset;
        if (!skill ||
            (skill->UseExecutionCondition && skill->TypeConditionExecutive == ETypeConditionExecutive::CASTER_DEATH))
            return;
        auto telegraphed = [](float casting, const std::string& indicator) {
            return casting > 0.0f && !indicator.empty();
        };
        bool attacks = false, shown = false;
        for (const std::string& modifier : skill->modifierAsset) {
            const std::shared_ptr<const SkillModifierAsset> loaded = Modifier(modifier).asset;
            if (!loaded)
                return; // reported with the skill
            for (const auto& handler : loaded->Context.EventHandledAction)
                for (const auto& action : handler.Actions) {
                    if (const auto* damage = dynamic_cast<const ActionDamage*>(action.get())) {
                        attacks = true;
                        for (const ActionDamageData& hit : damage->Data().Damages)
                            shown = shown || telegraphed(hit.CastingDuration, hit.IndicatorPrefab);
                    } else if (const auto* spawn = dynamic_cast<const ActionSpawnProjectile*>(action.get())) {
                        attacks = true;
                        shown = shown || telegraphed(spawn->Data().CastingDuration, spawn->Data().IndicatorPrefab);
                    } else if (const auto* spread = dynamic_cast<const ActionSpreadProjectile*>(action.get())) {
                        attacks = true;
                        shown = shown || telegraphed(spread->Data().CastingDuration, spread->Data().IndicatorPrefab);
                    }
                }
        }
        if (attacks && !shown)
            m_c.Report("Monster", row, "SkillAddrs",
                       Quoted(address) +
                           ": a boss's skill without a telegraph (no attack of it casts, with a CastingDuration "
                           "above 0 and an IndicatorPrefab)");
    }

    void CheckDiceSkill(const std::string& address)
    {
        const std::shared_ptr<const SkillAsset> skill = Skill(address).asset;
        if (!skill)
            return;
        for (std::size_t i = 0; i < skill->modifierAsset.size(); ++i) {
            CheckNoMovingPath(address, Element("$.modifierAsset", i), skill->modifierAsset[i]);
            CheckAimedAtStandstill(skill->modifierAsset[i]);
        }
    }

    // A skill asset's modifiers, completion and condition, once per address (also for an address
    // outside the skill folder that a table names).
    void CheckSkill(const std::string& address)
    {
        const std::shared_ptr<const SkillAsset> skill = Skill(address).asset;
        if (!skill || !m_checkedSkills.insert(address).second)
            return;
        std::vector<const SkillModifier*> modifiers;
        for (std::size_t i = 0; i < skill->modifierAsset.size(); ++i) {
            const std::string& modifier = skill->modifierAsset[i];
            const Loaded<SkillModifierAsset>& loaded = Modifier(modifier);
            if (loaded.asset)
                modifiers.push_back(&loaded.asset->Context);
            else
                ReportFile(address, Element("$.modifierAsset", i), Quoted(modifier) + " " + loaded.why);
        }
        const std::string fault = CompletionFault(modifiers, EGameEvent::SKILL_ATTACK);
        if (!fault.empty())
            ReportFile(address, "$.modifierAsset", fault + ": once performed, the skill stays pending for good");
        CheckCondition(address, *skill);
    }

    void CheckCondition(const std::string& address, const SkillAsset& skill)
    {
        if (!skill.UseExecutionCondition)
            return;
        const char* expected = DatasetTagFor(skill.TypeConditionExecutive);
        if (!expected) {
            ReportFile(address, "$.TypeConditionExecutive",
                       "UseExecutionCondition without a condition kind: the skill gets no condition");
            return;
        }
        const std::string kind(engine::EnumName(skill.TypeConditionExecutive));
        // A caster-death condition asks its unit only and reads nothing of a dataset.
        const bool needsDataset = skill.TypeConditionExecutive != ETypeConditionExecutive::CASTER_DEATH;
        if (!skill.ConditionDataset) {
            if (needsDataset)
                ReportFile(address, "$.ConditionDataset",
                           "missing: a " + kind + " condition needs a " + expected +
                               " (it is never satisfied without)");
            return;
        }
        const auto* member = ConditionDataset::JsonTypes().FindType(std::type_index(typeid(*skill.ConditionDataset)));
        const std::string tag = member ? member->tag : std::string("?");
        if (tag != expected)
            ReportFile(address, "$.ConditionDataset.Type",
                       Quoted(tag) + " does not match TypeConditionExecutive " + kind + ", which needs " + expected);
    }

    void SkillAddress(std::string_view table, const nlohmann::json& row, std::string_view field,
                      const std::string& address)
    {
        if (address.empty()) {
            m_c.Report(table, row, field, "empty: no skill asset, so the skill never performs");
            return;
        }
        const Loaded<SkillAsset>& loaded = Skill(address);
        if (!loaded.asset)
            m_c.Report(table, row, field, Quoted(address) + " " + loaded.why);
        CheckSkill(address);
    }

    void CheckTableAddresses()
    {
        std::set<std::string> diceSkills; // the level rows of a dice skill are keyed "<skill>_<level>"
        for (const auto& row : m_c.Data().Rows("Dice"))
            for (const std::string& skill : Checker::Strs(row, "ActiveSkills"))
                diceSkills.insert(skill);
        for (const auto& row : m_c.Data().Rows("ActiveSkillModifier")) {
            SkillAddress("ActiveSkillModifier", row, "SkillAddr", Checker::Str(row, "SkillAddr"));
            const std::string key = Checker::Str(row, "Key");
            const auto split = key.rfind('_');
            if (split != std::string::npos && diceSkills.count(key.substr(0, split)))
                CheckDiceSkill(Checker::Str(row, "SkillAddr"));
        }
        std::set<std::string> ordinarySkills; // what monsters other than bosses perform too
        for (const auto& row : m_c.Data().Rows("Monster"))
            if (!Checker::Bool(row, "IsBoss"))
                for (const std::string& address : Checker::Strs(row, "SkillAddrs"))
                    ordinarySkills.insert(address);
        for (const auto& row : m_c.Data().Rows("Monster")) {
            for (const std::string& address : Checker::Strs(row, "SkillAddrs")) {
                SkillAddress("Monster", row, "SkillAddrs", address);
                if (Checker::Bool(row, "IsBoss") && !ordinarySkills.count(address))
                    CheckBossTelegraphs(row, address);
            }
        }
        for (const auto& row : m_c.Data().Rows("SkillAbility")) {
            for (const char* field : {"ProjectileAddr", "EffectAddr", "HitEffectAddr"}) {
                const std::string address = Checker::Str(row, field);
                if (!address.empty() && !HasTemplateBuilder(address))
                    m_c.Report("SkillAbility", row, field, Quoted(address) + " has no template builder");
            }
            const auto types = Checker::Strs(row, "ModifyType");
            const auto values = Checker::Strs(row, "Value");
            for (std::size_t i = 0; i < types.size() && i < values.size(); ++i) {
                if (types[i] != "ADD_MODIFIER" || values[i].empty())
                    continue;
                const Loaded<SkillModifierAsset>& loaded = Modifier(values[i]);
                if (!loaded.asset)
                    m_c.Report("SkillAbility", row, "Value",
                               "entry " + std::to_string(i) + ": ADD_MODIFIER " + Quoted(values[i]) + " " + loaded.why);
                else if (HasActionOfType(loaded.asset->Context, ESkillActionType::MOVING_PATH))
                    m_c.Report("SkillAbility", row, "Value",
                               "entry " + std::to_string(i) + ": ADD_MODIFIER " + Quoted(values[i]) +
                                   " has a MOVING_PATH action, which only monster skills can perform");
                CheckModifier(values[i]);
            }
        }
    }

    Checker& m_c;
    engine::AssetStore m_store;
    fs::path m_root;
    std::map<std::string, Loaded<SkillAsset>> m_skills;
    std::map<std::string, Loaded<SkillModifierAsset>> m_modifiers;
    std::set<std::string> m_checkedSkills;
    std::set<std::string> m_checkedModifiers;
    std::set<std::string> m_aimCheckedModifiers; // every level row of a dice skill names its asset
};

} // namespace

bool OwnsSkillAssetAddresses(std::string_view table, std::string_view field)
{
    return (table == "ActiveSkillModifier" && field == "SkillAddr") || (table == "Monster" && field == "SkillAddrs");
}

void CheckSkillAssets(Checker& c)
{
    const fs::path root(c.Options().assetRoot);
    if (c.Options().assetRoot.empty() || !fs::is_directory(root / kSkillFolder))
        return; // checked once the skill folder exists, like every other asset folder
    SkillAssetChecks(c, root).Run();
}

} // namespace korvane::tablecheck
