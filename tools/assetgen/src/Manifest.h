#pragma once
// The registry's names in registry order: assets/manifest.tsv for everything but the level documents,
// whose names (assets/world/LevelNames.h) go between the light sheets and the data files.
#include <string>
#include <vector>

namespace gen {

enum class Kind { Image, Tileset, Sound, Music, Font, Json, Xml };
const char* kindName(Kind kind);

// A frame cut; 0 x 0 takes the whole picture.
struct Cut {
    int w = 0, h = 0;
};

struct Row {
    std::string name;
    Kind kind = Kind::Image;
    int frameW = 0, frameH = 0; // 0: the cut gives no size on that side
    int minFrames = 1;
    std::vector<Cut> alsoCut;
    std::vector<std::string> checks; // "opaque", "may-be-blank", "same-width:GROUP"
};

// Reads the manifest; on failure returns false with one line per problem in `problems`.
bool loadManifest(const std::string& path, std::vector<Row>& rows, std::vector<std::string>& problems);

// Manifest rows with the level documents inserted before the data files.
std::vector<Row> registryOrder(const std::vector<Row>& manifest);

} // namespace gen
