// The engine's own track type "Activation": the object the track is bound to is active while the
// playhead is inside one of the track's clips and inactive elsewhere during a play; when the play
// stops the object keeps what its last frame set (a play that ends inside a clip leaves it active).
// Its clips have no settings. Binding a track to the director's own object or to one of its
// parents would stop the play the first time the object goes inactive.
#pragma once

namespace engine {

// Registers "Activation" (TimelineTypes does so before its first use).
void RegisterActivationTrack();

} // namespace engine
