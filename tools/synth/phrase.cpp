/*
 * Reads chord symbols and lines of steps or notes onto a grid of sixteenths, and later turns each
 * note into pitches. AddSteps and AddNotes append to the same list and move `length` on, so
 * several lines can build one phrase. A written note holds its pitch and has symbol 0. A step
 * holds a symbol instead, and its pitch stays open until Pitches is given a chord and the lowest
 * note of the part.
 */
#include "phrase.h"

namespace Synth {

namespace {

constexpr int octave = 12;
constexpr char wholeChord = '*';
constexpr char softHit = 'o';
constexpr float softVelocity = 0.45f;

/// The first note of that pitch class at or above `lowest`.
int Above(int lowest, int pitchClass) {
    // The remainder of a negative number is negative, hence the second turn: from 60, pitch class
    // 9 gives -51 % 12 = -3, then 9, so 69.
    return lowest + ((pitchClass - lowest) % octave + octave) % octave;
}

} // namespace

Chord Chord::Read(const Statement& statement, std::string symbol) {
    static const std::map<std::string, std::vector<int>> qualities{
        {"", {0, 4, 7}},         {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}},     {"m7", {0, 3, 7, 10}},
        {"maj7", {0, 4, 7, 11}}, {"add9", {0, 4, 7, 14}}, {"madd9", {0, 3, 7, 14}}, {"sus2", {0, 2, 7}},
        {"sus4", {0, 5, 7}},     {"dim", {0, 3, 6}}};
    // The root must be taken off first, because what remains is the key of the table: "F#m7" gives
    // root 6 and leaves "m7".
    const int root = statement.TakePitchClass(symbol);
    return {root, statement.Lookup(qualities, symbol)};
}

std::vector<int> Phrase::Note::Pitches(const Chord& chord, int lowest) const {
    const int root = Above(lowest, chord.root);
    const std::vector<int>& above = chord.intervals;
    switch (symbol) {
    case 0:
        return {pitch};
    // Each tone is folded by itself into the octave from `lowest`, which can invert the chord: F
    // major from 60 gives 65, 69 and 60.
    case wholeChord: {
        std::vector<int> voicing;
        for (const int interval : above)
            voicing.push_back(Above(lowest, chord.root + interval));
        return voicing;
    }
    case '1':
        return {root};
    case '3':
        // The second entry of the quality, so 5 semitones for a sus4. Each quality lists at least
        // three entries, which keeps indexes 1 and 2 valid.
        return {root + above[1]};
    case '5':
        return {root + above[2]};
    case '7':
        // A chord of three notes has no fourth entry and gives the octave instead.
        return {root + (above.size() > 3 ? above[3] : octave)};
    case '8':
        return {root + octave};
    case 'A':
        return {root + octave + above[1]};
    case 'C':
        return {root + octave + above[2]};
    case 'F':
        return {root + 2 * octave};
    default:
        // The plain hits `x` and `o` ignore the chord.
        return {lowest};
    }
}

void Phrase::AddSteps(const Statement& statement) {
    constexpr std::string_view sounding = "xo*13578ACF";
    for (std::size_t word = 1; word < statement.words.size(); ++word) {
        for (const char symbol : statement.words[word]) {
            // A `-` with no note before it falls through to the complaint below. "x--o" gives a
            // note of length 3 at step 0 and a soft one at step 3.
            if (symbol == '-' && !notes.empty())
                ++notes.back().length;
            else if (sounding.find(symbol) != sounding.npos)
                notes.push_back({.step = length, .velocity = symbol == softHit ? softVelocity : 1, .symbol = symbol});
            else
                statement.Require(symbol == '.', std::string("unknown step '") + symbol + "'");
            ++length;
        }
    }
}

void Phrase::AddNotes(const Statement& statement, int stepsPerBar) {
    // The length carries over within one line only, so the first note or rest of each line must
    // state its own.
    int noteLength = 0;
    for (std::size_t word = 1; word < statement.words.size(); ++word) {
        const auto fields = Split(statement.words[word], ':');
        if (fields[0] == "|") {
            // Counted from the start of the phrase, not of the line: with 16 steps to the bar, a
            // `|` after 18 steps reports 2 over.
            statement.Require(length % stepsPerBar == 0, "the bar before word " + std::to_string(word) + " has " +
                                                             std::to_string(length % stepsPerBar) + " steps over");
            continue;
        }
        if (fields.size() > 1)
            noteLength = static_cast<int>(statement.ToNumber(fields[1]));
        statement.Require(noteLength > 0, "a note needs a length");
        if (fields[0] != ".")
            notes.push_back({.step = length, .length = noteLength, .pitch = statement.ToPitch(fields[0])});
        length += noteLength;
    }
}

} // namespace Synth
