#pragma once
// The account-level reward popup's templates: the popup and its row.

namespace engine {
class AssetStore;
}

namespace korvane {

void RegisterLevelRewardTemplates(engine::AssetStore& store);

} // namespace korvane
