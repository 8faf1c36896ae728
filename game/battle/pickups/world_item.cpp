/*
 * Runs a pick-up from lying still to being collected. Update starts the attract animation once the
 * attractor is near, its completion reaches OnArrived, and TieredItem then reports the amount and
 * gives the object back. The animation's enabled state doubles as the sign of a pull under way, so
 * it has to be off whenever the item rests.
 */
#include "game/battle/pickups/world_item.h"

#include "engine/core/bind_live.h"
#include "engine/core/game_object.h"
#include "game/battle/presentation/anim/script_animation.h"
#include "game/services/assets/asset_loader.h"
#include "game/services/assets/resource_controller.h"

namespace korvane {

// ---- WorldItem ----

void WorldItem::Attractor(IAttractor* attractor)
{
    _attractor = attractor;
    m_attractorObject = dynamic_cast<engine::Object*>(attractor);
    // Records whether the attractor is an engine object at all. Without the flag, a destroyed
    // object and an attractor that never was one would both show as an empty reference; the latter
    // is returned as it is and must outlive its use here.
    m_attractorWatched = static_cast<bool>(m_attractorObject);
}

IAttractor* WorldItem::GetAttractor() const
{
    if (m_attractorWatched && !m_attractorObject)
        return nullptr;
    return _attractor;
}

void WorldItem::Awake()
{
    GameUnit::Awake();
    _attractAnim = GetComponent<ScriptAnim_AttractCurve>();
    if (ScriptAnim_AttractCurve* anim = _attractAnim.Get())
        anim->SetEnabled(false);
    OnAwake();
}

void WorldItem::Update()
{
    IAttractor* attractor = GetAttractor();
    ScriptAnim_AttractCurve* anim = _attractAnim.Get();
    if (!attractor || !anim || anim->Enabled())
        return;
    engine::Transform* destination = attractor->AttractTransform();
    if (!destination)
        return;
    // The radius itself is outside: at radius 3, an item exactly 3 away stays where it is.
    if ((destination->Position() - W_Pos()).Magnitude() >= attractor->AttractRadius())
        return;
    m_arrival = anim->OnComplete.Add(engine::BindLive(this, &WorldItem::OnArrived));
    anim->Trigger(destination);
}

void WorldItem::OnArrived()
{
    // Ends this pull's subscription first, since the next pull adds its own and a leftover one
    // would report twice. The animation is switched off before OnPostAttract, which may hand the
    // object back to the pool.
    m_arrival.Disconnect();
    if (ScriptAnim_AttractCurve* anim = _attractAnim.Get())
        anim->SetEnabled(false);
    OnPostAttract();
}

void WorldItem::StopAttract()
{
    m_arrival.Disconnect();
    if (ScriptAnim_AttractCurve* anim = _attractAnim.Get())
        anim->SetEnabled(false);
}

// ---- TieredItem ----

void TieredItem::OnAwake()
{
    _render = GetComponent<engine::SpriteRenderer>();
    for (ItemAmountInfo& tier : AmountInfo) {
        tier.spriteIcon = ResourceController::HasInstance() ? ResourceController::instance()->GetSprite(tier.iconRefer)
                                                            : AssetLoader::LoadSprite(tier.iconRefer);
    }
}

int TieredItem::TierOf(std::int64_t amount) const
{
    if (AmountInfo.empty())
        return -1;
    // Thresholds are exclusive: with 0, 100 and 1000, an amount of 100 still gives tier 0, 101
    // gives tier 1 and 1001 gives tier 2. The loop stops above tier 0, which takes whatever is
    // left, zero and negative amounts included.
    for (int i = static_cast<int>(AmountInfo.size()) - 1; i >= 1; --i)
        if (AmountInfo[static_cast<std::size_t>(i)].threshHold < amount)
            return i;
    return 0;
}

void TieredItem::RefreshAmount(std::int64_t amount)
{
    m_amount = amount;
    m_shownTier = TierOf(amount);
    engine::SpriteRenderer* renderer = _render.Get();
    // Without tiers or a renderer the amount is still stored and the sprite stays as it is.
    if (m_shownTier < 0 || !renderer)
        return;
    const ItemAmountInfo& tier = AmountInfo[static_cast<std::size_t>(m_shownTier)];
    if (tier.spriteIcon)
        renderer->SetSprite(*tier.spriteIcon);
    else
        renderer->SetSpriteAddress(tier.iconRefer.RuntimeKey());
}

void TieredItem::OnPostAttract()
{
    // The report comes before the release, because going back to the pool sets a gold item's
    // amount to 0.
    if (onPostAttract)
        onPostAttract(ItemType(), m_amount);
    if (ResourceController::HasInstance())
        ResourceController::instance()->Release(this);
    else
        GetGameObject()->SetActive(false);
}

void TieredItem::OnGetFromPool() { GetGameObject()->SetActive(true); }

void TieredItem::OnReleaseFromPool() { GetGameObject()->SetActive(false); }

void GoldItem::OnReleaseFromPool()
{
    TieredItem::OnReleaseFromPool();
    // Only the amount is cleared; the icon and shown tier stay until the next RefreshAmount.
    SetAmount(0);
}

} // namespace korvane
