/*
 * SynthesiseClip picks a recipe by the clip's name. A recipe makes a silent Track of the wanted
 * length, lets Note and Hiss add their voices into it, and passes it to Finish, which sets the
 * loudness and converts to 16-bit mono. Voices are summed, so their order rarely matters; Wind is
 * the exception, as it overwrites the buffer first and fades it last. Noise and patterns come from
 * fixed seeds, so the same name and length repeat the same clip.
 */
#include "tools/artgen/sounds.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace korvane::artgen {
namespace {

constexpr double kTau = 6.283185307179586;

// A mono buffer in floats, with a deterministic noise source.
struct Track {
    explicit Track(double seconds) : samples(static_cast<std::size_t>(std::lround(seconds * kSampleRate)), 0.0f) {}

    std::size_t Size() const { return samples.size(); }
    double Seconds() const { return static_cast<double>(samples.size()) / kSampleRate; }
    // Adds into the buffer, wrapping past the end when wrap is set (loops).
    void Add(std::size_t i, float v, bool wrap = false)
    {
        // Without wrap, samples past the end are dropped, so a voice may outlast its track.
        // Wrapping takes the index modulo the size and so needs a track that is not empty.
        if (wrap)
            samples[i % samples.size()] += v;
        else if (i < samples.size())
            samples[i] += v;
    }

    std::vector<float> samples;
};

// A xorshift generator. The state must start non-zero, because zero would stay zero for good. The
// low 16 bits are mapped to -1..1: 0 gives -1 and 65535 gives 1.
struct Noise {
    std::uint32_t state;
    float Next()
    {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        return static_cast<float>(state & 0xffffu) / 32767.5f - 1.0f;
    }
};

// Equal temperament around note 69 at 440 Hz: 81 gives 880 and 57 gives 220. Fractions of a
// semitone work too.
double MidiHz(double note) { return 440.0 * std::pow(2.0, (note - 69.0) / 12.0); }

// Attack and exponential decay envelope.
float Envelope(double t, double attack, double decay)
{
    if (t < 0.0)
        return 0.0f;
    // A linear rise to 1, then a fall to about 0.37 of the level after every decay seconds. With
    // an attack of 0 this branch is never taken, so there is no division by zero.
    if (t < attack)
        return static_cast<float>(t / attack);
    return static_cast<float>(std::exp(-(t - attack) / decay));
}

enum class EWave { SINE, TRIANGLE, SQUARE, SAW };

// Phase counts whole turns, not radians, and only its fraction matters. Square and saw stop at
// 0.6, which offsets their stronger harmonics.
float Wave(EWave wave, double phase)
{
    const double p = phase - std::floor(phase);
    switch (wave) {
    case EWave::SINE:
        return static_cast<float>(std::sin(kTau * p));
    case EWave::TRIANGLE:
        return static_cast<float>(p < 0.5 ? 4.0 * p - 1.0 : 3.0 - 4.0 * p);
    case EWave::SQUARE:
        return p < 0.5 ? 0.6f : -0.6f;
    case EWave::SAW:
        return static_cast<float>(2.0 * p - 1.0) * 0.6f;
    }
    return 0.0f;
}

// One note: a wave at a (possibly sliding) pitch under an envelope.
void Note(Track& track, double start, double length, double hz, float gain, EWave wave, double attack, double decay,
          double slideTo = 0.0, bool wrap = false)
{
    const std::size_t first = static_cast<std::size_t>(std::lround(start * kSampleRate));
    const std::size_t count = static_cast<std::size_t>(std::lround(length * kSampleRate));
    double phase = 0.0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        // The slide is geometric, so it moves evenly in pitch: from 180 to 60 Hz the midpoint is
        // about 104 Hz, not 120. A slideTo of 0 keeps the pitch fixed.
        const double f = slideTo > 0.0 ? hz * std::pow(slideTo / hz, t / length) : hz;
        // Phase is accumulated step by step rather than computed as f times t, which would bend
        // the pitch wrongly while f changes.
        phase += f / kSampleRate;
        // A short release at the note's end avoids clicks.
        const float release = static_cast<float>(std::min(1.0, (length - t) / 0.01));
        track.Add(first + i, Wave(wave, phase) * Envelope(t, attack, decay) * gain * release, wrap);
    }
}

// Noise through a one-pole low-pass whose cut-off slides, under an envelope.
void Hiss(Track& track, double start, double length, float gain, double attack, double decay, float cutFrom,
          float cutTo, std::uint32_t seed, bool wrap = false)
{
    Noise noise{seed};
    float low = 0.0f;
    const std::size_t first = static_cast<std::size_t>(std::lround(start * kSampleRate));
    const std::size_t count = static_cast<std::size_t>(std::lround(length * kSampleRate));
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const float cut = cutFrom + (cutTo - cutFrom) * static_cast<float>(t / length);
        // The cut-off is the share of the gap closed per sample, not a frequency: near 1 the noise
        // passes almost raw, near 0 only a dull rumble is left. The cap at 1 prevents overshoot.
        low += (noise.Next() - low) * std::min(1.0f, cut);
        const float release = static_cast<float>(std::min(1.0, (length - t) / 0.01));
        track.Add(first + i, low * Envelope(t, attack, decay) * gain * release, wrap);
    }
}

// Scales the loudest sample to peak, so gains within a recipe only set the balance between its
// voices. If the loudest is 1.6 and peak is 0.8, the scale is 0.5 and that sample becomes 26214. A
// silent track gets scale 0 instead of a division by zero.
Sound Finish(const Track& track, float peak = 0.8f)
{
    float most = 0.0f;
    for (const float v : track.samples)
        most = std::max(most, std::fabs(v));
    const float scale = most > 0.0f ? peak / most : 0.0f;
    Sound sound{kSampleRate, 1, {}};
    sound.samples.reserve(track.Size());
    for (const float v : track.samples)
        sound.samples.push_back(static_cast<std::int16_t>(std::lround(std::clamp(v * scale, -1.0f, 1.0f) * 32767.0f)));
    return sound;
}

// ---- effects ----

Sound Hit(double s)
{
    Track t(s);
    // The slide stretches with the clip's length, while attack and decay are fixed in seconds; a
    // longer clip mostly gains a quiet tail.
    Note(t, 0.0, s, 180.0, 0.9f, EWave::SINE, 0.002, 0.05, 60.0);
    Hiss(t, 0.0, s, 0.8f, 0.001, 0.04, 0.6f, 0.1f, 7u);
    return Finish(t);
}

Sound Shoot(double s)
{
    Track t(s);
    Note(t, 0.0, s, 1400.0, 0.5f, EWave::SQUARE, 0.002, 0.06, 380.0);
    Hiss(t, 0.0, s * 0.5, 0.2f, 0.001, 0.02, 0.9f, 0.4f, 11u);
    return Finish(t, 0.6f);
}

Sound Explode(double s)
{
    Track t(s);
    Note(t, 0.0, s, 90.0, 1.0f, EWave::SINE, 0.004, 0.25, 35.0);
    Hiss(t, 0.0, s, 1.0f, 0.003, 0.22, 0.5f, 0.02f, 13u);
    return Finish(t, 0.85f);
}

Sound Arpeggio(double s, const std::vector<double>& notes, double step, EWave wave, double decay)
{
    Track t(s);
    for (std::size_t i = 0; i < notes.size(); ++i) {
        const double start = static_cast<double>(i) * step;
        // Starts only grow, so the first one past the end finishes the loop. With a step of 0.09
        // and a clip of 0.5 s, six notes sound, the last from 0.45.
        if (start >= s)
            break;
        Note(t, start, s - start, MidiHz(notes[i]), 0.5f, wave, 0.004, decay);
        // A softer sine an octave higher that dies sooner, brightening mainly the start of each
        // note.
        Note(t, start, s - start, MidiHz(notes[i] + 12.0), 0.15f, EWave::SINE, 0.004, decay * 0.6);
    }
    return Finish(t, 0.7f);
}

// The defeat: a slow falling minor line that sags in pitch, over a low fading drone.
Sound Defeat(double s)
{
    Track t(s);
    const double notes[] = {67, 63, 60, 55};
    for (int i = 0; i < 4; ++i) {
        const double start = static_cast<double>(i) * 0.3;
        const double hz = MidiHz(notes[i]);
        // Only the last note slides, to 0.94 of its pitch, about a semitone down, and it rings
        // longer than the others.
        Note(t, start, s - start, hz, 0.5f, EWave::TRIANGLE, 0.01, i == 3 ? 0.6 : 0.25, i == 3 ? hz * 0.94 : 0.0);
    }
    Note(t, 0.0, s, MidiHz(36), 0.35f, EWave::SAW, 0.05, 0.7, MidiHz(34));
    return Finish(t, 0.65f);
}

Sound Merge(double s)
{
    Track t(s);
    // This note and the next start apart, at 67 and 60, and glide to the same 72. The chime above
    // them enters at 45% of the clip, just before the glide ends at 50%.
    Note(t, 0.0, s * 0.5, MidiHz(67), 0.4f, EWave::TRIANGLE, 0.01, 0.2, MidiHz(72));
    Note(t, 0.0, s * 0.5, MidiHz(60), 0.4f, EWave::TRIANGLE, 0.01, 0.2, MidiHz(72));
    Note(t, s * 0.45, s * 0.55, MidiHz(84), 0.5f, EWave::SINE, 0.003, 0.18);
    Note(t, s * 0.45, s * 0.55, MidiHz(91), 0.25f, EWave::SINE, 0.003, 0.12);
    return Finish(t, 0.7f);
}

Sound Gacha(double s)
{
    Track t(s);
    for (int i = 0; i < 14; ++i)
        Note(t, 0.05 * i, 0.3, MidiHz(72 + (i * 5) % 24), 0.18f, EWave::SINE, 0.002, 0.08);
    // The long attack makes the hiss swell for 0.6 s while its filter opens, leading into the
    // chord at 0.85.
    Hiss(t, 0.0, 0.9, 0.2f, 0.6, 0.2, 0.2f, 0.9f, 17u);
    for (const double n : {60.0, 64.0, 67.0, 72.0, 76.0})
        Note(t, 0.85, s - 0.85, MidiHz(n), 0.3f, EWave::TRIANGLE, 0.01, 0.45);
    return Finish(t, 0.75f);
}

Sound Click(double s, double hz)
{
    Track t(s);
    // The pitch drops by 30% over the click, for example from 1800 to 1260 Hz.
    Note(t, 0.0, s, hz, 0.6f, EWave::SINE, 0.001, 0.025, hz * 0.7);
    Hiss(t, 0.0, 0.02, 0.25f, 0.0005, 0.006, 0.9f, 0.9f, 19u);
    return Finish(t, 0.5f);
}

Sound Wind(double s)
{
    Track t(s);
    Noise noise{23u};
    float low = 0.0f, lower = 0.0f;
    for (std::size_t i = 0; i < t.Size(); ++i) {
        const double time = static_cast<double>(i) / kSampleRate;
        // The product of the two sines stays within -1..1, so gust stays within 0.1..1.0. It
        // drives both the filter and the volume, so stronger wind is also brighter.
        const float gust =
            0.55f + 0.45f * static_cast<float>(std::sin(kTau * time / 7.5) * std::sin(kTau * time / 3.1));
        low += (noise.Next() - low) * 0.05f * gust;
        lower += (low - lower) * 0.2f;
        // This assigns rather than adds, so it has to run before the birds or it would erase them.
        t.samples[i] = lower * gust;
    }
    // A few birds far off.
    for (int i = 0; i < 6; ++i) {
        const double at = 2.0 + 4.7 * i;
        // A call is skipped unless half a second remains after its start; its three chirps need
        // 0.26 s. A clip of 10 s gets calls at 2.0 and 6.7.
        if (at + 0.5 < s)
            for (int k = 0; k < 3; ++k)
                Note(t, at + 0.09 * k, 0.08, 2600.0 + 300.0 * ((i + k) % 3), 0.012f, EWave::SINE, 0.01, 0.03, 3400.0);
    }
    // Fade the ends together so the ambience can loop.
    const std::size_t fade = std::min<std::size_t>(t.Size() / 4, kSampleRate / 2);
    // The first and last samples become 0, so the seam does not click. The fade is at most a
    // quarter of the clip, so the two ends never overlap.
    for (std::size_t i = 0; i < fade; ++i) {
        const float g = static_cast<float>(i) / static_cast<float>(fade);
        t.samples[i] *= g;
        t.samples[t.Size() - 1 - i] *= g;
    }
    return Finish(t, 0.5f);
}

// ---- music ----

// A small deterministic hash to 0..1 for the tunes' patterns.
double Hash(int a, int b, std::uint32_t seed)
{
    // Unsigned arithmetic wraps by definition, so the result is the same on every platform. Both 0
    // and 1 can come out, and swapping a and b gives another pattern.
    std::uint32_t h =
        static_cast<std::uint32_t>(a) * 0x9e3779b1u ^ (static_cast<std::uint32_t>(b) + seed) * 0x85ebca6bu;
    h ^= h >> 15;
    h *= 0x2c1b3c6du;
    h ^= h >> 12;
    return static_cast<double>(h & 0xffffu) / 65535.0;
}

struct Tune {
    int root; // MIDI note of the key
    bool minor;
    // Must not be empty, since Music indexes it modulo its size. Four entries go round twice in
    // the eight bars.
    std::vector<int> chords; // scale degrees (0-based) of the bar's chord, repeated over the loop
    EWave lead;
    float drums; // 0: none
    std::uint32_t seed;
};

int ScaleNote(const Tune& tune, int degree)
{
    static constexpr int kMajor[7] = {0, 2, 4, 5, 7, 9, 11};
    static constexpr int kMinor[7] = {0, 2, 3, 5, 7, 8, 10};
    // Rounds down for negative degrees too, where plain division would round towards zero, so step
    // stays within 0..6. With root 60 in major, degree -1 gives 59 and degree 9 gives 76.
    const int octave = degree >= 0 ? degree / 7 : (degree - 6) / 7;
    const int step = degree - octave * 7;
    return tune.root + 12 * octave + (tune.minor ? kMinor[step] : kMajor[step]);
}

Sound Music(double loopSeconds, const Tune& tune)
{
    Track t(loopSeconds);
    constexpr int kBars = 8, kBeats = 4;
    // The loop's length sets the tempo: 16 s over 32 beats is 0.5 s a beat, or 120 beats a minute.
    const double beat = loopSeconds / (kBars * kBeats);
    for (int bar = 0; bar < kBars; ++bar) {
        const int degree = tune.chords[static_cast<std::size_t>(bar) % tune.chords.size()];
        // All voices below pass wrap, so a sample that rounding pushes past the end lands at the
        // loop's start.
        const double barStart = bar * kBeats * beat;
        // Pad: the chord's three notes held over the bar.
        for (int k = 0; k < 3; ++k)
            Note(t, barStart, kBeats * beat, MidiHz(ScaleNote(tune, degree + 2 * k) - 12), 0.09f, EWave::TRIANGLE, 0.3,
                 3.0 * beat, 0.0, true);
        // Bass on the beats.
        for (int b = 0; b < kBeats; ++b)
            Note(t, barStart + b * beat, beat * 0.9, MidiHz(ScaleNote(tune, degree) - 24), 0.22f, EWave::SINE, 0.005,
                 beat * 0.6, 0.0, true);
        // Lead: an arpeggio of the chord in eighths, some notes left out by the tune's own pattern.
        for (int e = 0; e < kBeats * 2; ++e) {
            if (Hash(bar, e, tune.seed) < 0.3)
                continue;
            // Picks 0 to 2 are the chord's notes and 3 is its root an octave up. A hash of exactly
            // 1 gives 4, which the modulo turns into the second chord note. The swapped arguments
            // and other seed keep the pitches independent of the rests.
            const int pick = static_cast<int>(Hash(e, bar, tune.seed + 1u) * 4.0);
            const int note = ScaleNote(tune, degree + 2 * (pick % 3) + (pick == 3 ? 7 : 0));
            Note(t, barStart + e * beat * 0.5, beat * 0.5, MidiHz(note), 0.12f, tune.lead, 0.005, beat * 0.3, 0.0,
                 true);
        }
        // Drums: a kick on one and three, a snare of noise on two and four, hats in eighths.
        if (tune.drums > 0.0f)
            for (int b = 0; b < kBeats; ++b) {
                const double at = barStart + b * beat;
                if (b % 2 == 0)
                    Note(t, at, beat * 0.5, 110.0, 0.5f * tune.drums, EWave::SINE, 0.002, 0.08, 45.0, true);
                else
                    Hiss(t, at, beat * 0.4, 0.3f * tune.drums, 0.002, 0.06, 0.5f, 0.3f,
                         tune.seed + static_cast<std::uint32_t>(bar * 4 + b), true);
                // Sounds halfway after every beat, whichever drum the beat had. The offset of 77
                // keeps its seeds apart from the snare's, which add at most 31.
                Hiss(t, at + beat * 0.5, beat * 0.2, 0.08f * tune.drums, 0.001, 0.02, 0.95f, 0.95f,
                     tune.seed + 77u + static_cast<std::uint32_t>(bar * 4 + b), true);
            }
    }
    return Finish(t, 0.6f);
}

} // namespace

std::optional<Sound> SynthesiseClip(std::string_view fileName, double seconds)
{
    // Cuts at the first dot; a name without one is kept whole.
    const std::string name(fileName.substr(0, fileName.find('.')));
    if (name.rfind("bgm_", 0) == 0) {
        // A loop of about 16 s that fits the described length a whole number of times.
        const double loops = std::max(1.0, std::round(seconds / 16.0));
        const double loop = seconds / loops;
        if (name == "bgm_lobby_1")
            return Music(loop, {60, false, {0, 5, 3, 4}, EWave::TRIANGLE, 0.0f, 1u});
        if (name == "bgm_stage_1")
            return Music(loop, {62, false, {0, 4, 5, 3}, EWave::SQUARE, 0.6f, 2u});
        if (name == "bgm_stage_2")
            return Music(loop, {57, true, {0, 5, 3, 4}, EWave::SAW, 0.7f, 3u});
        if (name == "bgm_boss_1")
            return Music(loop, {52, true, {0, 0, 5, 4}, EWave::SAW, 1.0f, 4u});
        if (name == "bgm_dungeon_1")
            return Music(loop, {55, true, {0, 3, 0, 4}, EWave::TRIANGLE, 0.4f, 5u});
        if (name == "bgm_ready_1")
            return Music(loop, {64, false, {0, 3, 4, 0}, EWave::TRIANGLE, 0.3f, 6u});
        // An unknown music name ends here and is not compared with the effects below.
        return std::nullopt;
    }
    if (name == "fx_battle_hit_0")
        return Hit(seconds);
    if (name == "fx_battle_shoot_0")
        return Shoot(seconds);
    if (name == "fx_battle_explode_0")
        return Explode(seconds);
    if (name == "fx_dice_merge")
        return Merge(seconds);
    if (name == "fx_dice_rankup")
        return Arpeggio(seconds, {60, 64, 67, 72, 76, 79, 84}, 0.09, EWave::TRIANGLE, 0.35);
    // The eighth note starts at 1.12 s, so a shorter clip loses the end of the tune.
    if (name == "fx_stage_clear")
        return Arpeggio(seconds, {60, 64, 67, 72, 67, 72, 76, 79}, 0.16, EWave::SQUARE, 0.5);
    if (name == "fx_stage_defeat")
        return Defeat(seconds);
    if (name == "fx_gacha_open")
        return Gacha(seconds);
    // The three clicks share one recipe and differ only in starting pitch and described length.
    if (name == "fx_ui_button_click")
        return Click(seconds, 1800.0);
    if (name == "fx_ui_button_click_1")
        return Click(seconds, 1300.0);
    if (name == "fx_ui_click")
        return Click(seconds, 2300.0);
    if (name == "env_forest_wind")
        return Wind(seconds);
    return std::nullopt;
}

} // namespace korvane::artgen
