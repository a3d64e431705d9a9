/*
 * Builds a Score from the statements of a script, each sent by its keyword to a handler of
 * ScoreReader. Names must be defined before they are used: instruments feed parts, chords feed
 * sections, parts and phrases feed `play`, and sections feed `form`. Each use takes a copy, so a
 * later change to a phrase or a section does not reach what was built from it. The reader holds
 * the named pieces while it works, and only the score itself is returned.
 */
#include "score.h"

namespace Synth {

namespace {

class ScoreReader {
public:
    Score score;

    void Read(const Statement& statement) {
        using Handler = void (ScoreReader::*)(const Statement&);
        static const std::map<std::string, Handler> handlers{
            {"track", &ScoreReader::ReadTrack},   {"part", &ScoreReader::ReadPart},
            {"chords", &ScoreReader::ReadChords}, {"steps", &ScoreReader::ReadSteps},
            {"notes", &ScoreReader::ReadNotes},   {"section", &ScoreReader::ReadSection},
            {"play", &ScoreReader::ReadPlay},     {"form", &ScoreReader::ReadForm}};
        // The tempo is 0 until ReadTrack has run, so it tells whether the track was read. Other
        // handlers need the metre to turn bars into steps. Statements brought in by `use` count as
        // well, so a kit cannot be included above `track`.
        statement.Require(score.bpm > 0 || statement.keyword == "track", "a score begins with \"track\"");
        // Instruments take their own two keywords first; a keyword that is unknown to both fails
        // in the lookup.
        if (!instruments.Read(statement))
            (this->*statement.Lookup(handlers, statement.keyword))(statement);
        // This must follow the handler, whose reads are what mark the options as known.
        statement.RequireAllRead();
    }

private:
    void ReadTrack(const Statement& statement) {
        // A compound metre counts dotted beats: 6/8 is 2 beats of 3 eighths, so 6 steps a beat and
        // 12 a bar. 4/4 has 4 steps a beat and 16 a bar.
        static const std::map<std::string, std::pair<int, int>> beatsAndEighths{
            {"2/4", {2, 2}}, {"3/4", {3, 2}}, {"4/4", {4, 2}}, {"5/4", {5, 2}}, {"6/4", {6, 2}},
            {"7/4", {7, 2}}, {"6/8", {2, 3}}, {"9/8", {3, 3}}, {"12/8", {4, 3}}};
        score.signature = statement.Text("signature", "4/4");
        const auto [beats, eighths] = statement.Lookup(beatsAndEighths, score.signature);
        score.beatsPerBar = beats;
        score.stepsPerBeat = eighths * Score::stepsPerEighth;
        statement.Numbers("bpm", {&score.bpm});
        statement.Numbers("room", {&score.reverbSeconds});
        statement.Require(score.bpm > 0 && score.reverbSeconds > 0, "bpm and room must be above 0");
    }

    void ReadPart(const Statement& statement) {
        // Assigning a whole new Part resets one of the same name to its defaults.
        Part& part =
            score.parts[statement.Word(0)] = {.patch = statement.Lookup(instruments.patches, statement.Word(1))};
        part.lowest = statement.ToPitch(statement.Text("from", "C4"));
        statement.Numbers("level", {&part.level});
        statement.Numbers("gate", {&part.gate});
        statement.Numbers("pan", {&part.pan});
        statement.Numbers("echo", {&part.echo});
        statement.Numbers("reverb", {&part.reverb});
        statement.Numbers("duck", {&part.duck});
    }

    void ReadChords(const Statement& statement) {
        // A second `chords` line with the same name continues the progression.
        std::vector<Chord>& chords = progressions[statement.Word(0)];
        for (std::size_t word = 1; word < statement.words.size(); ++word)
            chords.push_back(Chord::Read(statement, statement.words[word]));
        statement.Require(!chords.empty(), "no chords");
    }

    // The first mention of a name creates its phrase, and `steps` and `notes` lines of one name
    // extend the same phrase.
    void ReadSteps(const Statement& statement) { phrases[statement.Word(0)].AddSteps(statement); }
    void ReadNotes(const Statement& statement) { phrases[statement.Word(0)].AddNotes(statement, score.StepsPerBar()); }

    void ReadSection(const Statement& statement) {
        // The copy brings the lines of the other section along, and each `play` below adds to the
        // copy alone.
        Section read = statement.Has("like") ? statement.Lookup(sections, statement.Text("like")) : Section{};
        if (statement.Has("bars"))
            read.steps = static_cast<int>(statement.Number("bars", 0)) * score.StepsPerBar();
        // With both options given, `beats` wins over `bars`. A length in beats is how a pickup is
        // written: `beats=1` in 4/4 is 4 steps.
        if (statement.Has("beats"))
            read.steps = static_cast<int>(statement.Number("beats", 0)) * score.stepsPerBeat;
        if (statement.Has("chords"))
            read.chords = statement.Lookup(progressions, statement.Text("chords"));
        statement.Require(read.steps > 0 && !read.chords.empty(), "a section needs a length and chords");
        section = &(sections[statement.Word(0)] = read);
    }

    void ReadPlay(const Statement& statement) {
        statement.Require(section, "\"play\" needs a section above it");
        // The number of steps stands in for the last bar because it is never below the number of
        // bars. The minimum below then cuts it to the end of the section, so `bars=3` alone plays
        // from bar 3 onwards.
        float firstBar = 1, lastBar = static_cast<float>(section->steps);
        statement.Numbers("bars", {&firstBar, &lastBar});

        Line line;
        // Bars count from 1 and the last one is included: `bars=3,4` with 16 steps to the bar
        // covers steps 32 up to 64.
        line.firstStep = (static_cast<int>(firstBar) - 1) * score.StepsPerBar();
        line.endStep = std::min(static_cast<int>(lastBar) * score.StepsPerBar(), section->steps);
        statement.Require(line.firstStep >= 0 && line.firstStep < line.endStep, "those bars are not in the section");
        line.shift = static_cast<int>(statement.Number("shift", 0));
        line.startGain = line.endGain = statement.Number("gain", 1);
        // Read after `gain`, so it overrides it. A single number sets the start and leaves the end
        // at `gain`.
        statement.Numbers("fade", {&line.startGain, &line.endGain});
        statement.Numbers("open", {&line.startCutoff, &line.endCutoff});

        for (const std::string& word : statement.words) {
            const auto names = Split(word, ':');
            statement.Require(names.size() == 2, "expected PART:PHRASE, not \"" + word + "\"");
            // Looked up only to fail on an unknown part, as the line stores the name.
            statement.Lookup(score.parts, names[0]);
            line.part = names[0];
            line.phrase = statement.Lookup(phrases, names[1]);
            // The renderer repeats a phrase by stepping its length forward, so a length of 0 would
            // never reach the end of the line.
            statement.Require(line.phrase.length > 0, "\"" + names[1] + "\" is empty");
            section->lines.push_back(line);
        }
    }

    void ReadForm(const Statement& statement) {
        for (const std::string& name : statement.words) {
            const Section& next = statement.Lookup(sections, name);
            // Only the very first section may be shorter than a bar. All others must fill whole
            // bars, or the bar lines would drift from the steps.
            const bool isPickup = score.form.empty() && next.steps < score.StepsPerBar();
            statement.Require(isPickup || next.steps % score.StepsPerBar() == 0, name + " ends within a bar");
            score.form.push_back(next);
        }
    }

    Instruments instruments;
    std::map<std::string, std::vector<Chord>> progressions;
    std::map<std::string, Phrase> phrases;
    std::map<std::string, Section> sections;
    Section* section = nullptr;
};

} // namespace

Score Score::Read(const std::filesystem::path& file) {
    ScoreReader reader;
    for (const Statement& statement : ReadScript(file))
        reader.Read(statement);
    // The empty form is tested first, because without a `track` the bar has 0 steps and TotalBars
    // would divide by it. A pickup alone is refused too: 4 steps / 16 = 0 bars.
    if (reader.score.form.empty() || reader.score.TotalBars() == 0)
        throw std::runtime_error(file.string() + ": error: its \"form\" holds no bar");
    return reader.score;
}

int Score::TotalSteps() const {
    int steps = 0;
    for (const Section& section : form)
        steps += section.steps;
    return steps;
}

} // namespace Synth
