#pragma once
// PNG in and out of a Canvas (32-bit ARGB, straight alpha).
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Canvas.h"

namespace engine::png {

// False (and `out` untouched) when the bytes are not a readable PNG.
bool decode(const std::uint8_t* data, std::size_t size, Canvas& out);
// The pixels a reduction to 1/step with nearest sampling shows: column and row phase, phase + step, ...
// (phase < step). Rows are read one at a time, so a large picture never stands whole in memory (an
// interlaced one still has to). Every sample is exactly the decoded pixel.
bool decodeSampled(const std::uint8_t* data, std::size_t size, int step, int phase, Canvas& out);
bool encode(const Canvas& picture, std::vector<std::uint8_t>& out);
bool writeFile(const Canvas& picture, const std::string& path);
bool readFile(const std::string& path, Canvas& out);

} // namespace engine::png
