/*
 * Copies the stored consent values into static strings and tests them against one vendor and a
 * list of purposes. CanAdShow reads only those copies, so SetData has to run first, and again
 * after the stored values change.
 */
#include "game/online/platform/cmp_manager.h"

#include "engine/prefs/preference_store.h"

namespace korvane {

namespace {

int s_vendorId = 755;
std::vector<int> s_purposes{2, 7, 9, 10};

} // namespace

void CmpManager::SetRule(int vendorId, std::vector<int> purposes)
{
    s_vendorId = vendorId;
    s_purposes = std::move(purposes);
}

void CmpManager::SetData()
{
    isGdprOn = engine::Prefs::GetInt("IABTCF_gdprApplies", 0) == 1;
    purposeConsent = engine::Prefs::GetString("IABTCF_PurposeConsents");
    vendorConsent = engine::Prefs::GetString("IABTCF_VendorConsents");
    vendorLi = engine::Prefs::GetString("IABTCF_VendorLegitimateInterests");
    purposeLi = engine::Prefs::GetString("IABTCF_PurposeLegitimateInterests");
    partnerConsent = engine::Prefs::GetString("IABTCF_AddtlConsent");
}

bool CmpManager::HasBit(const std::string& bits, int n)
{
    // The length test comes before the index: vendor 755 needs at least 755 characters and reads
    // index 754, and a shorter string counts as no consent.
    return n >= 1 && static_cast<int>(bits.size()) >= n && bits[static_cast<std::size_t>(n - 1)] == '1';
}

bool CmpManager::CanAdShow()
{
    const bool consent = HasBit(vendorConsent, s_vendorId);
    const bool interest = HasBit(vendorLi, s_vendorId);
    // Each purpose may rest on a different basis, such as 2 on legitimate interest and 7 on
    // consent. An empty list allows ads without looking at the vendor, and isGdprOn is not
    // consulted here.
    for (int purpose : s_purposes)
        if (!(interest && HasBit(purposeLi, purpose)) && !(consent && HasBit(purposeConsent, purpose)))
            return false;
    return true;
}

void CmpManager::Reset()
{
    isGdprOn = false;
    purposeConsent.clear();
    vendorConsent.clear();
    vendorLi.clear();
    purposeLi.clear();
    partnerConsent.clear();
    SetRule(755, {2, 7, 9, 10});
}

} // namespace korvane
