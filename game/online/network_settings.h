#pragma once
// The network settings asset ("DataAsset/network_setting.asset"): the API and server-status hosts
// and ports, the store the build is for, the versions, and the local-data and develop flags. The
// signed-in user id (Uuid) is kept beside them at run time and never stored in the asset.

#include <string>
#include <string_view>

#include "engine/codec/enum_names.h"
#include "engine/codec/json_fields.h"

namespace korvane {

ENGINE_ENUM(EMarketType, MARKET_NONE = 0, MARKET_GOOGLE = 1, MARKET_APPLE = 2, MARKET_ONESTORE = 3);

struct NetworkSettings {
    static constexpr std::string_view kAddress = "DataAsset/network_setting.asset";

    std::string WebProtocol = "https";
    std::string devIP;
    std::string liveIP;
    std::string port = "3355";
    std::string DevAddr;
    std::string LiveAddr;
    std::string DevServerStatusAddr;
    std::string LiveServerStatusAddr;
    std::string ServerStatusPort = "4455";
    // Local data: the request runner never runs and no request leaves the device. On when the
    // asset does not load, so an unconfigured build never reaches for a backend.
    bool isLocalData = true;
    // True chooses the development hosts, false the live ones.
    bool isDevelopBuild = false;
    std::string storeUrl_Google;
    std::string storeUrl_Apple;
    std::string storeUrl_OneStore;
    EMarketType marketType = EMarketType::MARKET_NONE;
    int gameVersion = 0;
    int dataVersion = 0;
    ENGINE_JSON_FIELDS(WebProtocol, devIP, liveIP, port, DevAddr, LiveAddr, DevServerStatusAddr, LiveServerStatusAddr,
                       ServerStatusPort, isLocalData, isDevelopBuild, storeUrl_Google, storeUrl_Apple,
                       storeUrl_OneStore, marketType, gameVersion, dataVersion)

    // The signed-in user id (not part of the asset).
    const std::string& Uuid() const { return m_uuid; }
    void SetUuid(std::string uuid) { m_uuid = std::move(uuid); }

    // The API host with its port.
    std::string ApiUrl() const { return (isDevelopBuild ? DevAddr : LiveAddr) + ":" + port; }
    // The server-status host with its port.
    std::string ServerStatusUrl() const
    {
        return (isDevelopBuild ? DevServerStatusAddr : LiveServerStatusAddr) + ":" + ServerStatusPort;
    }

private:
    std::string m_uuid;
};

} // namespace korvane
