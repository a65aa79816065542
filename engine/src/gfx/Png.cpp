#include "engine/Png.h"

#include <fstream>
#include <iterator>
#include <png.h>

namespace engine::png {

bool decode(const std::uint8_t* data, std::size_t size, Canvas& out) {
    if (!data || size == 0) return false;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) return false;
    if (image.width == 0 || image.height == 0 || image.width > 16384 || image.height > 16384) {
        png_image_free(&image);
        return false;
    }
    image.format = PNG_FORMAT_BGRA; // little-endian words read as 0xAARRGGBB
    Canvas picture(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, picture.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    out = std::move(picture);
    return true;
}

bool encode(const Canvas& picture, std::vector<std::uint8_t>& out) {
    if (picture.empty()) return false;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width());
    image.height = static_cast<png_uint_32>(picture.height());
    image.format = PNG_FORMAT_BGRA;
    png_alloc_size_t bytes = 0;
    if (!png_image_write_to_memory(&image, nullptr, &bytes, 0, picture.data(), 0, nullptr)) return false;
    out.resize(bytes);
    if (!png_image_write_to_memory(&image, out.data(), &bytes, 0, picture.data(), 0, nullptr)) return false;
    out.resize(bytes);
    return true;
}

bool writeFile(const Canvas& picture, const std::string& path) {
    std::vector<std::uint8_t> bytes;
    if (!encode(picture, bytes)) return false;
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

bool readFile(const std::string& path, Canvas& out) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return false;
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return decode(bytes.data(), bytes.size(), out);
}

} // namespace engine::png
