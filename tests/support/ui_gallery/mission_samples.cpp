/*
 * Fills the mission, level-reward and mail templates of the gallery with fixed sample states. The
 * mission and level-reward systems are built once, on first use, and shared by the popup and cell
 * samples, while a mail is made anew for each call. The functions look up their view on the given
 * root and do nothing when it is absent. MissionSamples maps the template addresses to them, and
 * the three reward cell templates share one function.
 */
#include "tests/support/ui_gallery/mission_samples.h"

#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/reactive/reactive_property.h"
#include "game/progression/account_rewards/account_level_reward_system.h"
#include "game/progression/inventory/inventory_system.h"
#include "game/progression/missions/mission_system.h"
#include "game/screens/lobby/level_reward/ui_account_level_reward.h"
#include "game/screens/lobby/lobby_canvas.h"
#include "game/screens/lobby/lobby_popups.h"
#include "game/screens/lobby/mail/ui_mail.h"
#include "game/screens/lobby/mission/ui_mission.h"
#include "game/tables/tables.h"

namespace korvane::testing {
namespace {

// The game's missions with nothing counted from outside: the first daily mission received, the
// second complete, the third half way; the achievements as they start.
MissionSystem* SampleMissions()
{
    // The order is tables, inventory, then missions: the missions are built from the tables, and
    // an inventory must be bound before a reward is received.
    static MissionSystem* missions = [] {
        if (Vessa::Tables::Mission().Count() == 0)
            (void)Vessa::Tables::LoadFromResources();
        static InventorySystem inventory;
        // An inventory that is already bound stays in place; the local one only fills the gap. It
        // is static because the binding keeps its address.
        if (!InventorySystem::instance())
            InventorySystem::Bind(&inventory);
        std::string error;
        (void)inventory.LoadJson("", &error);
        auto* made = new MissionSystem(MissionSources{}, nullptr);
        made->Load(nullptr);
        const MissionSystem::MissionList& daily = made->Item(EMissionType::DAILY);
        // All three states are set or none: with fewer than three daily missions the list stays as
        // loaded.
        if (daily.size() >= 3) {
            // The count is raised to the maximum before the reward is requested, as an unfinished
            // mission has none to give. For the third mission a maximum of 10 gives a count of 5.
            daily[0]->UpdateCount(daily[0]->MaxCount.Value(), false);
            (void)daily[0]->TryReceiveReward(false);
            daily[1]->UpdateCount(daily[1]->MaxCount.Value(), false);
            daily[2]->UpdateCount(daily[2]->MaxCount.Value() / 2, false);
        }
        return made;
    }();
    return missions;
}

// An index past the end gives null instead of reading outside the list, for example index 1 in a
// list of one.
KorvaneMission* SampleMission(EMissionType type, std::size_t index)
{
    const MissionSystem::MissionList& list = SampleMissions()->Item(type);
    return index < list.size() ? list[index] : nullptr;
}

void PopupSample(engine::GameObject* root, EMissionTab tab)
{
    if (auto* popup = root->GetComponent<UiMissionPopup>()) {
        // The empty deleter makes the shared pointer a mere view: the system is static, and
        // deleting it when the popup lets go would break the later samples. The tab is selected
        // after showing, once the popup has its data.
        popup->ShowWithData(ViewData(std::shared_ptr<MissionSystem>(SampleMissions(), [](MissionSystem*) {})), false);
        popup->SelectTab(tab);
    }
}

void CellSample(engine::GameObject* root, EMissionType type, std::size_t index)
{
    if (auto* cell = root->GetComponent<UiMissionCell>())
        cell->RefreshUi(SampleMission(type, index));
}

// The account-level rewards of a level-5 player who claimed the level-2 reward.
AccountLevelRewardSystem* SampleLevelRewards()
{
    // Declared ahead of the rewards and static, because the reward system is built from it and
    // lives for the whole run.
    static engine::ReactiveProperty<int> level{5};
    static AccountLevelRewardSystem* rewards = [] {
        if (Vessa::Tables::Mission().Count() == 0)
            (void)Vessa::Tables::LoadFromResources();
        auto* made = new AccountLevelRewardSystem(level);
        made->Load(nullptr);
        // Claimed after Load, so the claim is made on the loaded state. Only the first reward is
        // taken; the others keep the state that the level gives them.
        if (!made->Rewards().empty())
            (void)made->Rewards().front()->TryReceive();
        return made;
    }();
    return rewards;
}

void LevelRewardPopupSample(engine::GameObject* root)
{
    if (auto* popup = root->GetComponent<UiAccountLevelRewardPopup>())
        popup->ShowWithData(
            ViewData(std::shared_ptr<AccountLevelRewardSystem>(SampleLevelRewards(), [](AccountLevelRewardSystem*) {})),
            false);
}

void LevelRewardRowSample(engine::GameObject* root)
{
    const auto& rewards = SampleLevelRewards()->Rewards();
    // Index 3 is the fourth reward, so the row is filled only when there are at least four. It
    // shows a reward other than the claimed first one.
    if (auto* row = root->GetComponent<UiAccountLevelRewardCellView>(); row && rewards.size() > 3)
        row->RefreshUi(rewards[3].get());
}

// A mail with gold and diamonds, expiring on a fixed day; none: a mail without rewards.
std::shared_ptr<mailbox::Mail> SampleMail(bool rewards)
{
    korvane::Mail record;
    record.mail_id = rewards ? "sample" : "sample_plain";
    record.mail_title = "mail_title";
    record.mail_body = "mail_empty";
    // The record is moved into the mail, so its fields must be set before this line. Expiry and
    // rewards belong to the mail object and are added afterwards.
    auto mail = std::make_shared<mailbox::Mail>(std::move(record));
    mail->ExpiredDate = engine::DateTime(2026, 2, 1, 15, 5);
    if (rewards) {
        mail->Rewards.push_back(RewardContainer::Create(EItemType::CURRENCY, "gold", 500, false));
        mail->Rewards.push_back(RewardContainer::Create(EItemType::CURRENCY, "dia", 30, false));
    }
    return mail;
}

void MailCellSample(engine::GameObject* root)
{
    if (auto* cell = root->GetComponent<UiMailCell>())
        cell->RefreshUi(SampleMail(true));
}

// The mail is freshly made and owned by the shared pointer, so the popup's data keeps it alive,
// unlike the static systems that are passed without ownership.
void MailContentSample(engine::GameObject* root)
{
    if (auto* popup = root->GetComponent<UiMailContentPopup>())
        popup->ShowWithData(ViewData(SampleMail(true)), false);
}

// Without a mail system the mailbox shows its empty notice.
void MailboxSample(engine::GameObject* root)
{
    if (auto* popup = root->GetComponent<UiMailPopup>())
        popup->RefreshUi();
}

// A reward cell of the missions' and mails' own templates, showing gold.
void RewardCellSample(engine::GameObject* root)
{
    if (auto* cell = root->GetComponent<reward_views::UiRewardCell>())
        cell->RefreshUi(*RewardContainer::Create(EItemType::CURRENCY, "gold", 150, false));
}

} // namespace

// Daily index 1 is the mission that SampleMissions completed without taking its reward, so the
// mission cell shows that state. The achievement cell shows the first achievement as loaded.
std::vector<TemplateSample> MissionSamples()
{
    return {
        {lobby_address::kMissionPopup, [](engine::GameObject* root) { PopupSample(root, EMissionTab::DAILY); }},
        {mission_address::kMissionCell, [](engine::GameObject* root) { CellSample(root, EMissionType::DAILY, 1); }},
        {mission_address::kAchieveCell, [](engine::GameObject* root) { CellSample(root, EMissionType::ACHIEVE, 0); }},
        {lobby_address::kLevelRewardPopup, LevelRewardPopupSample},
        {level_reward_address::kCell, LevelRewardRowSample},
        {lobby_address::kMailPopup, MailboxSample},
        {mail_address::kMailCell, MailCellSample},
        {mail_address::kMailContent, MailContentSample},
        {mission_address::kMissionRewardCell, RewardCellSample},
        {level_reward_address::kRewardCell, RewardCellSample},
        {mail_address::kMailRewardCell, RewardCellSample},
    };
}

} // namespace korvane::testing
