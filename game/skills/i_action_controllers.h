// What two skill actions need of the performer beyond ISkillActionPerformable: the moving-path
// action changes the unit's path, and the trigger delegate lets a unit run an action trigger.
#pragma once

#include <string>

#include "engine/codec/enum_names.h"

namespace korvane {

class MovingPath;

// How a waypoint text changes a path: REPLACE drops the current waypoints, ADD keeps them in front.
ENGINE_ENUM(EMovingPathUpdateType, REPLACE = 0, ADD = 1);

class IActionMovingPathController {
public:
    virtual ~IActionMovingPathController() = default;
    virtual MovingPath* ActiveMovingPath() const = 0;
    virtual void SetActiveMovingPath(MovingPath* path) = 0;
    virtual void UpdateMovingPathData(const std::string& paths, bool loop, EMovingPathUpdateType type) = 0;
};

class IActionTriggerDelegator {
public:
    virtual ~IActionTriggerDelegator() = default;
    virtual void ExecuteActionTrigger() = 0;
};

} // namespace korvane
