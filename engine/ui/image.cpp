#include "engine/ui/image.h"

#include <cctype>

#include "engine/math/mathf.h"

namespace engine {

bool Image::HasSprite() const
{
    if (m_sprite.empty())
        return false;
    std::string lower;
    for (char c : m_sprite)
        lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return lower != "none";
}

void Image::SetFillAmount(float amount) { m_fillAmount = Mathf::Clamp01(amount); }

} // namespace engine
