#pragma once
// Types of a node-based spawning framework that the battle does not use yet. They hold their
// data and do nothing; nothing creates them.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/behaviour.h"
#include "engine/math/vector.h"

namespace korvane {

class EcsSpawner : public engine::Behaviour {};
class SpawnFormation : public engine::Behaviour {};

class Area {
public:
    using CenterFn = std::function<engine::Vector3()>;
    explicit Area(CenterFn center) : Center(std::move(center)) {}
    virtual ~Area() = default;
    CenterFn Center;
};

class Area2dAnnulus : public Area {
public:
    explicit Area2dAnnulus(CenterFn center) : Area(std::move(center)) {}
    float RadiusMin = 0.0f;
    float RadiusMax = 0.0f;
};

class SpawnNode {
public:
    std::string Key;
    std::string GroupKey;
    int MaxCount = 0;
    std::weak_ptr<SpawnNode> Prev;
    std::shared_ptr<SpawnNode> Next;
    bool StartImmediatly = false;

    void Ready() {}
    void Perform() {}
    void Progress() {}
    void Finish() {}
};

class SystemManager {};

} // namespace korvane
