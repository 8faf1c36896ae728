#pragma once
// The mailbox: the mails the backend keeps for the player. It asks for the list at once and then
// every "interval_request_mail" seconds of game time (Config), replacing its list with each answer,
// and takes one mail or every mail through the backend's delete. Nothing is stored on the device:
// the backend's list is the only store. Made by the player's pre-load and kept for the run.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/reactive/signal.h"
#include "engine/routine/routine.h"
#include "game/core/interfaces/i_red_dot_delegator.h"
#include "game/core/singleton/singleton.h"
#include "game/progression/mail/mail.h"

namespace korvane {

// The backend requests the mailbox runs (the network controller's by default).
struct MailService {
    // Calls back once with the list when the reply carries one; nothing on failure.
    std::function<engine::Routine(std::function<void(std::vector<korvane::Mail>)>)> request;
    // Calls back confirmed only when the backend confirmed the delete; unsettled when a retry of
    // the delete found no such mail (the try before it may have deleted it, its reply lost).
    std::function<engine::Routine(korvane::Mail, std::function<void()> confirmed, std::function<void()> unsettled)>
        remove;
};

class MailSystem : public SceneSingleton<MailSystem>, public IRedDotDelegator {
public:
    using MailList = std::vector<std::shared_ptr<mailbox::Mail>>;

    MailSystem();

    // Starts polling: at once, then every interval. Nothing when the interval is not above 0.
    void Initialize();
    // One mail-list request.
    void RequestMailInterval();
    // Replaces the list with the answer. A mail taken already is left out; one whose delete is in
    // flight stays listed as itself (the answer's copy is dropped), so it is taken only once. The
    // answer also settles the deletes left unsettled: a mail it no longer lists was deleted and is
    // granted now; one it still lists was not, and may be taken again.
    void MailUpdateCallback(std::vector<korvane::Mail> mails);
    // Takes every mail listed now, one after another; callback receives the rewards of those the
    // backend confirmed. The list keeps the others.
    engine::Routine ReadMailAll(std::function<void(const RewardList&)> callback);

    bool IsActivateRedDot() override;
    bool IsCompleteRedDot() override { return !IsActivateRedDot(); }

    const MailList& List() const { return _list; }
    float IntervalSeconds() const { return _intervalReqInSec; }
    // Replaces the backend requests (tests script them); an empty entry keeps the default.
    void SetService(MailService service);
    const MailService& Service() const { return _service; }

    engine::Signal<> onUpdate;

protected:
    void InternalInit() override;

private:
    friend class mailbox::Mail;
    // UNSETTLED: a retry of the delete found no such mail; the first mail list that answers after
    // it tells whether an earlier try deleted it. The runner sends one request at a time in queue
    // order, so any list answered after the delete ended was made after the backend handled it.
    enum class ETake { IN_FLIGHT, UNSETTLED, CONFIRMED };
    struct Taking {
        ETake state = ETake::IN_FLIGHT;
        std::weak_ptr<mailbox::Mail> mail;
        std::shared_ptr<mailbox::Mail> unsettled; // held until a list settles it
        bool notify = false;
    };

    // Whether the mail may be taken now (no delete of its id in flight or confirmed); it is
    // marked in flight when so.
    bool BeginTake(const std::shared_ptr<mailbox::Mail>& mail);
    void EndTake(const std::string& mailId, bool confirmed);
    void LeaveUnsettled(const std::shared_ptr<mailbox::Mail>& mail, bool notify);
    // The mails an answer found deleted, each with whether its take notifies.
    using Settled = std::vector<std::pair<std::shared_ptr<mailbox::Mail>, bool>>;
    // Settles the unsettled deletes by the answer (those it still lists may be taken again).
    Settled Settle(const std::vector<korvane::Mail>& mails);
    bool IsConfirmed(const std::string& mailId) const;
    void OnMailReceived(mailbox::Mail& mail);
    static engine::Routine Delete(std::shared_ptr<mailbox::Mail> mail, bool notify, std::shared_ptr<bool> done);

    MailList _list;
    RewardList _rewardAll;
    float _intervalReqInSec = 0.0f;
    MailService _service;
    // Mails whose delete is in flight or was confirmed in this run, by mail_id.
    std::map<std::string, Taking, std::less<>> _taken;
    std::vector<engine::ScopedConnection> _connections;
};

} // namespace korvane
