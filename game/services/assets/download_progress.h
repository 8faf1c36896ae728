// DownloadProgress: the view of the content download, a bar (0..1) and a size label such as
// "0.75/1.5Kbyte". It follows the catalogue manager's events from its first frame until it is
// destroyed. The bar value and the label text are kept here and shown on the slider and label
// the view is given (either may be missing).
#pragma once

#include <cstdint>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/reactive/signal.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace korvane {

class DownloadProgress : public engine::Behaviour {
public:
    static constexpr const char* kCompleteText = "Download Complete";
    static constexpr const char* kFailedText = "Download Failed";

    void OnTotalDownLoadSizeComplete(std::int64_t total) { SetComponentData(total); }
    void OnDownloadStart(std::int64_t size) { SetComponentData(size); }
    void OnDownloadingSize(std::int64_t bytes) { UpdateProgress(bytes); }
    // A full bar and "Download Complete" after success; "Download Failed" (bar unchanged) after a failure.
    void OnDownloadComplete(bool success);

    // Resets the view for a byte count: "0/1.5Kbyte" (kilobytes from 1 byte on, as 1000 bytes),
    // "0/0byte" for 0.
    void SetComponentData(std::int64_t total);
    void UpdateProgress(std::int64_t bytes);

    float BarValue() const { return m_bar; }
    const std::string& LabelText() const { return m_label; }

    engine::Ref<engine::Slider> progressBar; // 0..1
    engine::Ref<engine::Text> tmpProgress;
    float progressVal = 0.0f;
    std::string m_sizeTotalPostfix;
    float divider = 1.0f;
    std::int64_t accumulatedVal = 0;
    std::int64_t m_totalSize = 0;

protected:
    void Awake() override;
    void Start() override;

private:
    void SetBar(float value);
    void SetLabel(std::string text);

    float m_bar = 0.0f;
    std::string m_label;
    engine::ScopedConnection m_total;
    engine::ScopedConnection m_downloading;
    engine::ScopedConnection m_complete;
};

} // namespace korvane
