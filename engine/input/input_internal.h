// Shared between the input driver and the action layer; not for game code.
#pragma once

namespace engine::input_detail {

// Re-evaluates every enabled action, in the order they were enabled.
void EvaluateActions();

} // namespace engine::input_detail
