/*
 * Makes tiling noise images from JSON descriptions. `Texture::Load` goes through `NoiseAsset`,
 * which turns the numbers into a `NoiseTexture`; its constructor adds up ever finer octaves and
 * stretches the sum to bytes. One random generator runs through all octaves, so their order
 * affects the picture.
 */
#include "engine/render/texture.h"

#include "engine/assets/assets.h"
#include "engine/math/random.h"
#include "engine/math/scalar.h"

namespace Engine {
namespace {

struct NoiseAsset {
    TexturePtr texture;

    static NoiseAsset Read(const AssetNode& node) {
        // Rounds up, so that a fraction such as 0.5 still counts as 1.
        const auto count = [&](std::string_view key) { return CeilToInt(node[key].Positive()); };
        return {std::make_shared<NoiseTexture>(count("size"), count("cells"), count("octaves"), node.Get("seed", 0))};
    }
};

void AddOctave(std::vector<float>& sums, int side, int cells, float weight, RandomGenerator& random) {
    std::vector<float> lattice(static_cast<std::size_t>(cells * cells));
    for (float& value : lattice)
        value = random.Value();
    // The remainder makes the pattern tile: with 4 cells, column 4 is column 0 again.
    const auto at = [&](int x, int y) { return lattice[static_cast<std::size_t>(y % cells * cells + x % cells)]; };

    auto sum = sums.begin();
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            // With a side of 256 and 4 cells, x = 96 lies at 1.5, halfway between columns 1 and 2.
            // The smoothstep levels the slope at the lattice points, which hides creases there.
            const Vec2 place = Vec2(x, y) * static_cast<float>(cells) / static_cast<float>(side);
            const IVec2 cell(place);
            const Vec2 t = glm::smoothstep(Vec2(0), Vec2(1), glm::fract(place));
            const auto row = [&](int j) { return Lerp(at(cell.x, j), at(cell.x + 1, j), t.x); };
            *sum++ += weight * Lerp(row(cell.y), row(cell.y + 1), t.y);
        }
    }
}

} // namespace

TexturePtr Texture::Load(const std::string& name) {
    return Assets::Load<NoiseAsset>("textures/" + name + ".json").texture;
}

NoiseTexture::NoiseTexture(int side, int cells, int octaves, int seed) : Texture({side, side}) {
    RandomGenerator random(static_cast<std::uint64_t>(seed));
    std::vector<float> sums(static_cast<std::size_t>(side * side));
    float weight = 1;
    // Stops before the cells become smaller than a pixel: side 64 with 16 cells allows 16, 32 and
    // 64, however many octaves are asked for.
    for (int octave = 0; octave < octaves && cells <= side; ++octave, cells *= 2, weight /= 2)
        AddOctave(sums, side, cells, weight, random);

    const auto [lowest, highest] = std::minmax_element(sums.begin(), sums.end());
    for (const float sum : sums)
        pixels.push_back(static_cast<std::uint8_t>(InverseLerp(*lowest, *highest, sum) * 255));
}

} // namespace Engine
