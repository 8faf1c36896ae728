/*
 * Turns a mail's enclosed items into reward containers and runs the mail's take from request to
 * grant. TryNetworkDelete claims the mail at its MailSystem, starts the delete there and waits for
 * a shared flag. The system calls Confirm once the delete is known to have happened, and Confirm
 * alone grants. Initialize has to come first, because it sets the owner that a take needs.
 */
#include "game/progression/mail/mail.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "engine/codec/enum_names.h"
#include "engine/log/log.h"
#include "engine/routine/waits.h"
#include "game/progression/mail/mail_system.h"
#include "game/tables/tables.h"

namespace korvane::mailbox {

namespace {

void Skip(const korvane::Mail& mail, const MailItemEnclosed& item, const std::string& why)
{
    engine::Log::Warning("the mail \"" + mail.mail_id + "\" encloses the item (" + item.itemType + ", \"" +
                         item.itemKey + "\", \"" + item.itemVal + "\"), which is left out: " + why);
}

} // namespace

void Mail::Initialize(MailSystem& owner)
{
    _owner = &owner;
    Rewards.clear();
    for (const MailItemEnclosed& item : mail_items) {
        std::int32_t value = 0;
        const char* end = item.itemVal.data() + item.itemVal.size();
        const auto parsed = std::from_chars(item.itemVal.data(), end, value);
        // from_chars stops at the first character it cannot use, so "12x" yields 12 with the end
        // not reached and is skipped; empty and overflowing text set ec.
        if (parsed.ec != std::errc() || parsed.ptr != end || value <= 0) {
            Skip(*this, item, "the value is no whole number above 0");
            continue;
        }
        const std::optional<EItemType> type = engine::EnumFromName<EItemType>(item.itemType);
        if (!type) {
            Skip(*this, item, "the type is no item type");
            continue;
        }
        // Dice keys name no Item row, so they bypass the table test.
        const bool dice = *type == EItemType::DICE || *type == EItemType::REWARD_DICE;
        if (!dice && !Vessa::Tables::Item().Get(item.itemKey)) {
            Skip(*this, item, "the Item table has no such key");
            continue;
        }
        // A dice key without its row is logged by the container's maker and left out.
        if (auto reward = RewardContainer::Create(*type, item.itemKey, value, false))
            Rewards.push_back(std::move(reward));
    }
    ExpiredDate = engine::DateTime::FromUnixTimeSeconds(expiration_date).Date();
}

engine::Routine Mail::TryNetworkDelete(bool notify)
{
    // Held by the routine: a poll may replace the list, and the mail with it, while it waits.
    const std::shared_ptr<Mail> self = shared_from_this();
    MailSystem* owner = _owner.Get();
    if (!owner || !owner->BeginTake(self))
        co_return;
    const engine::Ref<MailSystem> ownerRef(owner);
    const auto done = std::make_shared<bool>(false);
    const engine::RoutineHandle request = owner->StartRoutine(MailSystem::Delete(self, notify, done));
    // The delete may finish inside StartRoutine, so a stopped routine counts as refused only while
    // done is unset.
    if (!*done && !request.IsRunning()) {
        owner->EndTake(self->mail_id, false); // refused: the mailbox's object is inactive
        co_return;
    }
    // Also ends when the mail system is destroyed, since done might then never be set.
    const auto over = [done, ownerRef] { return *done || !ownerRef.Get(); };
    co_await engine::WaitUntil(over);
}

void Mail::Confirm(bool notify)
{
    bDeleted = true;
    if (MailSystem* owner = _owner.Get())
        owner->EndTake(mail_id, true);
    // The containers' own flag keeps a reward from being granted twice.
    for (const auto& reward : Rewards)
        reward->Receive(false);
    // Set before the event, whose handler in MailSystem drops the mail from the list; the caller's
    // shared_ptr keeps this object alive meanwhile.
    bReceived = true;
    if (notify)
        onReceived.Emit(*this);
}

} // namespace korvane::mailbox
