// `vh2dev pixels PNG X,Y,W,H RRGGBB`: how many pixels of one colour a box of a screenshot holds, so a
// scripted run can tell from its shots whether a line of text in that colour was drawn there.
#include <charconv>
#include <cstdio>
#include <string>
#include <vector>

#include "Command.h"
#include "engine/Canvas.h"
#include "engine/Png.h"

namespace vh2dev {

namespace {

bool parseInts(const std::string& s, std::vector<int>& out) {
    const char* p = s.data();
    const char* end = p + s.size();
    while (p < end) {
        int v = 0;
        const auto r = std::from_chars(p, end, v);
        if (r.ec != std::errc() || v < 0) return false;
        out.push_back(v);
        p = r.ptr;
        if (p < end && *p++ != ',') return false;
        if (p == end && s.back() == ',') return false;
    }
    return true;
}

int pixels(const std::vector<std::string>& args) {
    std::vector<int> box;
    std::uint32_t rgb = 0;
    if (args.size() != 3 || !parseInts(args[1], box) || box.size() != 4 || args[2].size() != 6 ||
        std::from_chars(args[2].data(), args[2].data() + 6, rgb, 16).ptr != args[2].data() + 6) {
        std::fprintf(stderr, "usage: vh2dev pixels PNG X,Y,W,H RRGGBB\n");
        return 2;
    }
    engine::Canvas picture;
    if (!engine::png::readFile(args[0], picture)) {
        std::fprintf(stderr, "vh2dev pixels: %s is not a readable PNG\n", args[0].c_str());
        return 1;
    }
    long count = 0;
    for (int y = box[1]; y < box[1] + box[3]; ++y)
        for (int x = box[0]; x < box[0] + box[2]; ++x)
            if (picture.contains(x, y) && (picture.pixel(x, y) & 0xFFFFFF) == rgb &&
                (picture.pixel(x, y) >> 24) != 0)
                ++count;
    std::printf("%ld\n", count);
    return 0;
}

} // namespace

VH2DEV_COMMAND("pixels", "pixels PNG X,Y,W,H RRGGBB: the pixels of one colour in a box of a picture", pixels);

} // namespace vh2dev
