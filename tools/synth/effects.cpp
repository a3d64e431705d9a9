/*
 * Processes whole buffers of stereo sound. `Echo` and `Reverb` return only the effect, without the
 * dry sound and no longer than the input, so a tail needs silence at the end of the input to ring
 * in. The others change the buffer in place. Delay lines are read before they are written in each
 * frame, which gives a delay of exactly their length.
 */
#include "effects.h"

#include <array>

namespace Synth {

namespace {

class DelayLine {
public:
    // At least one sample, as the cursor must have a slot to point at.
    explicit DelayLine(std::size_t length) : samples(std::max<std::size_t>(length, 1)) {}

    float Oldest() const { return samples[cursor]; }
    void Push(float sample) {
        samples[cursor] = sample;
        cursor = cursor + 1 == samples.size() ? 0 : cursor + 1;
    }

    /// As an all-pass filter, which smears a click without colouring it.
    float Diffuse(float sample) {
        // A single 1 comes out as -0.65 at once, then as 1 - 0.65 * 0.65 = 0.5775 after one
        // length, and fades from there.
        constexpr float amount = 0.65f;
        const float delayed = Oldest();
        const float fed = sample + delayed * amount;
        Push(fed);
        return delayed - fed * amount;
    }

private:
    std::vector<float> samples;
    std::size_t cursor = 0;
};

/// The mean square of each window, with the bass counting less and the treble more.
std::vector<double> WindowPowers(const Buffer& buffer, std::size_t window) {
    constexpr float trebleLift = 0.6f;
    Filter bass(55, 0.5f), treble(1500, 0.5f);
    // One more than the full windows, for the rest: 1000 frames in windows of 400 give three. It
    // also means that an empty buffer still has one power, of 0.
    std::vector<double> powers(buffer.size() / window + 1);
    for (std::size_t index = 0; index < powers.size(); ++index) {
        for (std::size_t i = index * window; i < std::min((index + 1) * window, buffer.size()); ++i) {
            const Frame heard = bass.Process(buffer[i]).high + treble.Process(buffer[i]).high * trebleLift;
            powers[index] += heard.left * heard.left + heard.right * heard.right;
        }
        powers[index] /= 2.0 * static_cast<double>(window);
    }
    return powers;
}

} // namespace

Buffer Echo(const Buffer& input, double delaySeconds, float feedback) {
    DelayLine left(ToFrames(delaySeconds)), right(ToFrames(delaySeconds));
    Filter darken(4200), thin(250);
    Buffer output(input.size());
    for (std::size_t i = 0; i < input.size(); ++i) {
        output[i] = thin.Process(darken.Process({left.Oldest(), right.Oldest()}).low).high;
        // The input enters on the left only, and each side feeds the other, so echoes change
        // sides. With a feedback of 0.25, the right gets half of the left's echo and the left a
        // quarter of the right's, before filtering.
        left.Push((input[i].left + input[i].right) / 2 + output[i].right * feedback);
        right.Push(output[i].left * std::sqrt(feedback));
    }
    return output;
}

Buffer Reverb(const Buffer& input, float decaySeconds) {
    // Primes, so that no two lines ring together.
    constexpr std::array<std::size_t, 8> lengths{1553, 1873, 2137, 2503, 2857, 3259, 3719, 4201};
    constexpr float brightness = 0.55f;
    constexpr float outputGain = 0.3f;
    std::array diffusers{DelayLine(211), DelayLine(563), DelayLine(263), DelayLine(617)};
    std::vector<DelayLine> lines(lengths.begin(), lengths.end());
    std::array<float, lengths.size()> losses{}, damped{};
    // Each line loses in proportion to its length, so all fall by 60 dB in the same time. For a
    // decay of 2 seconds, the line of 4201 frames loses about 2.86 dB per pass.
    for (std::size_t n = 0; n < lengths.size(); ++n)
        losses[n] = ToGain(-60 * static_cast<float>(lengths[n]) / (decaySeconds * sampleRate));

    Filter thin(220);
    Buffer output(input.size());
    for (std::size_t i = 0; i < input.size(); ++i) {
        const Frame dry = thin.Process(input[i]).high;
        const float fed[] = {diffusers[1].Diffuse(diffusers[0].Diffuse(dry.left)),
                             diffusers[3].Diffuse(diffusers[2].Diffuse(dry.right))};
        float sum = 0;
        // Every line is read before any is fed, since the feeding needs the sum and the
        // neighbour's new value.
        for (std::size_t n = 0; n < lengths.size(); ++n) {
            damped[n] += (lines[n].Oldest() * losses[n] - damped[n]) * brightness;
            sum += damped[n];
        }
        // Each line is fed by the next and by a reflection of them all, which keeps their energy.
        for (std::size_t n = 0; n < lengths.size(); ++n)
            lines[n].Push(fed[n % 2] + damped[(n + 1) % lengths.size()] - 2 * sum / lengths.size());
        output[i] =
            Frame{damped[0] - damped[2] + damped[4] - damped[6], damped[1] - damped[3] + damped[5] - damped[7]} *
            outputGain;
    }
    return output;
}

void SetLoudness(Buffer& buffer, float decibels, double windowSeconds) {
    constexpr double loudShare = 0.25; // of the loudest window's power
    auto powers = WindowPowers(buffer, ToFrames(windowSeconds));
    const double loudest = std::ranges::max(powers);
    // Silence is left as it is; no gain could raise it, and the division below would be by 0.
    if (loudest == 0)
        return;
    // Quiet windows do not pull the mean down. Powers of 1, 0.5 and 0.1 keep the first two, whose
    // mean is 0.75. The loudest always stays, so the list is never empty.
    std::erase_if(powers, [&](double power) { return power < loudest * loudShare; });
    double mean = 0;
    for (const double power : powers)
        mean += power / static_cast<double>(powers.size());

    const float gain = ToGain(decibels) / static_cast<float>(std::sqrt(mean));
    for (Frame& frame : buffer)
        frame *= gain;
}

void Limit(Buffer& buffer, float ceilingDecibels) {
    constexpr float attackPerFrame = 1 / (0.004f * sampleRate);
    constexpr float releasePerFrame = 1 / (0.06f * sampleRate);
    const float ceiling = ToGain(ceilingDecibels);

    std::vector<float> gains(buffer.size());
    float gain = 1;
    // Going backwards lets the gain come down ahead of a peak. With a ceiling of 1, a peak of 2
    // needs 0.5, and the descent to it starts some 88 frames earlier. Taking the larger of peak
    // and ceiling keeps the gain at 1 or less and avoids a division by 0 in silence.
    for (std::size_t i = buffer.size(); i-- > 0;)
        gains[i] = gain = std::min(gain + attackPerFrame, ceiling / std::max(buffer[i].Peak(), ceiling));
    for (std::size_t i = 0; i < buffer.size(); ++i) {
        // Recovery is slowed here, but the gain never goes above what the first pass allowed.
        gain = std::min(gains[i], gain + (1 - gain) * releasePerFrame);
        buffer[i] *= gain;
    }
}

void HighPass(Buffer& buffer, float cutoff) {
    Filter filter(cutoff);
    for (Frame& frame : buffer)
        frame = filter.Process(frame).high;
}

void FadeOut(Buffer& buffer, double seconds) {
    const std::size_t count = std::min(ToFrames(seconds), buffer.size());
    // Counts from the end: over four frames the gains are 0.75, 0.5, 0.25 and 0, so the last frame
    // is silent.
    for (std::size_t i = 0; i < count; ++i)
        buffer[buffer.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(count);
}

} // namespace Synth
