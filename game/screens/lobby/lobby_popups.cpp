/*
 * Answers whether a lobby screen has a registered template, and turns reward lists into the
 * key-and-amount entries the shared reward popup takes. ShowRewards passes its list through
 * RewardInfos and on to the UI controller.
 */
#include "game/screens/lobby/lobby_popups.h"

#include <set>
#include <string>

#include "engine/assets/asset_store.h"
#include "engine/log/log.h"

namespace korvane {

namespace {

class RewardInfo final : public IRewardInfo {
public:
    RewardInfo(std::string key, std::int64_t value) : m_key(std::move(key)), m_value(value) {}
    std::string Key() const override { return m_key; }
    std::int64_t Value() const override { return m_value; }

private:
    std::string m_key;
    std::int64_t m_value;
};

} // namespace

bool LobbyScreenExists(std::string_view address)
{
    if (engine::AssetStore::Main().IsTemplateRegistered(address))
        return true;
    // The transparent comparator lets a string_view be looked up without building a string, so
    // only an address's first miss allocates one.
    static std::set<std::string, std::less<>> logged;
    if (logged.find(address) == logged.end()) {
        logged.emplace(address);
        engine::Log::Warning("the screen " + std::string(address) + " is not part of this build yet");
    }
    return false;
}

RewardInfoList RewardInfos(const RewardList& rewards)
{
    RewardInfoList list;
    // Null entries are dropped, so the result can be shorter than the input.
    for (const auto& reward : rewards)
        if (reward)
            list.push_back(std::make_shared<RewardInfo>(reward->Key(), reward->Value));
    return list;
}

void ShowRewards(const RewardList& rewards)
{
    if (rewards.empty())
        return;
    if (UiController* ui = UiController::HasInstance() ? UiController::instance() : nullptr)
        ui->ShowRewardPopup(RewardInfos(rewards), EPopupViewType::SYSTEM);
}

} // namespace korvane
