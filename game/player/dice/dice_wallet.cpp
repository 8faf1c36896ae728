/*
 * Keeps item amounts in one process-wide map that all the functions here share, so a payment is
 * seen by every later stock query until Reset.
 */
#include "game/player/dice/dice_wallet.h"

#include <map>
#include <string>

namespace korvane {

namespace {

std::map<std::string, std::int64_t, std::less<>>& Counts()
{
    static std::map<std::string, std::int64_t, std::less<>> counts;
    return counts;
}

} // namespace

std::int64_t DiceStockStandIn::Stock(std::string_view key)
{
    // Looks up without inserting: an unknown key counts as 0 and leaves no entry.
    const auto found = Counts().find(key);
    return found == Counts().end() ? 0 : found->second;
}

EResult DiceStockStandIn::Pay(std::string_view key, std::int64_t value)
{
    // All or nothing: with 5 in stock, paying 5 leaves 0, while paying 6 fails and leaves 5.
    if (Stock(key) < value)
        return EResult::FAIL_NOT_ENOUGH;
    Counts()[std::string(key)] -= value;
    return EResult::SUCCESS;
}

bool DiceStockStandIn::Add(std::string_view key, std::int64_t value, bool simulate)
{
    (void)simulate; // the amount is always applied, as the inventory does
    Counts()[std::string(key)] += value;
    return true;
}

void DiceStockStandIn::SetStock(std::string_view key, std::int64_t amount) { Counts()[std::string(key)] = amount; }

void DiceStockStandIn::Reset() { Counts().clear(); }

} // namespace korvane
