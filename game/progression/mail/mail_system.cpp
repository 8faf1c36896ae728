/*
 * Keeps the mail list in step with the backend and guards each mail against a second take. Polling
 * feeds every answer to MailUpdateCallback, which rebuilds the list while consulting _taken, the
 * record of takes by mail id. A take enters that record through BeginTake, runs in Delete and ends
 * as confirmed, dropped or left unsettled for a later list to decide. Routines wait across polls,
 * so they hold mails by shared_ptr and look the system up again after each wait. InternalInit
 * reads the interval that Initialize polls with, so it has to run first.
 */
#include "game/progression/mail/mail_system.h"

#include <algorithm>
#include <charconv>

#include "engine/core/bind_live.h"
#include "engine/log/log.h"
#include "game/online/network_controller.h"
#include "game/tables/tables.h"

namespace korvane {

namespace {

constexpr const char* kIntervalKey = "interval_request_mail";
constexpr const char* kPollName = "RequestMailInterval";

// The whole text has to be a number: "60" gives 60 seconds, while "60s" leaves the "s" unread and
// falls through to the error and 0, as a missing row does.
float ReadInterval()
{
    const Vessa::RowConfig* row = Vessa::Tables::Config().Get(kIntervalKey);
    int seconds = 0;
    if (row) {
        const std::string& text = row->NameKeyv;
        const auto parsed = std::from_chars(text.data(), text.data() + text.size(), seconds);
        if (parsed.ec == std::errc() && parsed.ptr == text.data() + text.size())
            return static_cast<float>(seconds);
    }
    engine::Log::Error(std::string("the Config row \"") + kIntervalKey +
                       "\" holds no whole number of seconds; the mailbox asks for mail only once");
    return 0.0f;
}

MailService DefaultService()
{
    return MailService{&NetworkController::RequestMail, &NetworkController::RequestDelMail};
}

} // namespace

MailSystem::MailSystem() : _service(DefaultService()) {}

void MailSystem::InternalInit()
{
    _list.clear();
    _rewardAll.clear();
    _intervalReqInSec = ReadInterval();
}

void MailSystem::SetService(MailService service)
{
    // Each entry falls back on its own, so a service with only request set still deletes through
    // the default, and an empty service restores both.
    MailService defaults = DefaultService();
    _service.request = service.request ? std::move(service.request) : std::move(defaults.request);
    _service.remove = service.remove ? std::move(service.remove) : std::move(defaults.remove);
}

// A negative interval parses as a number too, so it is raised to 0 here: "-5" asks once, like "0".
void MailSystem::Initialize()
{
    // A rate of 0 asks once.
    InvokeRepeating(
        kPollName, [this] { RequestMailInterval(); }, 0.0, std::max(_intervalReqInSec, 0.0f));
}

void MailSystem::RequestMailInterval()
{
    if (!_service.request)
        return;
    StartRoutine(_service.request(engine::BindLive(this, &MailSystem::MailUpdateCallback)));
}

void MailSystem::MailUpdateCallback(std::vector<korvane::Mail> mails)
{
    // Has to run before the loop below: it reads the ids before the records are moved out, and it
    // frees the mails still listed, which the loop would otherwise find in _taken and leave out.
    const Settled deleted = Settle(mails);
    _list.clear();
    _connections.clear();
    for (korvane::Mail& record : mails) {
        // An answer sent before a delete may still list the mail being taken, or taken.
        if (const auto taking = _taken.find(record.mail_id); taking != _taken.end()) {
            // The object with the running delete goes back into the list, so its later events and
            // flags concern the listed mail. If it no longer exists, nothing is listed for it.
            if (taking->second.state == ETake::IN_FLIGHT)
                if (std::shared_ptr<mailbox::Mail> inFlight = taking->second.mail.lock())
                    _list.push_back(std::move(inFlight));
            continue;
        }
        auto mail = std::make_shared<mailbox::Mail>(std::move(record));
        mail->Initialize(*this);
        _list.push_back(std::move(mail));
    }
    // The old connections went with the old list, so mails carried over are connected again along
    // with the new ones.
    for (const auto& mail : _list)
        _connections.emplace_back(
            mail->onReceived.Connect([this](mailbox::Mail& received) { OnMailReceived(received); }));
    // Granted only after the new list stands. These mails are not in it, so their removal needs no
    // handler and the single onUpdate below covers them.
    for (const auto& [mail, notify] : deleted)
        mail->Confirm(notify);
    onUpdate.Emit();
}

// Decides by absence: with A unsettled, an answer listing only B returns A for granting, while one
// listing A erases A's entry. A returned mail keeps its entry, so it stays blocked until Confirm
// turns it into CONFIRMED.
MailSystem::Settled MailSystem::Settle(const std::vector<korvane::Mail>& mails)
{
    Settled deleted;
    for (auto taking = _taken.begin(); taking != _taken.end();) {
        if (taking->second.state != ETake::UNSETTLED) {
            ++taking;
            continue;
        }
        const bool listed = std::any_of(mails.begin(), mails.end(),
                                        [&](const korvane::Mail& mail) { return mail.mail_id == taking->first; });
        if (!listed) {
            deleted.emplace_back(taking->second.unsettled, taking->second.notify);
            ++taking;
        } else {
            taking = _taken.erase(taking); // not deleted: a new take may try again
        }
    }
    return deleted;
}

void MailSystem::LeaveUnsettled(const std::shared_ptr<mailbox::Mail>& mail, bool notify)
{
    Taking& taking = _taken[mail->mail_id];
    taking.state = ETake::UNSETTLED;
    taking.mail = mail;
    // The strong pointer keeps the mail and its rewards alive until an answer arrives, even if the
    // list and the screens have let go of it.
    taking.unsettled = mail;
    taking.notify = notify;
}

void MailSystem::OnMailReceived(mailbox::Mail& mail)
{
    // Compared by address, not id: only the very object that raised the event is removed. When a
    // poll has dropped it already, there is nothing to remove or announce.
    const auto found =
        std::find_if(_list.begin(), _list.end(), [&](const auto& listed) { return listed.get() == &mail; });
    if (found == _list.end())
        return;
    _list.erase(found);
    onUpdate.Emit();
}

engine::Routine MailSystem::ReadMailAll(std::function<void(const RewardList&)> callback)
{
    const engine::Ref<MailSystem> self(this);
    // A poll can replace _list during any wait below, so the walk uses its own copy, which also
    // keeps the mails alive.
    const MailList walked = _list;
    for (const auto& mail : walked) {
        // Without notify no onReceived is raised, so the list is not changed mail by mail but
        // cleaned once after the walk.
        engine::Routine take = mail->TryNetworkDelete(false);
        co_await std::move(take);
        // The system may be destroyed during the wait, so no member is touched before this test.
        if (!self.Get())
            co_return;
    }
    MailSystem* system = self.Get();
    // Gathers by bDeleted, which Confirm sets: of three mails whose second was not confirmed, the
    // rewards of the first and third are handed over and the second stays listed.
    system->_rewardAll.clear();
    for (const auto& mail : walked)
        if (mail->bDeleted)
            system->_rewardAll.insert(system->_rewardAll.end(), mail->Rewards.begin(), mail->Rewards.end());
    // The list may have been replaced by a poll meanwhile: what was taken goes by its id too.
    std::erase_if(system->_list,
                  [system](const auto& mail) { return mail->bDeleted || system->IsConfirmed(mail->mail_id); });
    if (callback)
        callback(system->_rewardAll);
}

bool MailSystem::IsActivateRedDot()
{
    return std::any_of(_list.begin(), _list.end(), [](const auto& mail) { return !mail->bReceived; });
}

bool MailSystem::IsConfirmed(const std::string& mailId) const
{
    const auto found = _taken.find(mailId);
    return found != _taken.end() && found->second.state == ETake::CONFIRMED;
}

bool MailSystem::BeginTake(const std::shared_ptr<mailbox::Mail>& mail)
{
    // An entry in any state refuses the take, an unsettled one included.
    if (_taken.contains(mail->mail_id))
        return false;
    _taken[mail->mail_id] = Taking{ETake::IN_FLIGHT, mail, nullptr, false};
    return true;
}

void MailSystem::EndTake(const std::string& mailId, bool confirmed)
{
    // Confirming overwrites whatever state the entry had and releases the mail held for settling.
    // A failed take erases only an entry still in flight, so an unsettled or confirmed one
    // survives the call.
    if (confirmed)
        _taken[mailId] = Taking{ETake::CONFIRMED, {}, nullptr, false};
    else if (const auto found = _taken.find(mailId); found != _taken.end() && found->second.state == ETake::IN_FLIGHT)
        _taken.erase(found);
}

// Static, with the mail passed by value, so that the routine owns what it needs across waits.
// Every path that runs to its end sets done, on which TryNetworkDelete waits.
engine::Routine MailSystem::Delete(std::shared_ptr<mailbox::Mail> mail, bool notify, std::shared_ptr<bool> done)
{
    MailSystem* owner = mail->_owner.Get();
    if (!owner || !owner->_service.remove) {
        *done = true;
        co_return;
    }
    const auto confirmed = std::make_shared<bool>(false);
    const auto unsettled = std::make_shared<bool>(false);
    // A second confirmation of the same delete grants nothing more.
    std::function<void()> onConfirmed = [mail, notify, confirmed] {
        if (*confirmed)
            return;
        *confirmed = true;
        mail->Confirm(notify);
    };
    std::function<void()> onUnsettled = [unsettled] { *unsettled = true; };
    engine::Routine request = owner->_service.remove(static_cast<const korvane::Mail&>(*mail), std::move(onConfirmed),
                                                     std::move(onUnsettled));
    co_await std::move(request);
    // Looked up again because the system may have gone during the request.
    MailSystem* system = mail->_owner.Get();
    if (system && *unsettled && !*confirmed && system->_service.request) {
        // The list settles it, this one or the next poll's when this one brings no answer; the
        // take waits for it, so that a take-all hands over what it granted.
        system->LeaveUnsettled(mail, notify);
        const engine::Ref<MailSystem> self(system);
        engine::Routine list = system->_service.request([self](std::vector<korvane::Mail> mails) {
            if (MailSystem* answered = self.Get())
                answered->MailUpdateCallback(std::move(mails));
        });
        co_await std::move(list);
        system = mail->_owner.Get();
    }
    // confirmed stays false when the list did the settling, so this call is also reached for a
    // mail already granted or still unsettled; EndTake leaves both as they are.
    if (system && !*confirmed)
        system->EndTake(mail->mail_id, false);
    *done = true;
}

} // namespace korvane
