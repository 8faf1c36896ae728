#pragma once
// The formation's scene component in the authoring scene: the edit player hands it the formation
// system over its offered dice and its dice unit once both are set up. The edit run has no
// formation phase, so it keeps nothing and does nothing with them.

#include "engine/core/behaviour.h"

namespace korvane {

class FormationSystem;
class IDiceController;

class FormationController : public engine::Behaviour {
public:
    virtual void Initialize(FormationSystem& formations, IDiceController* master)
    {
        (void)formations;
        (void)master;
    }
};

} // namespace korvane
