/*
 * Converts profile values to JSON and back through the `Codec` specialisation that the compiler
 * picks by type. Lists, maps and optional values call the codec of what they contain, and a type
 * without a form of its own goes through its `Schema`, so nesting follows the types. Input that
 * does not fit is refused through `Expect`, whose exception leaves in place whatever was read
 * before it.
 */
#pragma once

// The JSON form of every kind of value in the profile. Writing never gives what reading would refuse; reading throws
// `UnreadableSave` for whatever the game could not use. Only the tables of fields include this.

#include "data/profile/save_data.h"
#include "data/save/iso_date.h"
#include "data/save/schema.h"
#include "data/save/serialization_helper.h"
#include "data/stats/enum_range.h"
#include "engine/math/scalar.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <charconv>
#include <cmath>

namespace Morvale::Halcyn::Data {

using MorvaleTools::SaveSystem::IsoDate;
using MorvaleTools::SaveSystem::Json;
using MorvaleTools::SaveSystem::Schema;

// Only declared here: each record type needs a definition of its own, or a program that uses its
// codec does not link.
template <class Record>
const Schema& SchemaOf();

inline void Expect(bool condition, const char* expected) {
    if (!condition)
        throw MorvaleTools::SaveSystem::UnreadableSave(fmt::format("{} is expected", expected));
}

/// Whatever has no form of its own below is a record with a table of fields.
template <class T>
struct Codec {
    static const Schema& Members() { return SchemaOf<T>(); }
    static Json Write(const T& record) { return Members().Write(&record); }
    static void Read(const Json& json, T& record) { Members().Read(json, &record); }
};

template <>
struct Codec<bool> {
    static Json Write(bool value) { return value; }
    static void Read(const Json& json, bool& value) {
        Expect(json.is_boolean(), "true or false");
        value = json.get<bool>();
    }
};

template <>
struct Codec<int> {
    static Json Write(int value) { return value; }
    static void Read(const Json& json, int& value) {
        // 3.0 is accepted; 3.5 is not, as truncation gives 3, and neither is 3000000000, which no
        // 32-bit integer equals.
        Expect(json.is_number() && Engine::TruncateToInt(json.get<double>()) == json.get<double>(), "a 32-bit integer");
        value = json.get<int>();
    }
};

template <>
struct Codec<float> {
    /// JSON has no form for a value that is not finite. The detour through text keeps 0.4 from becoming 0.4000000059.
    static Json Write(float value) {
        double number = 0;
        if (std::isfinite(value)) {
            // This is the shortest text that reads back as the same float, so nothing is lost when
            // the double is narrowed again on reading.
            const std::string shortest = fmt::format("{}", value);
            std::from_chars(shortest.data(), shortest.data() + shortest.size(), number);
        }
        return number;
    }
    static void Read(const Json& json, float& value) {
        // Checked as a float, because 1e300 is finite as a double but not in the narrower type.
        Expect(json.is_number() && std::isfinite(json.get<float>()), "a number");
        value = json.get<float>();
    }
};

// A string is a contiguous range too; this full specialisation takes precedence over the list form
// below.
template <>
struct Codec<std::string> {
    static Json Write(const std::string& text) { return text; }
    static void Read(const Json& json, std::string& text) {
        Expect(json.is_string() || json.is_null(), "a text");
        text = json.is_null() ? "" : json.get<std::string>();
    }
};

template <class Enum>
requires std::is_enum_v<Enum>
struct Codec<Enum> {
    static Json Write(Enum value) { return static_cast<int>(value); }
    static void Read(const Json& json, Enum& value) {
        int number = 0;
        Codec<int>::Read(json, number);
        // With a count of 5, the numbers 0 to 4 pass and 5 is refused. This relies on enumerations
        // whose values run from 0 without gaps.
        Expect(number >= 0 && std::cmp_less(number, enumCount<Enum>), "a value of the enumeration");
        value = static_cast<Enum>(number);
    }
};

template <class TimePoint>
struct Codec<SavedDate<TimePoint>> {
    static Json Write(const SavedDate<TimePoint>& date) {
        // The text from the file is reused while it still stands for the same time, so an
        // untouched date is written exactly as it was read and the digest can match. Once the date
        // has changed, the old text parses to another time and a new one is formatted.
        if (Parse(date.textAsRead) == TimePoint(date))
            return date.textAsRead;
        return IsoDate::Format(date.time_since_epoch()) + (isUtc ? "Z" : "");
    }
    static void Read(const Json& json, SavedDate<TimePoint>& date) {
        const auto parsed = json.is_string() ? Parse(json.get<std::string>()) : std::nullopt;
        Expect(parsed.has_value(), "a date");
        date = *parsed;
        date.textAsRead = json.get<std::string>();
    }

private:
    static constexpr bool isUtc = std::same_as<TimePoint, Platform::UtcTime>;

    static std::optional<TimePoint> Parse(std::string_view text) {
        const auto parsed = IsoDate::Parse(text);
        if (!parsed)
            return std::nullopt;
        // For a UTC date the offset is taken off: 14:00 at +02:00 becomes 12:00. Any other kind of
        // date keeps the clock reading as written.
        return TimePoint(isUtc && parsed->zoneOffset ? parsed->reading - *parsed->zoneOffset : parsed->reading);
    }
};

template <class T>
struct Codec<std::optional<T>> {
    static Json Write(const std::optional<T>& value) { return value ? Codec<T>::Write(*value) : Json(); }
    static void Read(const Json& json, std::optional<T>& value) {
        // Emptied first, so that `emplace` starts from a new value and fields the JSON lacks take
        // their defaults instead of what was held before.
        value.reset();
        if (!json.is_null())
            Codec<T>::Read(json, value.emplace());
    }
};

/// Vectors, and arrays, whose length is fixed.
template <class List>
requires std::ranges::contiguous_range<List>
struct Codec<List> {
    using Element = typename List::value_type;

    static Json Write(const List& list) {
        Json json = Json::array();
        for (const Element& element : list)
            json.push_back(Codec<Element>::Write(element));
        return json;
    }
    static void Read(const Json& json, List& list) {
        Expect(json.is_array(), "an array");
        // Only a list that can be cleared takes its length from the JSON. A fixed array keeps its
        // own, so an array of 4 refuses 3 elements at the check below.
        if constexpr (requires { list.clear(); })
            list = List(json.size());
        Expect(json.size() == list.size(), "one element for each difficulty");
        for (std::size_t i = 0; i < list.size(); ++i)
            Codec<Element>::Read(json[i], list[i]);
    }
};

template <class Key, class Mapped>
struct Codec<OrderedMap<Key, Mapped>> {
    static Json Write(const OrderedMap<Key, Mapped>& map) {
        Json json = Json::object();
        for (const auto& [key, mapped] : map)
            json[KeyText(key)] = Codec<Mapped>::Write(mapped);
        return json;
    }
    /// An entry for a value of the enumeration that only a later version knows is dropped, as an unknown field is.
    static void Read(const Json& json, OrderedMap<Key, Mapped>& map) {
        Expect(json.is_object(), "an object");
        // The file's entries replace the old ones and are not merged with them.
        map = {};
        for (const auto& [text, mapped] : json.items())
            if (const auto key = ParseKey(text))
                Codec<Mapped>::Read(mapped, map[*key]);
    }

private:
    // Enumeration keys are stored by name, whereas `Codec<Enum>` stores values by number. Renaming
    // a key's enumerator therefore loses its entries in existing files, and reordering a value's
    // enumerators changes what its numbers mean.
    static std::string KeyText(const Key& key) {
        if constexpr (std::is_enum_v<Key>)
            return std::string(Framework::ToString(key));
        else
            return key;
    }
    static std::optional<Key> ParseKey(const std::string& text) {
        if constexpr (std::is_enum_v<Key>) {
            for (const Key key : EnumValues<Key>())
                if (KeyText(key) == text)
                    return key;
            return std::nullopt;
        } else {
            return text;
        }
    }
};

// Nothing is kept of this list: it is written as an empty array, and the elements of an array that
// is read are ignored.
template <>
struct Codec<GlobalStats::ReservedList> {
    static Json Write(GlobalStats::ReservedList) { return Json::array(); }
    static void Read(const Json& json, GlobalStats::ReservedList&) {
        Expect(json.is_array() || json.is_null(), "an array");
    }
};

} // namespace Morvale::Halcyn::Data
