#pragma once
// The calls the start-up and the scene changes make into the sound controller and localisation.
// Those services install their operations here when they are created; until then the calls do
// nothing and a localisation key reads as itself, so the start-up runs without them.

#include <functional>
#include <string>

namespace korvane {

struct MediaSeam
{
    // Sound controller.
    static inline std::function<void()> initializeSound;
    static inline std::function<void(const std::string& address)> playBgmFadeIn;
    static inline std::function<void()> stopBgmFade;
    static inline std::function<void(bool off)> setBgmOff;
    static inline std::function<void(bool off)> setSfxOff;
    static inline std::function<void(float normalized)> setBgmVolume;
    static inline std::function<void(float normalized)> setSfxVolume;
    // Localisation.
    static inline std::function<void()> initializeLocalisation;
    static inline std::function<std::string(const std::string& key)> localize;

    static void InitializeSound() { if (initializeSound) initializeSound(); }
    static void PlayBgmFadeIn(const std::string& address) { if (playBgmFadeIn) playBgmFadeIn(address); }
    static void StopBgmFade() { if (stopBgmFade) stopBgmFade(); }
    static void SetBgmOff(bool off) { if (setBgmOff) setBgmOff(off); }
    static void SetSfxOff(bool off) { if (setSfxOff) setSfxOff(off); }
    static void SetBgmVolume(float normalized) { if (setBgmVolume) setBgmVolume(normalized); }
    static void SetSfxVolume(float normalized) { if (setSfxVolume) setSfxVolume(normalized); }
    static void InitializeLocalisation() { if (initializeLocalisation) initializeLocalisation(); }
    static std::string Localize(const std::string& key) { return localize ? localize(key) : key; }

    // Drops every installed operation (between tests).
    static void Reset() { MediaSeam::Clear(); }

private:
    static void Clear()
    {
        initializeSound = {};
        playBgmFadeIn = {};
        stopBgmFade = {};
        setBgmOff = {};
        setSfxOff = {};
        setBgmVolume = {};
        setSfxVolume = {};
        initializeLocalisation = {};
        localize = {};
    }
};

} // namespace korvane
