// The stand-in backend served in process on a free port of 127.0.0.1, over an in-memory store.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "app/backend/backend_server.h"
#include "app/backend/backend_store.h"

namespace korvane::testing {

class BackendFixture : public ::testing::Test {
protected:
    void SetUp() override { Start(false); }
    void TearDown() override { Stop(); }

    // A failed ASSERT returns from this function only, so after a direct call the test body goes
    // on.
    void Start(bool maintenance)
    {
        std::string error;
        store = backend::BackendStore::Open(":memory:", &error);
        ASSERT_TRUE(store) << error;
        server = std::make_unique<backend::BackendServer>(*store, maintenance);
        port = server->Bind(0);
        ASSERT_GT(port, 0);
        thread = std::thread([this] { server->Listen(); });
        // Listen runs on its own thread, so this polls for up to 2000 sleeps of 1 ms until
        // requests can be answered.
        for (int i = 0; i < 2000 && !server->IsRunning(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        ASSERT_TRUE(server->IsRunning());
    }

    // Stopping the server is what lets Listen return, so it comes before the join. The server was
    // built on a reference to the store and goes first. The checks let TearDown run after a Start
    // that failed halfway.
    void Stop()
    {
        if (server)
            server->Stop();
        if (thread.joinable())
            thread.join();
        server.reset();
        store.reset();
    }

    std::string BaseUrl() const { return "http://127.0.0.1:" + std::to_string(port); }

    std::unique_ptr<backend::BackendStore> store;
    std::unique_ptr<backend::BackendServer> server;
    std::thread thread;
    int port = 0;
};

} // namespace korvane::testing
