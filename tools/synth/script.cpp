/*
 * Splits script files into statements and gives their readers checked access to words, numbers and
 * note names. ReadScript makes one Statement for each line that holds a keyword and puts the
 * statements of a used file in place of its `use`. Each statement carries its file and line, so
 * that a failed Require can name the spot. Reading an option also records its name, and
 * RequireAllRead, called once a reader is done, compares that record with the options written.
 */
#include "script.h"

#include <charconv>
#include <fstream>
#include <sstream>

namespace Synth {

Statement::Statement(const std::string& line, std::string place) : place(std::move(place)) {
    std::istringstream stream(line);
    // Only a `#` at the start of a word ends the line, so the sharp in "F#4" survives.
    for (std::string word; stream >> word && word.front() != '#';) {
        const std::size_t equals = word.find('=');
        if (keyword.empty())
            keyword = word;
        else if (equals == std::string::npos)
            words.push_back(word);
        else
            options[word.substr(0, equals)] = word.substr(equals + 1);
    }
}

const std::string& Statement::Word(std::size_t index) const {
    Require(index < words.size(), "\"" + keyword + "\" needs another word");
    return words[index];
}

std::string Statement::Text(const std::string& option, const std::string& fallback) const {
    // Recorded even when the option is absent.
    read.insert(option);
    return Has(option) ? options.at(option) : fallback;
}

float Statement::Number(const std::string& option, float fallback) const {
    return Has(option) ? ToNumber(Text(option)) : fallback;
}

void Statement::Numbers(const std::string& option, std::initializer_list<float*> targets) const {
    // An absent option gives no values, so no target changes. Values fill the targets from the
    // left: `env=0.01,0.3` sets the attack and the decay and leaves the other two.
    const auto values = Split(Text(option), ',');
    Require(values.size() <= targets.size(), "too many numbers for " + option);
    for (std::size_t i = 0; i < values.size(); ++i)
        *targets.begin()[i] = ToNumber(values[i]);
}

float Statement::ToNumber(const std::string& text) const {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up, so "12x" fails, and so does an empty text.
    Require(error == std::errc() && end == text.data() + text.size(), "\"" + text + "\" is not a number");
    return value;
}

int Statement::ToPitch(const std::string& name) const {
    std::string octave = name;
    const int pitchClass = TakePitchClass(octave);
    // The octave is what remains of the name: "F#4" is 6 + 12 * 5 = 66, and "Bb2" is 10 + 12 * 3 =
    // 46.
    return pitchClass + 12 * (static_cast<int>(ToNumber(octave)) + 1);
}

int Statement::TakePitchClass(std::string& text) const {
    // The place of a letter in this string is its number of semitones above C, with spaces for the
    // black keys.
    constexpr std::string_view scale = "C D EF G A B";
    const std::size_t natural = text.empty() ? scale.npos : scale.find(text.front());
    Require(natural != scale.npos, "\"" + text + "\" is not a note");
    // Reading index 1 of a one-letter string is allowed and gives a null character. "Cb" yields
    // -1, which callers must accept.
    const int accidental = text[1] == '#' ? 1 : text[1] == 'b' ? -1 : 0;
    text.erase(0, accidental == 0 ? 1 : 2);
    return static_cast<int>(natural) + accidental;
}

void Statement::Require(bool condition, const std::string& complaint) const {
    if (!condition)
        throw std::runtime_error(place + ": error: " + complaint);
}

void Statement::RequireAllRead() const {
    for (const auto& [name, value] : options)
        Require(read.contains(name), "unknown option \"" + name + "\"");
}

std::vector<Statement> ReadScript(const std::filesystem::path& file) {
    std::ifstream stream(file);
    if (!stream)
        throw std::runtime_error(file.string() + ": error: cannot be read");

    std::vector<Statement> statements;
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
        Statement statement(line, file.string() + ":" + std::to_string(++number));
        if (statement.keyword == "use") {
            // The path is relative to the file that holds the `use`, not to the working folder.
            // The statements keep the place they had in their own file.
            const auto used = ReadScript(file.parent_path() / statement.Word(0));
            statements.insert(statements.end(), used.begin(), used.end());
        } else if (!statement.keyword.empty()) {
            statements.push_back(std::move(statement));
        }
    }
    return statements;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::istringstream stream(text);
    // An empty text gives no parts and a separator at the end adds none, but one in the middle
    // does: "a::b" has three.
    for (std::string part; std::getline(stream, part, separator);)
        parts.push_back(part);
    return parts;
}

} // namespace Synth
