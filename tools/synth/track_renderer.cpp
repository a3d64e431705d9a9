/*
 * Renders a score into a finished stereo track. Each part becomes a stem, set to its level, which
 * is then panned and added to a dry mix and to the echo and reverb sends. The curve of dips that
 * the kick causes is worked out first, because the dry mix and the ambience both duck by it.
 * Positions are steps of a section or a line until FrameAt turns them into frames. The ambience
 * joins the mix before the high-pass, loudness, limiter and closing fade run over the whole.
 */
#include "effects.h"
#include "score.h"

#include <functional>

namespace Synth {

namespace {

constexpr double loudnessWindow = 0.8; // seconds
constexpr float trackLoudness = -17;
constexpr float trackCeiling = -3; // leaves the sound effects room
constexpr int echoSteps = 3;
constexpr float echoFeedback = 0.42f;

class TrackRenderer {
public:
    explicit TrackRenderer(const Score& score) : score(score), length(FrameAt(score.TotalSteps())) {}

    Buffer Render() {
        const std::vector<float> dips = KickDips();
        Buffer mix(length), toEcho(length), toReverb(length);
        for (const auto& [name, part] : score.parts) {
            const Buffer stem = RenderStem(name, part);
            const Frame placement = Pan(part.pan);
            // The stem of a part that never plays is empty, so it adds nothing.
            for (std::size_t i = 0; i < stem.size(); ++i) {
                const Frame frame = Frame{stem[i].left * placement.left, stem[i].right * placement.right};
                // Only the dry signal gives way by the part's own amount: with `duck` at 0.5 a
                // full dip halves it. The sends stay whole here, as AddAmbience ducks what comes
                // back from them.
                mix[i] += frame * (1 - part.duck * dips[i]);
                toEcho[i] += frame * part.echo;
                toReverb[i] += frame * part.reverb;
            }
        }
        AddAmbience(mix, toEcho, toReverb, dips);

        HighPass(mix, 25);
        SetLoudness(mix, trackLoudness, loudnessWindow);
        // The limiter follows the loudness, since that gain moves the peaks.
        Limit(mix, trackCeiling);
        FadeOut(mix, score.StepSeconds() / 2);
        return mix;
    }

private:
    using NoteCache = std::map<std::pair<int, int>, Buffer>; ///< by pitch and length

    std::size_t FrameAt(int step) const { return ToFrames(step * score.StepSeconds()); }

    /// Gives each line of the part, with its section and the step at which that begins.
    void ForEachLine(const std::string& part,
                     const std::function<void(const Line&, const Section&, int)>& visit) const {
        int sectionStart = 0;
        for (const Section& section : score.form) {
            for (const Line& line : section.lines)
                if (line.part == part)
                    visit(line, section, sectionStart);
            // Advances for each section, whether or not the part plays in it.
            sectionStart += section.steps;
        }
    }

    /// The line's phrase repeated to its end, in steps from the start of the section.
    static std::vector<Phrase::Note> NotesOf(const Line& line) {
        std::vector<Phrase::Note> notes;
        for (int start = line.firstStep; start < line.endStep; start += line.phrase.length) {
            for (Phrase::Note note : line.phrase.notes) {
                note.step += start;
                // A note that crosses the end of the line is cut there, and one that starts at or
                // beyond it gets no length and is dropped. With a phrase of 16 steps in a line
                // ending at 24, the second round puts step 6 at 22 with at most 2 steps, and step
                // 12 at 28, which is dropped.
                note.length = std::min(note.length, line.endStep - note.step);
                if (note.length > 0)
                    notes.push_back(note);
            }
        }
        return notes;
    }

    /// 1 on each kick, back to 0 before the next beat.
    std::vector<float> KickDips() const {
        // Two thirds of a beat, so at 120 beats a minute the dip lasts a third of a second.
        const std::size_t fall = ToFrames(0.004), recovery = FrameAt(score.stepsPerBeat) * 2 / 3;
        // The extra frames let a kick near the end write its whole dip without a bounds check.
        std::vector<float> dips(length + recovery);
        ForEachLine("kick", [&](const Line& line, const Section&, int sectionStart) {
            for (const Phrase::Note& note : NotesOf(line)) {
                float* dip = &dips[FrameAt(sectionStart + note.step)];
                for (std::size_t i = 0; i < recovery; ++i) {
                    const float shape = (1 + std::cos(pi * static_cast<float>(i) / static_cast<float>(recovery))) / 2;
                    // The cosine falls from 1 to 0, but starting at 1 would make the gain jump.
                    // This ramp takes it up from 0 over 4 milliseconds.
                    const float onset = std::min(static_cast<float>(i) / static_cast<float>(fall), 1.0f);
                    // The larger value is kept rather than the sum, so overlapping kicks cannot
                    // push a dip above 1. The gain is capped for the same reason.
                    dip[i] = std::max(dip[i], shape * onset * note.velocity * std::min(line.startGain, 1.0f));
                }
            }
        });
        return dips;
    }

    /// Empty for a part that never plays.
    Buffer RenderStem(const std::string& name, const Part& part) const {
        Buffer stem;
        // The key holds neither patch nor gate, so the cache serves one part only.
        NoteCache cache;
        ForEachLine(name, [&](const Line& line, const Section& section, int sectionStart) {
            stem.resize(length);
            MixInto(stem, RenderLine(line, section, part, cache), FrameAt(sectionStart + line.firstStep), 1);
        });
        // Render indexes the mix by the size of the stem, so a stem must not be longer than the
        // track.
        stem.resize(std::min(stem.size(), length));
        // The level applies to the stem as a whole, so the gains of its lines count only against
        // each other.
        SetLoudness(stem, part.level, loudnessWindow);
        return stem;
    }

    Buffer RenderLine(const Line& line, const Section& section, const Part& part, NoteCache& cache) const {
        const int span = line.endStep - line.firstStep;
        Buffer output;
        for (const Phrase::Note& note : NotesOf(line)) {
            // Chords go by the bar of the section while the gain goes by the step of the line.
            // With 16 steps to the bar and 4 chords, step 70 is in bar 4 and takes chord 0 again.
            const auto bar = static_cast<std::size_t>(note.step / score.StepsPerBar());
            const int step = note.step - line.firstStep;
            const float gain =
                std::lerp(line.startGain, line.endGain, static_cast<float>(step) / static_cast<float>(span));
            // The shift comes after the voicing, so the chord moves as a block and may go below
            // `lowest`.
            for (const int pitch : note.Pitches(section.chords[bar % section.chords.size()], part.lowest)) {
                // An empty buffer means not rendered yet. Gain and velocity are left out of the
                // stored sound and applied in the mix, so loud and soft notes share it.
                Buffer& sound = cache[{pitch + line.shift, note.length}];
                if (sound.empty())
                    sound = RenderNote(part.patch, static_cast<float>(pitch + line.shift),
                                       static_cast<float>(note.length * score.StepSeconds()) * part.gate);
                MixInto(output, sound, FrameAt(step), gain * note.velocity);
            }
        }
        // The sweep works with the ratio of the two cutoffs, so both must be above 0; `open` with
        // a single number gives none.
        if (line.startCutoff > 0 && line.endCutoff > 0)
            Sweep(output, line.startCutoff, line.endCutoff, FrameAt(span));
        return output;
    }

    static void Sweep(Buffer& buffer, float from, float to, std::size_t frames) {
        constexpr float resonance = 1.1f;
        Filter filter(from);
        for (std::size_t i = 0; i < buffer.size(); ++i) {
            // The cutoff moves by equal ratios: from 200 to 3200 it stands at 800 halfway. Notes
            // that ring on past the span keep the last tuning.
            if (i % controlPeriod == 0 && i < frames)
                filter.Tune(from * std::pow(to / from, static_cast<float>(i) / static_cast<float>(frames)), resonance);
            buffer[i] = filter.Process(buffer[i]).low;
        }
    }

    void AddAmbience(Buffer& mix, const Buffer& toEcho, Buffer& toReverb, const std::vector<float>& dips) const {
        constexpr float echoIntoReverb = 0.3f;
        constexpr float ambienceDuck = 0.45f;
        // A dotted eighth against simple beats, a quarter against compound ones.
        const int steps = score.stepsPerBeat % echoSteps == 0 ? echoSteps + 1 : echoSteps;
        // With 4 steps to the beat the echo comes after 3 steps, with 6 after 4.
        const Buffer echo = Echo(toEcho, steps * score.StepSeconds(), echoFeedback);
        // The reverb must come after this, so that the echoes reverberate too.
        MixInto(toReverb, echo, 0, echoIntoReverb);
        const Buffer reverb = Reverb(toReverb, score.reverbSeconds);
        // Both effects are as long as their sends, so the index holds for all of them. A full dip
        // leaves 0.55 of the ambience, whatever the `duck` of the parts.
        for (std::size_t i = 0; i < length; ++i)
            mix[i] += (echo[i] + reverb[i]) * (1 - ambienceDuck * dips[i]);
    }

    const Score& score;
    std::size_t length;
};

} // namespace

Buffer RenderTrack(const Score& score) {
    return TrackRenderer(score).Render();
}

} // namespace Synth
