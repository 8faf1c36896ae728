// The live numbers of one unit in battle, taken from a stat system (final values) and then worn
// down while it fights. ActorClass is the base of the per-unit class records (monster, dice) that
// carry the unit's table key and one run-time data object.
#pragma once

#include "engine/core/pooled.h"
#include <memory>
#include <string>

namespace korvane {

class StatSystem;

class ActorRunTimeData : public engine::Pooled {
public:
    ActorRunTimeData() = default;
    explicit ActorRunTimeData(const StatSystem& stats) { UpdateData(stats); }

    // Refills hp and shield to their maxima from the stats' final values.
    void UpdateData(const StatSystem& stats);

    double Hp = 0.0;
    double MaxHp = 0.0;
    double Power = 0.0;
    double Armor = 0.0;
    double ShieldAmount = 0.0;
    double MaxShieldAmount = 0.0;
    float CriticalRate = 0.0f; // a fraction: 0.25 is 25 %
    float CriticalDam = 0.0f;  // damage factor of a critical hit
};

// Marker of the class records.
class IDataClass : public engine::Pooled {
public:
    virtual ~IDataClass() = default;
};

class ActorClass : public IDataClass {
public:
    const std::string& Key() const { return m_key; }
    // The record's run-time data; a record may build it on first use.
    virtual ActorRunTimeData* RunTimeData() { return m_runTimeData.get(); }

protected:
    ActorClass() = default;
    void SetKey(std::string key) { m_key = std::move(key); }
    void SetRunTimeData(std::unique_ptr<ActorRunTimeData> data) { m_runTimeData = std::move(data); }

private:
    std::string m_key;
    std::unique_ptr<ActorRunTimeData> m_runTimeData;
};

} // namespace korvane
