/*
 * Turns the download signals of the asset catalog manager into a progress text and a bar from 0 to
 * 1. SetComponentData fixes the total and the unit, and UpdateProgress depends on both.
 */
#include "game/core/assets/download_progress.h"

#include <algorithm>

#include "engine/text/composite_format.h"
#include "game/core/assets/asset_catalog_manager.h"

namespace korvane {

void DownloadProgress::Start()
{
    AssetCatalogManager* manager = AssetCatalogManager::instance();
    if (!manager) return;
    // The handlers capture this, so the connections must not outlive the object.
    m_total = manager->onTotalDownloadSizeComplete.Connect([this](std::int64_t total) { OnTotalDownLoadSizeComplete(total); });
    m_downloading = manager->onDownloadingSize.Connect([this](std::int64_t bytes) { OnDownloadingSize(bytes); });
    m_complete = manager->onDownloadComplete.Connect([this](bool success) { OnDownloadComplete(success); });
}

void DownloadProgress::SetComponentData(std::int64_t total)
{
    const float kilobytes = static_cast<float>(total) / 1000.0f;
    // Only a total of 0 is shown in bytes; 500 bytes already count as 0.5 kilobytes. The divider
    // must match the postfix, since both end up in one text.
    if (kilobytes != 0.0f) {
        divider = 1000.0f;
        _sizeTotalPostfix = engine::Format("{0}Kbyte", kilobytes).value_or("");
    } else {
        divider = 1.0f;
        _sizeTotalPostfix = engine::Format("{0}byte", total).value_or("");
    }
    _totalSize = total;
    tmpProgress = "0/" + _sizeTotalPostfix;
    progressVal = 0.0f;
    progressBar = 0.0f;
}

void DownloadProgress::UpdateProgress(std::int64_t bytes)
{
    // Also keeps the division below from a zero total. For 250000 of 1000000 bytes the bar becomes
    // 0.25 and the text shows 250 of 1000 kilobytes.
    if (progressBar >= 1.0f || _totalSize <= 0) return;
    accumulatedVal = bytes;
    progressBar = std::clamp(static_cast<float>(bytes) / static_cast<float>(_totalSize), 0.0f, 1.0f);
    tmpProgress = engine::Format("{0}/{1}", static_cast<float>(accumulatedVal) / divider, _sizeTotalPostfix).value_or("");
}

void DownloadProgress::OnDownloadComplete(bool success)
{
    if (!success) {
        tmpProgress = kFailedText;
        return;
    }
    progressBar = 1.0f;
    tmpProgress = kCompleteText;
}

} // namespace korvane
