// Pools of stand-in projectiles and effects for tests of the skill actions: they record how they
// were launched or placed, and the test ends their lives. Like the real pools, a projectile or an
// effect handed back drops its end handlers.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/runtime/time.h"
#include "game/skills/skill_world.h"

namespace korvane::testing {

// Records what it was initialised with and has no clock of its own: the life passed in is stored,
// and handlers on the end signal run when a test calls End().
class FakeEffect : public ISkillEffect {
public:
    EBodyPointType AttachPointType() const override { return point; }
    void SetAttachPointType(EBodyPointType value) override { point = value; }
    // The two unnamed arguments, the second vector and the rotation, are dropped, so no test can
    // check them here. A repeated call overwrites the earlier values, and only the counter shows
    // that it happened.
    void Initialize(engine::Transform* parentTransform, engine::Vector3 at, engine::Vector3, engine::Quaternion,
                    float life) override
    {
        parent = parentTransform;
        position = at;
        lifeScale = life;
        ++initializations;
    }
    engine::Signal<ISkillEffect*>& OnEffectEnd() override { return end; }
    void End() { end.Emit(this); }

    std::string address;
    EBodyPointType point = EBodyPointType::NONE;
    engine::Transform* parent = nullptr;
    engine::Vector3 position{};
    float lifeScale = 0.0f;
    int initializations = 0;
    engine::Signal<ISkillEffect*> end;
};

class FakeProjectile : public ISkillProjectile {
public:
    FakeProjectile() : m_object(engine::GameObject::Create("projectile")) {}
    void Initialize(const ProjectileLaunch& value) override
    {
        launch = value;
        // Game time, so a test can measure the gap between launches; -1 means it was never
        // launched.
        launchedAt = engine::Time::GetTime();
        ++launches;
    }
    void AttachEffect(ISkillEffect* value) override { effect = value; }
    engine::Signal<ISkillProjectile*>& OnDestruction() override { return destruction; }
    // The engine object may be gone before this fake is, so callers must accept a null transform.
    engine::Transform* ProjectileTransform() override { return m_object.Get() ? m_object->GetTransform() : nullptr; }
    void Destroy() { destruction.Emit(this); }

    std::string address;
    ProjectileLaunch launch;
    double launchedAt = -1.0;
    int launches = 0;
    ISkillEffect* effect = nullptr;
    engine::Signal<ISkillProjectile*> destruction;

private:
    engine::Ref<engine::GameObject> m_object;
};

class FakeSkillWorld : public ISkillWorld {
public:
    // The newest world becomes the current one. Destroying any world clears the current one, so
    // two must not overlap in a test.
    FakeSkillWorld() { ISkillWorld::SetCurrent(this); }
    ~FakeSkillWorld() override { ISkillWorld::SetCurrent(nullptr); }

    ISkillProjectile* TakeProjectile(std::string_view address) override
    {
        // Refusal is checked first, so a refused address leaves no entry behind.
        if (refused.count(std::string(address)))
            return nullptr;
        // A new object for each take, with no reuse. Holding it by unique_ptr keeps the returned
        // pointer valid while the vector grows.
        projectiles.push_back(std::make_unique<FakeProjectile>());
        projectiles.back()->address = std::string(address);
        return projectiles.back().get();
    }
    void ReleaseProjectile(ISkillProjectile* projectile) override
    {
        // Releasing counts and frees nothing, so tests can still inspect the projectile. A count
        // of 2 reveals a double release.
        ++projectileReleases[projectile];
        projectile->OnDestruction().DisconnectAll();
    }
    // Counts add up per address: warming up 3 and then 2 leaves 5.
    void WarmUpProjectiles(std::string_view address, int count) override { warmUps[std::string(address)] += count; }
    ISkillEffect* TakeEffect(std::string_view address) override
    {
        if (refused.count(std::string(address)))
            return nullptr;
        effects.push_back(std::make_unique<FakeEffect>());
        effects.back()->address = std::string(address);
        return effects.back().get();
    }
    void ReleaseEffect(ISkillEffect* effect) override
    {
        // As with projectiles, the effect stays owned by this world; after the disconnect below,
        // End() reaches no earlier handler.
        ++effectReleases[effect];
        effect->OnEffectEnd().DisconnectAll();
    }

    // In the order they were taken, released ones included; a projectile launched twice appears
    // once.
    std::vector<FakeProjectile*> Launched() const
    {
        std::vector<FakeProjectile*> out;
        for (const auto& p : projectiles)
            if (p->launches > 0)
                out.push_back(p.get());
        return out;
    }

    std::set<std::string> refused; // addresses that give nothing
    std::vector<std::unique_ptr<FakeProjectile>> projectiles;
    std::vector<std::unique_ptr<FakeEffect>> effects;
    std::map<const ISkillProjectile*, int> projectileReleases;
    std::map<const ISkillEffect*, int> effectReleases;
    std::map<std::string, int> warmUps;
};

} // namespace korvane::testing
