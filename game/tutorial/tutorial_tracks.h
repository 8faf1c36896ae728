#pragma once
// The tutorial's fifteen timeline track kinds. Placed on a sequence's timeline, their clips block
// input, open or focus one button, move a highlight or an indicator onto a target, start the
// controller's wait-for-click and deployment steps, change a localised text or send a message to
// a scene object. A clip's scene settings are reference keys that the playing director resolves
// when the timeline is built; name settings find an active object by name or path. A behaviour
// that acts once keeps its done flag for one play only: a sequence that plays again acts again.

#include <string>
#include <vector>

namespace korvane {

class TriggerSendMessageBehaviour;

// The track type names, as timeline files write them.
std::vector<std::string> TutorialTrackNames();

// Registers every kind with the engine's timeline sequencer (again: replaces them).
void RegisterTutorialTracks();

} // namespace korvane
