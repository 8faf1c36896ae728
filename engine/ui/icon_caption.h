// IconCaption: marks an image whose picture says what it shows (an item's icon, a dice's body).
// The text presenter names such an image, while it is drawn with a sprite, by the sprite's
// address in angle brackets among the texts of the line that shows it: <Atlas/item.spriteatlas[gold]>.
#pragma once

#include "engine/core/component.h"

namespace engine {

class IconCaption final : public Component {};

} // namespace engine
