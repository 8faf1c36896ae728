// The device services: the stand-in keeps the clipboard in the process and logs the addresses it
// would open; a backend takes over what it provides.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/log.h"
#include "engine/platform/device_services.h"

namespace engine {
namespace {

class DeviceServicesTest : public ::testing::Test {
protected:
    // The services are static and shared by the whole process, so a clipboard text or backend left
    // by one test would reach the next without a reset on both sides.
    void SetUp() override { DeviceServices::Reset(); }
    void TearDown() override { DeviceServices::Reset(); }
};

TEST_F(DeviceServicesTest, TheStandInKeepsTheClipboardAndOpensNothingOutsideTheProcess)
{
    EXPECT_EQ(DeviceServices::ClipboardText(), "");
    DeviceServices::SetClipboardText("user-1234");
    EXPECT_EQ(DeviceServices::ClipboardText(), "user-1234");

    ScopedLogCapture log;
    EXPECT_TRUE(DeviceServices::OpenURL("https://example.com/terms"));
    EXPECT_EQ(DeviceServices::LastOpenedURL(), "https://example.com/terms");
    EXPECT_TRUE(log.Contains("https://example.com/terms"));
    EXPECT_FALSE(DeviceServices::OpenURL(""));
}

TEST_F(DeviceServicesTest, ABackendTakesWhatItProvidesAndResetGivesTheStandInBack)
{
    std::vector<std::string> opened;
    std::string system;
    DeviceBackend backend;
    // The callbacks hold references to the test's locals, so they must be out of use before those
    // go; the reset further down sees to that.
    backend.openURL = [&opened](const std::string& address) {
        opened.push_back(address);
        return false; // the system refused it
    };
    backend.setClipboardText = [&system](const std::string& text) { system = text; };
    backend.clipboardText = [&system] { return "system:" + system; };
    DeviceServices::SetBackend(backend);

    EXPECT_FALSE(DeviceServices::OpenURL("https://example.com"));
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com"});
    // The backend got the address and refused it, and the record of the last opened one stays
    // empty.
    EXPECT_EQ(DeviceServices::LastOpenedURL(), "");
    DeviceServices::SetClipboardText("id");
    EXPECT_EQ(DeviceServices::ClipboardText(), "system:id");

    DeviceServices::Reset();
    EXPECT_EQ(DeviceServices::ClipboardText(), "");
    EXPECT_TRUE(DeviceServices::OpenURL("https://example.com"));
    EXPECT_EQ(opened.size(), 1u);
}

} // namespace
} // namespace engine
