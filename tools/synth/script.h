#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace Synth {

/// One line of a score, a kit or a recipe: a keyword, then words and `name=value` options in any order.
class Statement {
public:
    Statement(const std::string& line, std::string place);

    std::string keyword;
    std::vector<std::string> words;

    const std::string& Word(std::size_t index) const;
    bool Has(const std::string& option) const { return options.contains(option); }
    std::string Text(const std::string& option, const std::string& fallback = {}) const;
    float Number(const std::string& option, float fallback) const;
    /// An option of comma-separated numbers; those left out keep their value.
    void Numbers(const std::string& option, std::initializer_list<float*> targets) const;

    float ToNumber(const std::string& text) const;
    /// The MIDI number of a name such as "F#4" or "Bb2".
    int ToPitch(const std::string& name) const;
    /// Semitones above C of the note name that `text` begins with, which is taken off it.
    int TakePitchClass(std::string& text) const;

    template <class T>
    const T& Lookup(const std::map<std::string, T>& table, const std::string& name) const {
        const auto found = table.find(name);
        Require(found != table.end(), "unknown name \"" + name + "\"");
        return found->second;
    }

    /// Throws with the file and the line.
    void Require(bool condition, const std::string& complaint) const;
    /// Fails on an option that nothing has read, which is how a misspelt one is caught.
    void RequireAllRead() const;

private:
    std::string place;
    std::map<std::string, std::string> options;
    mutable std::set<std::string> read;
};

/// The file's statements, with each `use FILE` replaced by that file's. A word starting with `#` begins a comment.
std::vector<Statement> ReadScript(const std::filesystem::path& file);

std::vector<std::string> Split(const std::string& text, char separator);

} // namespace Synth
