/*
 * Turns a rhythm and a time signature into a bit mask over two bars of eighths, by lookup in a
 * constant table. The row is the rhythm's enum value and the column is the signature's place in
 * `signatures`, so both orders must agree with the table. `ReadRythm` searches the same rows by
 * name, which makes the row names part of the asset format.
 */
#include "presentation/music/rythm.h"

#include "engine/assets/asset_node.h"

#include <algorithm>
#include <array>

namespace Morvale::Halcyn::Presentation {

namespace {

using enum TimeSignature;
// The order of the mask columns. A search is needed because the enum's values can't serve as
// indices: they start at 2 and jump from 7 to 10.
constexpr std::array signatures{_2_4, _3_4, _4_4, _5_4, _6_4, _7_4, _6_8, _9_8, _12_8};

// For example, `EachBeat` in 6/8 is 2340, or 100100100100 in binary: twelve eighths, with a beat
// on the 1st, 4th, 7th and 10th.
struct RythmMasks {
    std::string_view name;
    std::array<std::uint32_t, signatures.size()> masks;
};

// In the order of `Rythm`. In 2/4 and 6/8 the beats are counted through both bars. `Each4thBeat` in 9/8 and
// `EachOnebeforeLastBeat` in 12/8 each take in an eighth that is no beat; that is their groove.
// clang-format off
constexpr std::array<RythmMasks, 13> table{{
    //                         2/4   3/4    4/4     5/4       6/4        7/4   6/8     9/8     12/8
    {"EachBeat",              {170, 2730, 43690, 699050, 11184810, 178956970, 2340, 149796, 9586980}},
    {"Each2ndBeat",           { 32,  520,  8224, 131200,  2097664,  33556480,  256,  16416, 1048832}},
    {"Each3rdBeat",           {  8,  130,  2056,  32800,   524416,   8389120,   32,   2052,  131104}},
    {"Each4thBeat",           {  2,  130,   514,   8200,   131104,   2097280,    4,  16448,   16388}},
    {"EachOnebeforeLastBeat", {  8,  520,  2056,   8200,    32776,    131080,   32,  16416,  262176}},
    {"EachLastBeat",          {  2,  130,   514,   2050,     8194,     32770,    4,   2052,   16388}},
    {"EachLastEighth",        {  1,   65,   257,   1025,     4097,     16385,    1,    513,    4097}},
    {"Each1stAnd3rdBeat",     {136, 2210, 34952, 557600,  8915072, 142615040, 2080, 133380, 8521760}},
    {"Each2ndAnd4thBeat",     { 34,  650,  8738, 139400,  2228768,  35653760,  260,  16416, 1065220}},
    {"EachOffBeat",           { 85, 1365, 21845, 349525,  5592405,  89478485,  585,  37449, 2396745}},
    {"EachBar",               {136, 2080, 32896, 524800,  8390656, 134225920, 2080, 131328, 8390656}},
    {"OnFirstBar",            {128, 2048, 32768, 524288,  8388608, 134217728, 2048, 131072, 8388608}},
    {"OnSecondBar",           {  8,   32,   128,    512,     2048,      8192,   32,    256,    2048}},
}};
// clang-format on

} // namespace

Rythm ReadRythm(const Engine::AssetNode& node) {
    const auto found = std::ranges::find(table, node.As<std::string>(), &RythmMasks::name);
    // Checked before the cast, as an unknown name leaves the index at 13, one past the last
    // `Rythm`. Names must match exactly.
    node.Require(found != table.end(), "not a rhythm");
    return static_cast<Rythm>(found - table.begin());
}

std::uint32_t RythmConverter::Get(TimeSignature signature, Rythm rythm) {
    const auto column = static_cast<std::size_t>(std::ranges::find(signatures, signature) - signatures.begin());
    // The column is tested first because the mask is read without a bounds check, while `at`
    // throws for a rhythm outside the table. `OnSecondBar` in 4/4 reads 128, the ninth of sixteen
    // eighths.
    return column < signatures.size() ? table.at(static_cast<std::size_t>(rythm)).masks[column] : 0;
}

} // namespace Morvale::Halcyn::Presentation
