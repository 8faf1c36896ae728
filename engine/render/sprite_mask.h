// SpriteMask: a sprite whose shape masks the sprite renderers that interact with masks (visible
// inside or outside it). Its size in world units is the sprite's rectangle over the pixels per
// unit, times the transform's scale; headless it is data for the presenter and tests.
#pragma once

#include <string>

#include "engine/core/behaviour.h"

namespace engine {

class SpriteMask final : public Behaviour {
public:
    // The mask's sprite address ("" for none).
    const std::string& SpriteAddress() const { return m_address; }
    void SetSpriteAddress(std::string address) { m_address = std::move(address); }
    // Pixels whose alpha is at or below the cutoff do not mask (0..1).
    float AlphaCutoff() const { return m_alphaCutoff; }
    void SetAlphaCutoff(float cutoff) { m_alphaCutoff = cutoff; }

private:
    std::string m_address;
    float m_alphaCutoff = 0.2f;
};

} // namespace engine
