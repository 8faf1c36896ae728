#pragma once
// Components that only carry data for authored scenes; nothing in the game reads them.

#include <string>

#include "engine/core/behaviour.h"

namespace korvane {

class Identifier : public engine::Behaviour {
public:
    std::string identifier;
};

// Their start and per-frame steps do nothing.
class TileGenerator : public engine::Behaviour {};

class EStatName : public engine::Behaviour {};

class Module {};

} // namespace korvane
