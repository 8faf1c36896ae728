// The mixer definition and clip descriptors the sound tests load.
#pragma once

namespace korvane::testing {

// The volume parameters are exposed for code to set, while BgmFade and FxFade move with the
// snapshots. Tests rely on the numbers here, such as -8 for GameEnd, and on Default listing no
// values, which takes both fades back to 0.
inline constexpr const char* kMixerDefinition = R"({
  "name": "InGameMixer",
  "groups": ["Master", "Master/Bgm", "Master/Fx"],
  "parameters": [
    {"name": "MasterVol", "group": "Master", "exposed": true},
    {"name": "BgmVol", "group": "Master/Bgm", "exposed": true},
    {"name": "SfxVol", "group": "Master/Fx", "exposed": true},
    {"name": "BgmFade", "group": "Master/Bgm"},
    {"name": "FxFade", "group": "Master/Fx"}
  ],
  "snapshots": [
    {"name": "Default"},
    {"name": "Fade_In"},
    {"name": "Fade_Out", "values": {"BgmFade": -80, "FxFade": -80}},
    {"name": "GamePlaying", "values": {"BgmFade": -4}},
    {"name": "GameEnd", "values": {"BgmFade": -8}}
  ],
  "startSnapshot": "Default"
})";

} // namespace korvane::testing
