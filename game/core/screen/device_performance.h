#pragma once
// The device performance service: whether the device reports thermal state to the game, and its
// thermal events. Phones install their service at start-up; the desktop's is never active.

#include <memory>

#include "engine/reactive/signal.h"

namespace korvane {

struct ThermalMetrics {
    float temperatureLevel = 0.0f; // 0 (cool) .. 1 (throttling)
    float temperatureTrend = 0.0f; // -1 .. 1
    int warningLevel = 0;          // 0 none, 1 throttling imminent, 2 throttling
};

class IDevicePerformanceService {
public:
    virtual ~IDevicePerformanceService() = default;
    virtual bool IsActive() const = 0;
    virtual engine::Signal<const ThermalMetrics&>& ThermalEvent() = 0;
};

// The desktop service: inactive, raises nothing.
class DesktopPerformanceService : public IDevicePerformanceService {
public:
    bool IsActive() const override { return false; }
    engine::Signal<const ThermalMetrics&>& ThermalEvent() override { return m_thermal; }

private:
    engine::Signal<const ThermalMetrics&> m_thermal;
};

class DevicePerformance {
public:
    // The installed service (the desktop one until another is installed).
    static IDevicePerformanceService& Service();
    static std::shared_ptr<IDevicePerformanceService> SharedService();
    // Installs a service; nullptr puts the desktop one back.
    static void SetService(std::shared_ptr<IDevicePerformanceService> service);
};

} // namespace korvane
