#pragma once
// One mail of the mailbox: the backend's mail with the rewards its items become and its expiry
// day. A mail is taken by asking the backend to delete it; only the confirmed delete grants the
// rewards, once: a mail whose delete is in flight or confirmed cannot be taken again.

#include <memory>

#include "engine/core/ref.h"
#include "engine/reactive/signal.h"
#include "engine/routine/routine.h"
#include "engine/text/date_time.h"
#include "game/online/mail_records.h"
#include "game/progression/rewards/reward_container.h"

namespace korvane {

class MailSystem;

namespace mailbox {

class Mail : public korvane::Mail, public std::enable_shared_from_this<Mail> {
public:
    explicit Mail(korvane::Mail record) : korvane::Mail(std::move(record)) {}

    // Builds Rewards from the enclosed items and ExpiredDate from the expiry. An item whose value
    // is no whole number above 0, whose type names no item type, or whose key names no row of its
    // type is skipped (logged).
    void Initialize(MailSystem& owner);
    // Asks the backend to delete the mail and, once it confirms, grants the rewards (then
    // onReceived when notify is set). The request runs on the mail system's object, so the grant
    // happens also when the caller's screen closed meanwhile. Nothing when the mail is taken or
    // being taken already, or the backend does not confirm. A retried delete that finds the mail
    // gone (its first reply lost) waits for the mail list, which settles it (MailSystem).
    engine::Routine TryNetworkDelete(bool notify);

    bool bReceived = false;
    bool bDeleted = false;
    RewardList Rewards;
    // The calendar day of the expiry (UTC), at midnight.
    engine::DateTime ExpiredDate;
    engine::Signal<Mail&> onReceived;

private:
    friend class korvane::MailSystem;
    // The backend confirmed the delete.
    void Confirm(bool notify);

    engine::Ref<MailSystem> _owner;
};

} // namespace mailbox
} // namespace korvane
