#pragma once
// The rewarded-ads settings asset ("DataAsset/ads_setting.asset"): one entry per ad provider, the
// ads service's test ad units, and the consent rule (the vendor and the purposes it needs).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/codec/enum_names.h"
#include "engine/codec/json_fields.h"

namespace korvane {

ENGINE_ENUM(ADS_TYPE, OTHER_NETWORK = 0, REWARDED_VIDEO = 1);

ENGINE_ENUM(EAdsResult, SUCCESS = 0, FAIL_INITIALIZE = 1, FAIL_LOAD_AD = 2, FAIL_AD_FULLSCREEN_CONTENT = 3,
            FAIL_AD_REWARD_NONE = 4, FAIL_NONE_VALID_ADS = 5, FAIL_DELAY_TIME = 6, FAIL_NO_CONSENT = 7);

struct AdsData {
    ADS_TYPE m_type = ADS_TYPE::REWARDED_VIDEO;
    bool IsDefault = false;
    bool IsTestMode = false;
    bool IsFreeLimited = false;
    std::string AOS_APP_ID;
    std::string iOS_APP_ID;
    std::string AOS_REWARD_ID;
    std::string iOS_REWARD_ID;
    bool DebugCmp = false;
    ENGINE_JSON_FIELDS(m_type, IsDefault, IsTestMode, IsFreeLimited, AOS_APP_ID, iOS_APP_ID, AOS_REWARD_ID,
                       iOS_REWARD_ID, DebugCmp)
};

struct AdsSettings {
    static constexpr const char* kAddress = "DataAsset/ads_setting.asset";

    std::optional<std::vector<AdsData>> UseAds;
    // The ads service's published test units, asked for instead of an entry's in test mode.
    std::string AOS_TEST_REWARD_ID;
    std::string iOS_TEST_REWARD_ID;
    // The consent an ad needs: the vendor's consent or legitimate interest for each purpose.
    int CmpVendorId = 755;
    std::vector<int> CmpPurposes{2, 7, 9, 10};
    ENGINE_JSON_FIELDS(UseAds, AOS_TEST_REWARD_ID, iOS_TEST_REWARD_ID, CmpVendorId, CmpPurposes)
};

} // namespace korvane
