// The transport of the device: libcurl's multi interface, driven from the frame (no threads).
// Each Step performs what the sockets allow, and while a transfer is still in flight it waits on
// the multi handle for at most one frame, so a frame that waits for the network takes real time
// and time-outs counted in frame time follow the wall clock.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/net/http.h"

namespace engine::net {

struct CurlTransportOptions {
    int pollMilliseconds = 16; // the longest wait of one Step, about one frame at 60 fps
    std::size_t maxReplyBytes = kMaxReplyBytes;
};

class CurlTransport final : public IHttpTransport {
public:
    explicit CurlTransport(CurlTransportOptions options = {});
    ~CurlTransport() override;
    CurlTransport(const CurlTransport&) = delete;
    CurlTransport& operator=(const CurlTransport&) = delete;

    std::shared_ptr<HttpTransfer> Start(HttpRequest request) override;
    void Step() override;
    bool HasTransfersInFlight() const override { return !m_entries.empty(); }

private:
    struct Entry;

    void Perform();
    void DropAbandoned();
    void FinishDone();
    void Remove(std::size_t index);

    CurlTransportOptions m_options;
    void* m_multi = nullptr; // CURLM*
    std::vector<std::unique_ptr<Entry>> m_entries;
};

} // namespace engine::net
