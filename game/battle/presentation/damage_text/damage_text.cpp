/*
 * Turns damage and heal events into pooled floating numbers. The controller's handlers fetch a
 * DamageText, give it a completion that hands it back to the pool, and call Show, which fixes the
 * start and end of the motion. Update then interpolates position and scale between them until the
 * time is up and fires the completion. The template built at the end supplies the label, colours
 * and timing.
 */
#include "game/battle/presentation/damage_text/damage_text.h"

#include "engine/core/frame_profile.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/math/mathf.h"
#include "engine/runtime/time.h"
#include "game/battle/presentation/anim/script_animation.h"
#include "game/core/events/game_event_handler.h"
#include "game/services/assets/resource_controller.h"

namespace korvane {

// ---- DamageText ----

engine::Color DamageText::ColorOf(int step) const
{
    // The sign is tested before the cast, since a negative step would become a huge index. With
    // the template's four colours, steps 0 to 3 are found here and step 4 falls through to the
    // last one, the heal colour.
    if (step >= 0 && static_cast<std::size_t>(step) < StepColor.size())
        return StepColor[static_cast<std::size_t>(step)];
    static bool logged = false;
    if (!logged) {
        logged = true;
        engine::Log::Warning("DamageText: no colour for step " + std::to_string(step) + " (" +
                             std::to_string(StepColor.size()) + " colours); the last colour is used");
    }
    // back() on an empty vector is undefined, so without colours the label keeps the colour it
    // has, or white stands in when there is no label.
    if (StepColor.empty())
        return Text ? Text->GetColor() : engine::Color::White();
    return StepColor.back();
}

void DamageText::Show(const std::string& dam, engine::Vector3 pos, int step)
{
    _startColor = ColorOf(step);
    if (engine::TextLabel* label = Text.Get()) {
        label->SetText(dam);
        label->SetColor(_startColor);
    }
    engine::Transform* transform = _transform ? _transform.Get() : GetTransform();
    // A reused number still carries the scale its last showing ended on.
    _startScale = engine::Vector3::One();
    transform->SetLocalScale(_startScale);
    _destScale = step >= 0 && step <= 2 ? _startScale * (1.0f + 0.4f * static_cast<float>(step)) : _startScale;
    transform->SetPosition(pos);
    _startPos = pos;
    _endPos = pos + AnimPosOffset;
    // Update compares this with AnimDur, so a reused number left at its old time would complete on
    // its next frame.
    _elapse = 0.0f;
}

void DamageText::SetParent(engine::Transform* parent) { GetTransform()->SetParent(parent, true); }

void DamageText::Update()
{
    static const int kSlot = engine::FrameProfile::Slot("damage numbers and effects");
    engine::ProfileScope scope(kSlot);
    if (_elapse > AnimDur) {
        if (onComplete) {
            // Moved out and cleared before the call, because the completion may release this
            // object to the pool and it could be given a new onComplete; clearing afterwards would
            // wipe that one. The empty member also keeps later frames from calling it again.
            auto complete = std::move(onComplete);
            onComplete = nullptr;
            complete(this);
        }
        return;
    }
    // The test avoids a division by zero: an AnimDur of 0 puts the number straight at its end.
    // With 0.8, an _elapse of 0.4 gives t = 0.5, half of the rise and half of the growth.
    const float t = AnimDur > 0.0f ? engine::Mathf::Clamp01(_elapse / AnimDur) : 1.0f;
    // The object's own transform, kept at wake-up (a read of the object spared each frame).
    engine::Transform* transform = _transform.Get();
    if (!transform)
        transform = GetTransform();
    transform->SetPosition(_startPos + (_endPos - _startPos) * t);
    transform->SetLocalScale(_startScale + (_destScale - _startScale) * t);
    // Added after the placement, so the first frame shows the exact start position and scale.
    _elapse += engine::Time::DeltaTime();
}

DamageText* DamageText::ShowText(const std::string& dam, engine::Vector3 pos, int step)
{
    ResourceController* pools = ResourceController::instance();
    DamageText* text = pools ? pools->Get<DamageText>(kAddress) : nullptr;
    if (text)
        text->Show(dam, pos, step);
    return text;
}

void DamageText::OnGetFromPool() { GetGameObject()->SetActive(true); }

void DamageText::OnReleaseFromPool() { GetGameObject()->SetActive(false); }

// ---- DamageTextController ----

void DamageTextController::Awake()
{
    m_transform = GetTransform();
    GameEventHandler::RegisterListener(EGameEvent::ACTOR_TAKEDAMAGE,
                                       GameEventCallback(this, &DamageTextController::OnTakeDamage));
    GameEventHandler::RegisterListener(EGameEvent::ACTOR_TAKEHEAL,
                                       GameEventCallback(this, &DamageTextController::OnTakeHeal));
}

void DamageTextController::OnTakeDamage(GameEventParam& param)
{
    if (auto* damage = dynamic_cast<EventActorTakeDamage*>(&param))
        ShowText(std::to_string(damage->dam), damage->pos, damage->step);
}

void DamageTextController::OnTakeHeal(GameEventParam& param)
{
    if (auto* heal = dynamic_cast<EventActorTakeHeal*>(&param))
        ShowText(std::to_string(heal->amount), heal->pos, DamageText::kHealStep);
}

void DamageTextController::ShowText(const std::string& dam, engine::Vector3 pos, int step)
{
    if (!bShow)
        return;
    ResourceController* pools = ResourceController::instance();
    DamageText* text = pools ? pools->Get<DamageText>(DamageText::kAddress, m_transform.Get()) : nullptr;
    if (!text)
        return;
    // Captures nothing, so handing the number back does not depend on this controller still being
    // alive.
    text->onComplete = [](DamageText* done) {
        if (ResourceController::HasInstance())
            ResourceController::instance()->Release(done);
    };
    text->Show(dam, pos, step);
}

// ---- template ----

namespace {

engine::GameObject* BuildDamageText()
{
    engine::GameObject* root = engine::GameObject::Create("damagetext");
    auto* label = root->AddComponent<engine::TextLabel>();
    label->SetFontSize(0.45f);
    label->SetSortingLayerName("UiActor");
    label->SetSortingOrder(100);
    root->AddComponent<BillBoard>();
    auto* text = root->AddComponent<DamageText>();
    text->Text = label;
    // Indexed by step, so the order matters: the heal colour has to stay at index kHealStep (3).
    text->StepColor = {
        engine::Color(1.0f, 1.0f, 1.0f, 1.0f),   // plain damage
        engine::Color(1.0f, 0.78f, 0.1f, 1.0f),  // critical
        engine::Color(1.0f, 0.45f, 0.15f, 1.0f), // step 2
        engine::Color(0.35f, 1.0f, 0.45f, 1.0f), // heal
    };
    text->AnimPosOffset = {0.0f, 0.8f, 0.0f};
    text->AnimDur = 0.8f;
    return root;
}

} // namespace

void RegisterDamageTextTemplate(engine::AssetStore& store)
{
    store.RegisterTemplate(std::string(DamageText::kAddress), BuildDamageText);
    ResourceController::RegisterFixedPool<DamageText>(std::string(DamageText::kAddress));
}

} // namespace korvane
