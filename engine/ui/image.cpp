/*
 * Keeps an image's sprite address and optional loaded data, and reports the sprite's size to
 * layouts as the preferred size. Changes that can alter that size mark the rect for a layout
 * rebuild.
 */
#include "engine/ui/image.h"

#include <cctype>

#include "engine/math/mathf.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"

namespace engine {

void Image::SetSprite(std::string address)
{
    // Compared before the move overwrites the address. Dropping loaded data counts as a change
    // even for the same address, since the native size goes with it.
    const bool changed = address != m_sprite || m_spriteData.has_value();
    m_sprite = std::move(address);
    m_spriteData.reset();
    if (changed)
        SetLayoutDirty();
}

void Image::SetSprite(std::string address, const ::engine::Sprite& sprite)
{
    m_sprite = std::move(address);
    m_spriteData = sprite;
    SetLayoutDirty();
}

std::optional<Vector2> Image::NativeSize() const
{
    if (!m_spriteData || !HasSprite())
        return std::nullopt;
    const Vector2 size = m_spriteData->rect.Size();
    if (size.x <= 0.0f || size.y <= 0.0f)
        return std::nullopt; // a whole-image sprite read headless carries no pixel size
    return size;
}

float Image::PreferredWidth() const
{
    const std::optional<Vector2> size = NativeSize();
    // -1 means "no say", so another component on the object can answer instead.
    return size ? size->x : -1.0f;
}

float Image::PreferredHeight() const
{
    const std::optional<Vector2> size = NativeSize();
    return size ? size->y : -1.0f;
}

void Image::SetLayoutDirty()
{
    if (RectTransform* rect = GetRectTransform())
        LayoutRebuilder::MarkLayoutForRebuild(rect);
}

bool Image::HasSprite() const
{
    if (m_sprite.empty())
        return false;
    std::string lower;
    // Makes "None" and "NONE" count as no sprite too. The unsigned char cast is needed because
    // tolower is undefined for negative char values.
    for (char c : m_sprite)
        lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return lower != "none";
}

void Image::SetFillAmount(float amount) { m_fillAmount = Mathf::Clamp01(amount); }

} // namespace engine
