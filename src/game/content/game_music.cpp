// The two music loops, written as notes on a beat grid and turned into synthesiser layers. Every note
// fades out before the loop's end, so the loop has no seam.
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/content/game_sounds.h"
#include "platform/audio/clip_library.h"

namespace tank::game {
namespace {

using Wave = SynthLayer::Wave;

struct Chord {
    int Bass;  // MIDI note of the bass
    std::vector<int> Tones;  // MIDI notes of the pad and the arpeggio
};

float Hz(int midi) { return 440.0f * std::pow(2.0f, static_cast<float>(midi - 69) / 12.0f); }

class Score {
public:
    /// `level` scales every note, to set the loop's loudness in the mix.
    Score(float beatSeconds, float level) : _beat(beatSeconds), _level(level) {}

    void Note(Wave shape, float hz, float beat, float beats, float gain, float attack = 0.005f, float decay = 1.5f) {
        _layers.push_back({.Shape = shape,
                           .StartHz = hz,
                           .EndHz = hz,
                           .Gain = gain * _level,
                           .Start = beat * _beat,
                           .Length = beats * _beat,
                           .Attack = attack,
                           .DecayPower = decay});
    }
    /// A pitch sweep (drums): from `fromHz` to `toHz` over the note.
    void Hit(Wave shape, float fromHz, float toHz, float beat, float seconds, float gain, float decay) {
        _layers.push_back({.Shape = shape,
                           .StartHz = fromHz,
                           .EndHz = toHz,
                           .Gain = gain * _level,
                           .Start = beat * _beat,
                           .Length = seconds,
                           .Attack = 0.002f,
                           .DecayPower = decay});
    }
    float Seconds(float beats) const { return beats * _beat; }
    std::vector<SynthLayer> Take() { return std::move(_layers); }

private:
    float _beat;
    float _level;
    std::vector<SynthLayer> _layers;
};

// A minor: Am, F, C, G, one bar each, at 120 beats a minute. Four-on-the-floor drums, eighth-note bass
// and a square arpeggio over a soft saw pad.
ClipLibrary::Recipe PlayLoop() {
    const std::vector<Chord> bars = {{45, {57, 60, 64}}, {41, {53, 57, 60}}, {48, {55, 60, 64}}, {43, {55, 59, 62}}};
    Score score(0.5f, 1.3f);
    for (size_t bar = 0; bar < bars.size(); ++bar) {
        const Chord& chord = bars[bar];
        const float first = static_cast<float>(bar) * 4.0f;
        for (int eighth = 0; eighth < 8; ++eighth) {
            const float at = first + static_cast<float>(eighth) * 0.5f;
            const int bass = chord.Bass + (eighth % 4 == 2 ? 12 : 0);
            score.Note(Wave::Triangle, Hz(bass), at, 0.45f, 0.25f, 0.01f, 0.8f);
            const int tone = chord.Tones[static_cast<size_t>(eighth) % chord.Tones.size()] + 12;
            score.Note(Wave::Square, Hz(tone), at, 0.4f, 0.12f, 0.005f, 1.5f);
            if (eighth % 2 == 1) score.Hit(Wave::Noise, 9000, 9000, at, 0.04f, 0.1f, 3.0f);
        }
        for (int beat = 0; beat < 4; ++beat) {
            const float at = first + static_cast<float>(beat);
            score.Hit(Wave::Sine, 120, 42, at, 0.2f, 0.22f, 2.0f);
            if (beat % 2 == 1) score.Hit(Wave::Noise, 3200, 1400, at, 0.13f, 0.1f, 2.0f);
        }
        for (int tone : chord.Tones) score.Note(Wave::Saw, Hz(tone), first, 3.9f, 0.14f, 0.3f, 0.5f);
    }
    return {std::string(GameSounds::kPlayMusic), score.Seconds(16.0f), score.Take()};
}

// Am, Em, F, G at 96 beats a minute: a slow triangle arpeggio over a sine bass and a soft pad.
ClipLibrary::Recipe MenuLoop() {
    const std::vector<Chord> bars = {{45, {57, 60, 64}}, {40, {55, 59, 64}}, {41, {57, 60, 65}}, {43, {55, 59, 62}}};
    Score score(0.625f, 1.0f);
    for (size_t bar = 0; bar < bars.size(); ++bar) {
        const Chord& chord = bars[bar];
        const float first = static_cast<float>(bar) * 4.0f;
        for (float half : {0.0f, 2.0f}) score.Note(Wave::Sine, Hz(chord.Bass), first + half, 1.9f, 0.6f, 0.02f, 1.0f);
        for (int eighth = 0; eighth < 8; ++eighth) {
            const size_t step = static_cast<size_t>(eighth < 4 ? eighth : 8 - eighth) % (chord.Tones.size() + 1);
            const int tone = step < chord.Tones.size() ? chord.Tones[step] + 12 : chord.Tones[0] + 24;
            score.Note(Wave::Triangle, Hz(tone), first + static_cast<float>(eighth) * 0.5f, 0.48f, 0.19f, 0.01f, 2.0f);
        }
        for (int tone : chord.Tones) score.Note(Wave::Triangle, Hz(tone), first, 3.9f, 0.11f, 0.6f, 1.0f);
    }
    return {std::string(GameSounds::kMenuMusic), score.Seconds(16.0f), score.Take()};
}

const ClipLibrary::Registration kGameMusic({MenuLoop(), PlayLoop()});

}  // namespace
}  // namespace tank::game
