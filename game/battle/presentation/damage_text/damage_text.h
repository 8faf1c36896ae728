// Damage numbers: every damage and heal an actor takes shows its amount where it happened, rising
// by AnimPosOffset and growing with its step over AnimDur seconds (engine frame time), then goes
// back to the object pool. Steps: 0 plain damage, 1 a critical hit (1.4 times larger at the end),
// 2 (1.8 times; no one raises it), 3 a heal (no growth). The colour is StepColor[step]; a step
// outside StepColor takes its last colour (logged once). The numbers turn to the camera through
// the billboard on their template.
//
// DamageTextController is the scene singleton that listens to ACTOR_TAKEDAMAGE and ACTOR_TAKEHEAL
// on the event bus for its whole life and places the numbers under itself; with bShow off it
// shows nothing. The stage scene holds one.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/asset_store.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/render/text_label.h"
#include "game/core/events/game_event_param.h"
#include "game/core/singleton/singleton.h"
#include "game/services/assets/i_pool_object.h"

namespace korvane {

class DamageText : public engine::Behaviour, public IPoolObject {
public:
    static constexpr std::string_view kAddress = "UiPrefab/Common/damagetext.prefab";
    static constexpr int kHealStep = 3;

    engine::Ref<engine::TextLabel> Text;
    std::vector<engine::Color> StepColor;
    engine::Vector3 AnimScale = engine::Vector3::One(); // not read
    engine::Vector3 AnimPosOffset{};
    // Runs once, on the first frame after the number's life.
    std::function<void(DamageText*)> onComplete;
    // Last of the fields, next to what every frame of the number's life reads (below).
    float AnimDur = 1.0f;

    void Show(const std::string& dam, engine::Vector3 pos, int step);
    void SetParent(engine::Transform* parent);
    // A number from the pool shown without a parent or a completion: it stays at its end
    // position and is never handed back.
    static DamageText* ShowText(const std::string& dam, engine::Vector3 pos, int step);

    float Elapsed() const { return _elapse; }
    engine::Vector3 EndScale() const { return _destScale; }

    void OnGetFromPool() override;
    void OnReleaseFromPool() override;
    void ClearWhenHide() override {}
    void OnDestroyFromPool() override {}

protected:
    void Awake() override { _transform = GetTransform(); }
    void Update() override;

private:
    engine::Color ColorOf(int step) const;

    // What every frame reads, together, right after AnimDur.
    float _elapse = 0.0f;
    engine::Vector3 _startPos{};
    engine::Vector3 _endPos{};
    engine::Vector3 _startScale = engine::Vector3::One();
    engine::Vector3 _destScale = engine::Vector3::One();
    engine::Ref<engine::Transform> _transform;
    engine::Color _startColor = engine::Color::White();
};

class DamageTextController : public SceneSingleton<DamageTextController> {
public:
    bool bShow = true;

    // A number from the pool under this controller, handed back at the end of its life.
    void ShowText(const std::string& dam, engine::Vector3 pos, int step);

protected:
    void Awake() override;

private:
    void OnTakeDamage(GameEventParam& param);
    void OnTakeHeal(GameEventParam& param);

    engine::Ref<engine::Transform> m_transform;
};

// Registers "UiPrefab/Common/damagetext.prefab" and types its fixed pool as DamageText.
void RegisterDamageTextTemplate(engine::AssetStore& store);

} // namespace korvane
