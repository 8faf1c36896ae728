/*
 * Turns byte counts from the catalogue manager into a bar fraction and a label. A total picks the
 * unit and zeroes the view, later counts move it, and completion fills the bar or reports failure.
 */
#include "game/services/assets/download_progress.h"

#include <algorithm>

#include "engine/text/composite_format.h"
#include "game/services/assets/asset_catalog_manager.h"

namespace korvane {

void DownloadProgress::Awake()
{
    progressVal = 0.0f;
    SetBar(0.0f);
}

void DownloadProgress::SetBar(float value)
{
    m_bar = std::clamp(value, 0.0f, 1.0f);
    if (engine::Slider* slider = progressBar.Get())
        slider->SetValueWithoutNotify(m_bar);
}

void DownloadProgress::SetLabel(std::string text)
{
    m_label = std::move(text);
    if (engine::Text* label = tmpProgress.Get())
        label->SetText(m_label);
}

void DownloadProgress::Start()
{
    AssetCatalogManager* manager = AssetCatalogManager::instance();
    if (!manager)
        return;
    // The lambdas capture this, so the connections are kept in scoped members that end with the
    // view.
    m_total = manager->onTotalDownloadSizeComplete.Connect(
        [this](std::int64_t total) { OnTotalDownLoadSizeComplete(total); });
    m_downloading = manager->onDownloadingSize.Connect([this](std::int64_t bytes) { OnDownloadingSize(bytes); });
    m_complete = manager->onDownloadComplete.Connect([this](bool success) { OnDownloadComplete(success); });
}

void DownloadProgress::SetComponentData(std::int64_t total)
{
    // A total of 1 byte gives 0.001, which is still not zero, so only a total of 0 takes the byte
    // branch.
    const float kilobytes = static_cast<float>(total) / 1000.0f;
    if (kilobytes != 0.0f) {
        divider = 1000.0f;
        m_sizeTotalPostfix = engine::Format("{0}Kbyte", kilobytes).value_or("");
    } else {
        divider = 1.0f;
        m_sizeTotalPostfix = engine::Format("{0}byte", total).value_or("");
    }
    m_totalSize = total;
    SetLabel("0/" + m_sizeTotalPostfix);
    progressVal = 0.0f;
    SetBar(0.0f);
}

void DownloadProgress::UpdateProgress(std::int64_t bytes)
{
    // A full bar ignores further counts until a new total resets it, and the size check keeps the
    // division below from having a zero divisor.
    if (m_bar >= 1.0f || m_totalSize <= 0)
        return;
    accumulatedVal = bytes;
    SetBar(static_cast<float>(bytes) / static_cast<float>(m_totalSize));
    SetLabel(engine::Format("{0}/{1}", static_cast<float>(accumulatedVal) / divider, m_sizeTotalPostfix).value_or(""));
}

void DownloadProgress::OnDownloadComplete(bool success)
{
    if (!success) {
        SetLabel(kFailedText);
        return;
    }
    SetBar(1.0f);
    SetLabel(kCompleteText);
}

} // namespace korvane
