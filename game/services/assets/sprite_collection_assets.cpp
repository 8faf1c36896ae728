/*
 * Builds a sprite collection's lookup map from its authored pairs, logging and returning repeated
 * keys.
 */
#include "game/services/assets/sprite_collection_assets.h"

#include "engine/log/log.h"

namespace korvane {

std::vector<std::string> AddrRefSpriteCollectionAsset::OnValidate()
{
    std::vector<std::string> repeated;
    // Clearing first lets validation run again; otherwise keys from the previous run would count
    // as repeated.
    m_spriteRefDic.clear();
    for (const auto& pair : SpriteRefs) {
        if (!m_spriteRefDic.emplace(pair.key, pair.value).second) {
            engine::Log::Error("AddrRefSpriteCollectionAsset: the key \"" + pair.key + "\" is repeated");
            repeated.push_back(pair.key);
        }
    }
    return repeated;
}

} // namespace korvane
