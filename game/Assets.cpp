/*
 * Serves assets by name from bytes already in memory. The table's rows become entries of one
 * process-wide registry, which looks a name up, checks that its kind fits the request, and decodes
 * a picture when it is first needed, either by a caller or by the background loader. The index
 * does not change after construction; decoding is guarded picture by picture. A request that
 * cannot be met gets null, no value or an empty JSON object.
 */
#include "Assets.h"

#include <thread>

#include "engine/Log.h"
#include "engine/Png.h"

namespace assets {

const char* kindName(Kind kind) {
    switch (kind) {
    case Kind::Image:
        return "image";
    case Kind::Sound:
        return "sound";
    case Kind::Xml:
        return "xml";
    case Kind::Json:
        return "json";
    case Kind::Font:
        return "font";
    }
    return "?";
}

namespace {

// A font counts as a picture because its bytes are decoded as PNG too.
bool isPicture(Kind k) {
    return k == Kind::Image || k == Kind::Font;
}
bool isSound(Kind k) {
    return k == Kind::Sound;
}
bool isText(Kind k) {
    return k == Kind::Xml || k == Kind::Json;
}

} // namespace

// A picture is decoded by whichever thread asks first; the other waits for it. A failure is told by the
// thread that asks for the picture, not by the loader.
struct Registry::Picture {
    std::once_flag once;
    // Stays null when decoding fails, and as the once flag is then spent, decoding is not tried
    // again.
    std::shared_ptr<const engine::Canvas> canvas;
    mutable std::atomic<bool> told{false};
    std::mutex sampling; // the one sample a large picture is read as, made once
    std::shared_ptr<const engine::Canvas> sample;
    int sampleStep = 0;
};

// An entry's position is also its position in clips_ and pictures_. The pictures sit in a plain
// array because once flags and mutexes cannot be moved, as a growing vector would require.
// entries_ must be initialised before pictures_, which takes its size.
Registry::Registry(std::vector<Entry> entries, std::vector<std::string_view> missing)
    : entries_(std::move(entries)), missing_(std::move(missing)),
      pictures_(std::make_unique<Picture[]>(entries_.size())) {
    index_.reserve(entries_.size());
    clips_.resize(entries_.size());
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const Entry& e = entries_[i];
        // emplace leaves an existing name alone. The duplicate keeps its slot, so later positions
        // do not shift, but its clip stays blank.
        if (!index_.emplace(e.name, i).second) {
            engine::log::error("Assets: the entry '", e.name, "' is listed twice; the first one is kept");
            continue;
        }
        if (isSound(e.kind)) clips_[i] = Clip{e.name, e.bytes, e.seconds};
    }
}

// Defined here because destroying the array needs the complete Picture type.
Registry::~Registry() = default;

const Registry::Picture& Registry::decoded(std::size_t i) const {
    Picture& p = pictures_[i];
    std::call_once(p.once, [&] {
        const Entry& e = entries_[i];
        auto canvas = std::make_shared<engine::Canvas>();
        // The canvas is published only after a full decode, so a half-filled one is never seen.
        if (engine::png::decode(e.bytes.data(), e.bytes.size(), *canvas)) p.canvas = std::move(canvas);
    });
    return p;
}

bool Registry::decodeAhead(std::size_t index) const {
    if (index >= entries_.size() || !isPicture(entries_[index].kind)) return false;
    decoded(index);
    // True means the entry is a picture and was tried, not that it decoded.
    return true;
}

// A null fits accepts any kind; wanted is used only in the message for a refused kind, so find can
// pass null for both.
const Entry* Registry::lookup(std::string_view name, const char* wanted, bool (*fits)(Kind)) const {
    const auto it = index_.find(name);
    if (it == index_.end()) {
        engine::log::warn("Assets: no entry named '", name, "'");
        return nullptr;
    }
    const Entry& e = entries_[it->second];
    if (fits && !fits(e.kind)) {
        engine::log::warn("Assets: '", name, "' is ", kindName(e.kind), ", not ", wanted);
        return nullptr;
    }
    return &e;
}

const Entry* Registry::find(std::string_view name) const {
    return lookup(name, nullptr, nullptr);
}

std::shared_ptr<const engine::Canvas> Registry::image(std::string_view name) const {
    const Entry* e = lookup(name, "a picture", isPicture);
    if (!e) return nullptr;
    // The entry lies inside entries_, so the pointer difference is its index.
    const Picture& p = decoded(std::size_t(e - entries_.data()));
    // exchange returns the old value, so of several threads only the first logs the failure.
    if (!p.canvas && !p.told.exchange(true))
        engine::log::error("Assets: the picture '", e->name, "' does not decode; it draws nothing");
    return p.canvas;
}

// Keeps one sample per picture: asking for step 4 and then step 2 replaces the first, though
// holders of the old canvas keep it alive. A failure is not remembered, so the next request
// decodes and logs again.
std::shared_ptr<const engine::Canvas> Registry::sampled(std::string_view name, int step) const {
    const Entry* e = lookup(name, "a picture", isPicture);
    if (!e || step < 1) return nullptr;
    Picture& p = pictures_[std::size_t(e - entries_.data())];
    std::lock_guard lock(p.sampling);
    if (!p.sample || p.sampleStep != step) {
        auto canvas = std::make_shared<engine::Canvas>();
        // Half the step, rounded down, is always less than the step: 4 gives 2, 1 gives 0.
        if (!engine::png::decodeSampled(e->bytes.data(), e->bytes.size(), step, step / 2, *canvas)) {
            engine::log::error("Assets: the picture '", e->name, "' does not decode; it draws nothing");
            return nullptr;
        }
        p.sample = std::move(canvas);
        p.sampleStep = step;
    }
    return p.sample;
}

const Clip* Registry::sound(std::string_view name) const {
    const Entry* e = lookup(name, "a sound", isSound);
    return e ? &clips_[std::size_t(e - entries_.data())] : nullptr;
}

std::optional<std::string_view> Registry::text(std::string_view name) const {
    const Entry* e = lookup(name, "a text", isText);
    if (!e) return std::nullopt;
    // A view of the entry's own bytes, not a copy.
    return std::string_view(reinterpret_cast<const char*>(e->bytes.data()), e->bytes.size());
}

// Parses afresh on each call, so a frequent reader should keep the result.
nlohmann::json Registry::json(std::string_view name) const {
    const auto t = text(name);
    if (!t) return nlohmann::json::object();
    auto doc = nlohmann::json::parse(*t, nullptr, false);
    if (doc.is_discarded()) {
        engine::log::error("Assets: '", name, "' is not valid JSON; it reads as empty");
        return nlohmann::json::object();
    }
    // Readers query the document by key, which throws on anything but an object.
    if (!doc.is_object()) {
        engine::log::error("Assets: '", name, "' is ", doc.type_name(), ", not an object; it reads as empty");
        return nlohmann::json::object();
    }
    return doc;
}

} // namespace assets

namespace {

assets::Registry makeGameRegistry() {
    using namespace assets;
    std::vector<Entry> entries;
    entries.reserve(table::rowCount);
    const std::uint8_t* blob = table::blob();
    for (std::size_t i = 0; i < table::rowCount; ++i) {
        const table::Row& r = table::rows[i];
        // The entry points into the blob: offset 100 and size 20 cover bytes 100 to 119.
        entries.push_back(Entry{r.name, r.kind, {blob + r.offset, r.size}, r.width, r.height, r.seconds});
    }
    std::vector<std::string_view> missing(table::missing, table::missing + table::missingCount);
    return Registry(std::move(entries), std::move(missing));
}

// The list macro applies one helper per kind, and #n turns the listed identifier into the name
// string. A new kind needs a helper here and an argument in the list.
constexpr Assets::Constant kConstants[] = {
#define VH2_ASSET_I_(n) {#n, assets::Kind::Image},
#define VH2_ASSET_S_(n) {#n, assets::Kind::Sound},
#define VH2_ASSET_F_(n) {#n, assets::Kind::Font},
#define VH2_ASSET_X_(n) {#n, assets::Kind::Xml},
#define VH2_ASSET_J_(n) {#n, assets::Kind::Json},
    VH2_ASSET_LIST(VH2_ASSET_I_, VH2_ASSET_S_, VH2_ASSET_F_, VH2_ASSET_X_, VH2_ASSET_J_)
#undef VH2_ASSET_I_
#undef VH2_ASSET_S_
#undef VH2_ASSET_F_
#undef VH2_ASSET_X_
#undef VH2_ASSET_J_
};

} // namespace

void Assets::init() {
    registry();
}

namespace {

// Made after the registry it reads, so destroyed (stopped and joined) before it.
struct Loader {
    std::jthread thread;
    explicit Loader(const assets::Registry& registry)
        : thread([&registry](std::stop_token stop) {
              // Asked for before the other pictures; the loop then passes over MapPNG, so it makes
              // no full decode of that one.
              Assets::worldMap();
              const auto entries = registry.entries();
              // The stop request is looked at between entries, so shutdown waits for the picture
              // in progress.
              for (std::size_t i = 0; i < entries.size() && !stop.stop_requested(); ++i)
                  if (entries[i].name != Assets::MapPNG.name) registry.decodeAhead(i);
          }) {}
};

} // namespace

void Assets::decodeAhead() {
    // The static starts the thread on the first call only; later calls do nothing.
    static Loader loader(registry());
}

const assets::Registry& Assets::registry() {
    static const assets::Registry game = makeGameRegistry();
    return game;
}

std::span<const Assets::Constant> Assets::constants() {
    return kConstants;
}
