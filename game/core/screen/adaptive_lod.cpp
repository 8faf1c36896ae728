#include "game/core/screen/adaptive_lod.h"

#include "engine/render/quality_settings.h"

namespace korvane {
namespace {

std::shared_ptr<IDevicePerformanceService>& Installed()
{
    static auto* service =
        new std::shared_ptr<IDevicePerformanceService>(std::make_shared<DesktopPerformanceService>());
    return *service;
}

} // namespace

IDevicePerformanceService& DevicePerformance::Service() { return *Installed(); }
std::shared_ptr<IDevicePerformanceService> DevicePerformance::SharedService() { return Installed(); }

void DevicePerformance::SetService(std::shared_ptr<IDevicePerformanceService> service)
{
    Installed() = service ? std::move(service) : std::make_shared<DesktopPerformanceService>();
}

void AdaptiveLOD::Start()
{
    m_service = DevicePerformance::SharedService();
    if (!m_service->IsActive())
        return;
    engine::QualitySettings::SetLodBias(1.0f);
    m_thermal = m_service->ThermalEvent().Connect([this](const ThermalMetrics& metrics) { OnThermalEvent(metrics); });
}

void AdaptiveLOD::OnDestroy() { m_thermal.Disconnect(); }

void AdaptiveLOD::OnThermalEvent(const ThermalMetrics& metrics) { (void)metrics; }

} // namespace korvane
