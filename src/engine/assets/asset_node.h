#pragma once

#include "engine/math/curve.h"
#include "engine/math/vector.h"

#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A missing or bad asset; the message names the file and the field. It is fatal: the frame loop lets it through.
struct AssetError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A value in a JSON asset that knows where it stands, so that every mistake is reported with its file and field.
///
/// `As<T>` reads bool, int, float, std::string, Vec2, Vec3, IVec3 (arrays), Color ("#RRGGBB[AA]" or [r, g, b, a?]),
/// Curve ([[time, value], ...] joined by lines, or [time, value, inSlope, outSlope] keys), Gradient ([[time, colour],
/// ...]), a std::vector of anything readable, and any type with `static T Read(const AssetNode&)`.
class AssetNode {
public:
    /// Comments are allowed in the text.
    static AssetNode Parse(std::string_view text, std::string fileName);

    /// A member that must be there.
    AssetNode operator[](std::string_view key) const;
    std::optional<AssetNode> Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key).has_value(); }

    std::vector<AssetNode> Items() const;
    /// In the file's order.
    std::vector<std::pair<std::string, AssetNode>> Members() const;

    bool IsString() const;
    bool IsNumber() const;
    bool IsArray() const;
    bool IsObject() const;

    template <class T>
    T As() const {
        if constexpr (requires { T::Read(*this); }) {
            return T::Read(*this);
        } else {
            T value{};
            ReadInto(value);
            return value;
        }
    }

    template <class T>
    T Get(std::string_view key) const {
        return (*this)[key].As<T>();
    }

    template <class T>
    T Get(std::string_view key, T fallback) const {
        const auto member = Find(key);
        return member ? member->As<T>() : fallback;
    }

    /// A text out of a fixed set.
    template <class T>
    T OneOf(std::initializer_list<std::pair<std::string_view, T>> choices) const {
        const auto text = As<std::string>();
        for (const auto& [label, choice] : choices)
            if (label == text)
                return choice;
        Fail("unknown value \"" + text + "\"");
    }

    /// A number above 0.
    float Positive() const;

    void Require(bool condition, std::string_view complaint) const;
    [[noreturn]] void Fail(std::string_view complaint) const;

private:
    struct Document;
    AssetNode(std::shared_ptr<const Document> document, const void* value, std::string path);

    void ReadInto(bool& out) const;
    void ReadInto(int& out) const;
    void ReadInto(float& out) const;
    void ReadInto(std::string& out) const;
    void ReadInto(Vec2& out) const;
    void ReadInto(Vec3& out) const;
    void ReadInto(IVec3& out) const;
    void ReadInto(Color& out) const;
    void ReadInto(Curve& out) const;
    void ReadInto(Gradient& out) const;

    template <class T>
    void ReadInto(std::vector<T>& out) const {
        for (const AssetNode& item : Items())
            out.push_back(item.As<T>());
    }

    std::shared_ptr<const Document> document;
    const void* value; ///< inside `document`; untyped to keep the JSON library out of this header
    std::string path;
};

} // namespace Engine
