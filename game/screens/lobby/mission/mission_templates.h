#pragma once
// The mission popup's templates: the popup, the mission row and the achievement row.

namespace engine {
class AssetStore;
}

namespace korvane {

void RegisterMissionTemplates(engine::AssetStore& store);

} // namespace korvane
