/*
 * Reads sound effects from a script and renders each into a finished buffer. A `sound` statement
 * opens a recipe, and the `layer` and `play` lines below it add to that recipe until the next
 * `sound`, while an `instrument` diverts the layers to itself. Render mixes the sound's own layers
 * with its notes, adds echo and reverb, folds a loop onto itself, and then sets the loudness and
 * the peaks. The order of these stages matters, since each works on the result of the one before.
 */
#include "recipe.h"

#include "effects.h"

namespace Synth {

namespace {

constexpr float defaultPitch = 69;
constexpr float defaultLength = 0.2f;
constexpr double loudnessWindow = 0.1;
constexpr float ceiling = -4;
constexpr float echoFeedback = 0.3f;
constexpr int audibleEchoes = 8;

void ReadSound(const Statement& statement, Recipe& recipe) {
    statement.Numbers("level", {&recipe.level});
    statement.Numbers("reverb", {&recipe.reverb, &recipe.reverbSeconds});
    statement.Numbers("echo", {&recipe.echo, &recipe.echoSeconds});
    statement.Numbers("loop", {&recipe.loop});
}

/// `play INSTRUMENT NOTE...`: one note after another, `every` seconds apart.
void ReadNotes(const Statement& statement, const Instruments& instruments, Recipe& recipe) {
    const Patch& patch = statement.Lookup(instruments.patches, statement.Word(0));
    const float interval = statement.Number("every", 0);
    float start = statement.Number("at", 0);
    // The patch is copied into each note, so an instrument needs its layers before the `play` that
    // uses it. Without `every` the interval is 0 and the notes sound together as a chord.
    for (std::size_t word = 1; word < statement.words.size(); ++word, start += interval)
        recipe.notes.push_back({patch, start, static_cast<float>(statement.ToPitch(statement.words[word])),
                                statement.Number("for", defaultLength), statement.Number("gain", 1)});
}

void Fold(Buffer& buffer, std::size_t length) {
    // A tail longer than the loop wraps more than once: with a length of 100, frame 250 lands on
    // frame 50. The length must be above 0.
    for (std::size_t i = length; i < buffer.size(); ++i)
        buffer[i % length] += buffer[i];
    buffer.resize(length);
}

void TrimSilence(Buffer& buffer) {
    const float silence = ToGain(-62);
    // At least one frame is kept, even of a silent sound.
    while (buffer.size() > 1 && buffer.back().Peak() < silence)
        buffer.pop_back();
    FadeOut(buffer, 0.005);
}

} // namespace

std::map<std::string, Recipe> Recipe::ReadAll(const std::filesystem::path& file) {
    std::map<std::string, Recipe> recipes;
    Instruments instruments;
    Recipe* recipe = nullptr;
    for (const Statement& statement : ReadScript(file)) {
        if (statement.keyword == "sound") {
            statement.Require(!recipes.contains(statement.Word(0)), "a second sound of that name");
            // Later sounds do not move this map element, so both pointers to it stay valid.
            recipe = &recipes[statement.Word(0)];
            instruments.open = &recipe->layers;
            ReadSound(statement, *recipe);
        } else if (statement.keyword == "play" && recipe) {
            ReadNotes(statement, instruments, *recipe);
        } else {
            // A `play` above the first `sound` ends up here too and is refused.
            statement.Require(instruments.Read(statement), "\"" + statement.keyword + "\" does not belong here");
        }
        statement.RequireAllRead();
    }
    return recipes;
}

Buffer Recipe::Render() const {
    // Layers without `hz` follow the default pitch. A loop holds its layers for its whole length.
    Buffer sound = RenderNote(layers, defaultPitch, loop > 0 ? loop : defaultLength);
    for (const Note& note : notes)
        MixInto(sound, RenderNote(note.patch, note.pitch, note.length), ToFrames(note.start), note.gain);

    // Echo and reverb return no more frames than they are given, so the room for their tails is
    // added first. The defaults give max(1, 8 * 0.12) = 1 second.
    sound.resize(sound.size() + ToFrames(std::max(reverbSeconds, audibleEchoes * echoSeconds)));
    if (echo > 0)
        MixInto(sound, Echo(sound, echoSeconds, echoFeedback), 0, echo);
    // The echoes are already in the sound, so they are reverberated as well.
    if (reverb > 0)
        MixInto(sound, Reverb(sound, reverbSeconds), 0, reverb);
    HighPass(sound, 25);

    // Folding adds frames together and can raise peaks, so it comes before the loudness and the
    // limiter.
    if (loop > 0)
        Fold(sound, ToFrames(loop));
    SetLoudness(sound, level, loudnessWindow);
    Limit(sound, ceiling);
    // A loop must keep its exact length, so only a sound that plays once is trimmed.
    if (loop == 0)
        TrimSilence(sound);
    return sound;
}

} // namespace Synth
