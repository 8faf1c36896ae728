#pragma once
// IRewardInfo: what a reward list shows of one reward, its item key and amount. The economy's
// reward containers answer it, so the shared reward popup (game/ui) lists them without depending
// on the systems that grant them.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace korvane {

class IRewardInfo {
public:
    virtual ~IRewardInfo() = default;
    virtual std::string Key() const = 0;
    virtual std::int64_t Value() const = 0;
};

using RewardInfoList = std::vector<std::shared_ptr<const IRewardInfo>>;

} // namespace korvane
