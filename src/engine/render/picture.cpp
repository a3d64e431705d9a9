/*
 * Looks up single pixels of a tightly packed RGBA image and encodes the whole of it as PNG in
 * memory.
 */
#include "engine/render/picture.h"

#include <stb/stb_image_write.h>

namespace Engine {

Color Picture::At(int x, int y) const {
    const auto channel = [&](int index) {
        // In a picture 10 wide, (3, 2) is pixel 23, so its red is byte 92.
        return static_cast<float>(pixels.at(static_cast<std::size_t>((y * size.x + x) * channels + index))) / 255;
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

std::string Picture::ToPng() const {
    const auto append = [](void* file, void* bytes, int count) {
        static_cast<std::string*>(file)->append(static_cast<const char*>(bytes), static_cast<std::size_t>(count));
    };
    std::string file;
    stbi_write_png_to_func(append, &file, size.x, size.y, channels, pixels.data(), size.x * channels);
    return file;
}

} // namespace Engine
