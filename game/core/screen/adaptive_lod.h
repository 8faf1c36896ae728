#pragma once
// On a device whose performance service is active, sets the engine's level-of-detail bias to 1 at
// start and listens to the service's thermal events (without acting on them).

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/reactive/signal.h"
#include "game/core/screen/device_performance.h"

namespace korvane {

class AdaptiveLOD : public engine::Behaviour {
public:
    IDevicePerformanceService* PerformanceService() const { return m_service.get(); }
    bool IsListening() const { return m_thermal.Connected(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void OnThermalEvent(const ThermalMetrics& metrics);

    std::shared_ptr<IDevicePerformanceService> m_service;
    engine::ScopedConnection m_thermal;
};

} // namespace korvane
