#pragma once
// The mail screens' templates: the mailbox, its row and a mail's contents.

namespace engine {
class AssetStore;
}

namespace korvane {

void RegisterMailTemplates(engine::AssetStore& store);

} // namespace korvane
