/*
 * Runs image effects by swapping in a material copy and rewriting its parameters each frame, next
 * to a few sprite and position helpers. The drivers' base class does the swap: enabling makes and
 * assigns the copy, Update hands it to the subclass's Write, and disabling puts the earlier
 * material back. Writing to a copy keeps the values out of the material it was made from.
 */
#include "game/ui/effects/ui_shader_drivers.h"

#include "engine/core/game_object.h"
#include "engine/ui/image.h"
#include "game/services/assets/asset_loader.h"

namespace korvane {

// --- the drivers ------------------------------------------------------------------------------------

void UiShaderDriver::OnEnable()
{
    m_image = GetComponent<engine::Image>();
    engine::Image* image = m_image.Get();
    if (!image)
        return;
    std::shared_ptr<engine::Material> source = Source();
    // Without a Source, a second enable with no disable between keeps the copy, so m_previous is
    // not overwritten with that copy. A shine without MaterialChange still gets a new one, because
    // its disable dropped the old copy.
    if (source || !m_initialized || !m_copy) {
        m_previous = image->SharedMaterial();
        if (!source)
            source = m_previous ? m_previous : std::make_shared<engine::Material>("UI/Default");
        m_copy = engine::Material::Instantiate(*source);
    }
    image->SetMaterial(m_copy);
    m_initialized = true;
}

void UiShaderDriver::OnDisable()
{
    if (engine::Image* image = m_image.Get())
        image->SetMaterial(m_previous);
    // Clearing m_initialized makes the next enable copy again, from whatever material the image
    // has by then.
    if (DropCopyOnDisable())
        m_copy.reset();
    else
        m_initialized = false;
}

void UiShaderDriver::Update()
{
    if (m_copy)
        Write(*m_copy);
}

void UiDiagonalShineControl::Write(engine::Material& material) const
{
    material.SetVector("_ShineOffset", {ShineOffset.x, ShineOffset.y, 0.0f, 0.0f});
    material.SetFloat("_Scale", Scale);
    material.SetFloat("_Rotate", Rotate);
    material.SetFloat("_Contrast", Contrast);
}

void UiFishEyeControl::Write(engine::Material& material) const
{
    material.SetVector("_VertexAmount", {VertexAmount.x, VertexAmount.y, VertexAmount.z, 0.0f});
    material.SetVector("_FishEyeCenter", {Center.x, Center.y, 0.0f, 0.0f});
    material.SetVector("_FishEyeOffset", {Offset.x, Offset.y, 0.0f, 0.0f});
    material.SetFloat("_FishEyeScale", Scale);
}

void UiPulseControl::Write(engine::Material& material) const
{
    material.SetFloat("_Speed", Speed);
    material.SetFloat("_SizeRatio", SizeRatio);
    material.SetFloat("_RippleCount", RippleCount);
    material.SetVector("_RippleCenter", {RippleCenter.x, RippleCenter.y, 0.0f, 0.0f});
    material.SetFloat("_RippleStrength", RippleStrength);
    material.SetFloat("_NormalStrength", NormalStrength);
}

// --- UiBlurUvAnim -----------------------------------------------------------------------------------

void UiBlurUvAnim::Awake() { m_image = GetComponent<engine::Image>(); }

void UiBlurUvAnim::Start()
{
    if (engine::Image* image = m_image.Get())
        image->SetColor(engine::Color::White());
}

void UiBlurUvAnim::OnDestroy()
{
    if (engine::Image* image = m_image.Get())
        image->SetMaterial(nullptr);
}

void UiBlurUvAnim::SetSprite(const std::string& address)
{
    engine::Image* image = m_image.Get();
    if (!image)
        return;
    // When no sprite loads, the image is given the address alone.
    if (engine::AssetPtr<engine::Sprite> sprite = AssetLoader::LoadSprite(address))
        image->SetSprite(address, *sprite);
    else
        image->SetSprite(address);
}

// --- UiCloneSprite and UiFixPosition ----------------------------------------------------------------

void UiCloneSprite::Update()
{
    // m_taken is never reset, so later sprite changes on the target are not followed; until it is
    // set, every frame tries again.
    if (m_taken)
        return;
    const engine::Image* target = targetGraphic.Get();
    engine::Image* own = GetComponent<engine::Image>();
    if (!target || !own || !target->HasSprite())
        return;
    if (const engine::Sprite* sprite = target->GetSprite())
        own->SetSprite(target->Sprite(), *sprite);
    else
        own->SetSprite(target->Sprite());
    m_taken = true;
}

// LateUpdate comes after Update, so a move made there is overwritten in the same frame.
void UiFixPosition::LateUpdate() { GetTransform()->SetPosition(positionPreferred); }

} // namespace korvane
