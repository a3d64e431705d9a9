/*
 * Renders a note by synthesizing each layer of a patch on its own and mixing the results at the
 * layers' start times. A layer's voice lays out its oscillators first, then walks the frames:
 * oscillators, shaping, amplitude envelope, stereo balance. Pitch step, FM depth, filter tuning
 * and balance are refreshed once per control period, and the frames between reuse the last values.
 * Phases are counted in turns, from 0 up to 1. The random seed comes from the pitch, so the same
 * arguments give the same noise.
 */
#include "patch.h"

#include <random>

namespace Synth {

namespace {

constexpr float concertPitch = 69;
constexpr float concertHz = 440;
constexpr float unisonSpread = 0.8f;

float Fraction(float value) {
    return value - std::floor(value);
}

float Sine(float turns) {
    return std::sin(2 * pi * turns);
}

/// What rounds off a waveform's jump at phase 0, so that it does not alias.
float SmoothStep(float phase, float step) {
    // Both branches bend the saw to 0 at the wrap. At phase 0 this gives -1, so the saw is -1 + 1
    // = 0; just below phase 1 it nears 1, so the saw is 1 - 1 = 0.
    if (phase < step) {
        const float t = phase / step;
        return 2 * t - t * t - 1;
    }
    if (phase > 1 - step) {
        const float t = (phase - 1) / step;
        return t * t + 2 * t + 1;
    }
    return 0;
}

float Saw(float phase, float step) {
    return 2 * phase - 1 - SmoothStep(phase, step);
}

/// One layer of one note.
class LayerVoice {
public:
    // A layer's own length or frequency overrides the note's. Otherwise 12 pitch units double the
    // frequency: pitch 81 gives 440 * 2 = 880 Hz. The layer is kept by reference and must outlive
    // the voice.
    LayerVoice(const Layer& layer, float pitch, float seconds, unsigned seed)
        : layer(layer), held(layer.length > 0 ? layer.length : seconds),
          baseHz(layer.hz > 0 ? layer.hz : concertHz * std::exp2((pitch - concertPitch) / 12)), random(seed),
          tone(layer.lowPass), rumble(layer.highPass) {
        const int count = static_cast<int>(layer.voices);
        for (int i = 0; i < count; ++i) {
            // Spreads three voices to -1, 0 and 1. A single voice is centred separately, as the
            // formula would divide by zero.
            const float place = count == 1 ? 0 : 2.0f * static_cast<float>(i) / (layer.voices - 1) - 1;
            // Several voices start at random phases, so that they don't peak together; dividing by
            // the root of their number, 0.5 each for four, evens out the loudness.
            oscillators.push_back({count == 1 ? 0 : Fraction(Noise()), 0, std::exp2(place * layer.detuneCents / 1200),
                                   Pan(place * unisonSpread) * (1 / std::sqrt(layer.voices))});
        }
    }

    Buffer Render() {
        Buffer output(ToFrames(held + layer.release));
        for (std::size_t i = 0; i < output.size(); ++i) {
            const float time = static_cast<float>(i) / sampleRate;
            // Frame 0 passes this test, which sets the step, filter and balance before the first
            // sample needs them.
            if (i % controlPeriod == 0)
                UpdateControls(time);
            const Frame sample = Shape(Oscillate()) * Amplitude(time);
            output[i] = {sample.left * balance.left, sample.right * balance.right};
        }
        return output;
    }

private:
    struct Oscillator {
        float phase;
        float modulatorPhase;
        float ratio;
        Frame placement;
    };

    float Noise() { return 2 * static_cast<float>(random()) / static_cast<float>(random.max()) - 1; }

    void UpdateControls(float time) {
        const float progress = std::min(time / held, 1.0f);
        const float vibrato =
            layer.vibratoDepth * std::min(time / layer.vibratoOnset, 1.0f) * Sine(layer.vibratoRate * time);
        const float offset =
            layer.semitones + layer.bend * std::exp(-time / layer.bendTime) + layer.slide * progress + vibrato;
        // Turns per frame. The cap keeps the base pitch below half the sample rate.
        step = std::min(baseHz * std::exp2(offset / 12) / sampleRate, 0.45f);
        // The index is in radians but is added to a phase in turns, hence the division.
        fmDepth = layer.fmIndex * std::exp(-time / layer.fmTime) / (2 * pi);

        const float octaves = layer.sweep * std::exp(-time / layer.sweepTime) + layer.open * progress;
        tone.Tune(std::max(layer.lowPass, layer.bandPass) * std::exp2(octaves), layer.resonance);
        balance = Pan(layer.pan + layer.panTravel * progress) * layer.gain;
        // Starts at full level and dips to 1 - depth half a cycle later: a depth of 0.4 swings
        // between 1 and 0.6.
        balance *= 1 - layer.tremoloDepth * (1 - std::cos(2 * pi * layer.tremoloRate * time)) / 2;
        if (layer.swell > 0)
            balance *= std::pow(progress, layer.swell);
    }

    float Waveform(float phase, float phaseStep) {
        switch (layer.wave) {
        case Wave::Sine:
            return Sine(phase);
        case Wave::Triangle:
            return 1 - 4 * std::abs(Fraction(phase + 0.25f) - 0.5f);
        case Wave::Saw:
            return Saw(phase, phaseStep);
        case Wave::Square:
            // Two shifted saws cancel into two flat levels, -2w and 2 - 2w for pulse width w: -1
            // and 1 at 0.5, -0.5 and 1.5 at 0.25. The mean stays 0.
            return Saw(phase, phaseStep) - Saw(Fraction(phase + layer.pulseWidth), phaseStep);
        case Wave::Noise:
            break;
        }
        return Noise();
    }

    Frame Oscillate() {
        Frame sum;
        for (Oscillator& oscillator : oscillators) {
            const float phaseStep = step * oscillator.ratio;
            const float modulation = layer.fmIndex > 0 ? fmDepth * Sine(oscillator.modulatorPhase) : 0;
            sum += oscillator.placement * Waveform(Fraction(oscillator.phase + modulation), phaseStep);
            oscillator.phase = Fraction(oscillator.phase + phaseStep);
            oscillator.modulatorPhase = Fraction(oscillator.modulatorPhase + phaseStep * layer.fmRatio);
        }
        return sum;
    }

    Frame Shape(Frame sample) {
        // Holds a sample until the phase passes 1. The phase starts at 1, so the first frame is
        // taken at once rather than leaving silence.
        if (layer.crushRate > 0) {
            crushPhase += layer.crushRate / sampleRate;
            crushed = crushPhase >= 1 ? sample : crushed;
            crushPhase = Fraction(crushPhase);
            sample = crushed;
        }
        if (layer.bandPass > 0)
            sample = tone.Process(sample).band;
        else if (layer.lowPass > 0)
            sample = tone.Process(sample).low;
        if (layer.drive > 0)
            sample = {std::tanh(sample.left * layer.drive), std::tanh(sample.right * layer.drive)};
        return layer.highPass > 0 ? rumble.Process(sample).high : sample;
    }

    /// Attack and release are straight lines, so that a loop's end fades evenly into its start.
    float Amplitude(float time) const {
        const float sinceAttack = std::max(time - layer.attack, 0.0f);
        // Falls from 1 towards the sustain level. With sustain 0.5, one decay time after the
        // attack leaves 0.5 + 0.5 * 0.37, about 0.68.
        const float body = std::lerp(layer.sustain, 1.0f, std::exp(-sinceAttack / layer.decay));
        const float released = std::clamp((time - held) / layer.release, 0.0f, 1.0f);
        return std::min(time / layer.attack, 1.0f) * body * (1 - released);
    }

    const Layer& layer;
    float held;
    float baseHz;
    std::mt19937 random;
    std::vector<Oscillator> oscillators;
    Filter tone;
    Filter rumble;
    Frame balance;
    Frame crushed;
    float crushPhase = 1;
    float step = 0;
    float fmDepth = 0;
};

} // namespace

Buffer RenderNote(const Patch& patch, float pitch, float seconds) {
    Buffer note;
    // Squaring keeps a negative pitch from reaching the unsigned cast, where it would be
    // undefined. Pitch 60 gives 3600, and the layers get 3601, 3602 and so on.
    auto seed = static_cast<unsigned>(pitch * pitch);
    for (const Layer& layer : patch)
        MixInto(note, LayerVoice(layer, pitch, seconds, ++seed).Render(), ToFrames(layer.start), 1);
    return note;
}

} // namespace Synth
