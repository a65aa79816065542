// vh2dev run: the game in the headless shell, driven by an input script, with screenshots, a store dump
// and the log to a file. `--level NAME` goes straight into the play scene of that level after start-up;
// `--levels DIR` reads level documents from DIR/NAME.xml ahead of the registry's; `--foe X,Y[,HP[,ARMOR]]`
// (repeatable) puts a test opponent there once the play scene has begun; `--profile` times every
// frame's update and render, the scene changes, the time to the first frame and the peak memory.
// `--store-load FILE` writes a store dump's keys into the store before start-up (to prepare a save); `--trace
// FILE` writes one JSON line per frame (run_trace.cpp).
#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <sys/resource.h>
#include <vector>

#include "Assets.h"
#include "Command.h"
#include "GUI/LoginFields.h"
#include "GameWorld.h"
#include "LoginPage.h"
#include "Main.h"
#include "RunTarget.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/Rng.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/platform/Group.h"
#include "engine/platform/HeadlessShell.h"
#include "engine/platform/Http.h"
#include "mechanics/PlayerStats.h"
#include "network/OnlineSettings.h"
#include "scripts/LevelDocument.h"
#include "scripts/StoreKeys.h"
#include "scripts/saveGame.h"
#include "testing/TestFoe.h"

namespace vh2dev {

std::vector<RunTarget>& runTargets() {
    static std::vector<RunTarget> list;
    return list;
}

namespace {

using engine::ShellHooks;

constexpr const char* kUsage =
    "usage: vh2dev run [--frames N] [--seed S] [--input FILE] [--window WxH] [--data-dir DIR]\n"
    "                  [--level NAME] [--levels DIR] [--shots DIR] [--shot-every K] [--store-dump FILE]\n"
    "                  [--log FILE] [--realtime] [--rendezvous HOST:PORT] [--account-form]\n"
    "                  [--account-server URL] [--ca FILE] [--foe X,Y[,HP[,ARMOR]]]...\n"
    "                  [--loot X,Y,ID[,LEVEL[,PREFIX[,SUFFIX[,store]]]]]...\n"
    "                  [--pickup potion|blackcoin|coin|stats,X,Y]... [--enemy CLASS,X,Y[,NAME]]...\n"
    "                  [--profile] [--store-load FILE] [--trace FILE]\n";

struct Options {
    std::uint64_t frames = 600;
    std::optional<std::uint64_t> seed;
    std::string input, dataDir, level, levels, shots, storeDump, storeLoad, trace, logFile;
    int windowW = 1280, windowH = 720;
    std::uint64_t shotEvery = 0;
    bool realtime = false;    // 60 frames a second, as a window would run them
    bool accountForm = false; // the title shows the account form
    std::string rendezvous, accountServer, caFile;
    std::vector<FoeSpec> foes;
    std::vector<Spawn> spawns;
    bool profile = false;
};

// Per-frame wall times of the update (the whole Engine::step, its hooks included) and of the render
// (from the end of the update to the end of the frame: the drawing and the console over it). Marks at
// the two ends of the engine's update hooks take the times; frames that wrote a screenshot are left out
// of the render times, which would otherwise show the PNG encoder.
class FrameProfile {
  public:
    using Clock = std::chrono::steady_clock;

    // Puts the marks first among the before-update hooks and last among the after-update ones, where a
    // hook registered since (the foes' placement) may have pushed them.
    void placeMarks() {
        auto& e = engine::engine();
        e.beforeUpdate.setFirst(kMark, Mark{this, true});
        e.afterUpdate.remove(kMark);
        e.afterUpdate.set(kMark, Mark{this, false});
    }
    void removeMarks() {
        engine::engine().beforeUpdate.remove(kMark);
        engine::engine().afterUpdate.remove(kMark);
    }

    void frame(engine::HeadlessShell& shell) {
        placeMarks();
        updated_ = false;
        const std::size_t shots = shell.shotsWritten().size();
        const engine::Scene* before = engine::engine().scene();
        const Clock::time_point start = Clock::now();
        shell.frame();
        const Clock::time_point end = Clock::now();
        if (updated_) update_.push_back(ms(updateStart_, updateEnd_));
        if (shell.shotsWritten().size() == shots) render_.push_back(ms(updated_ ? updateEnd_ : start, end));
        // The update that switched scenes carries the change: the new scene built, entered and begun.
        if (updated_ && before && engine::engine().scene() != before)
            changes_.push_back(ms(updateStart_, updateEnd_));
        if (firstFrameMs_ < 0) {
            firstFrameMs_ = ms(processStart(), end);
            firstFrameMb_ = peakMb();
        }
    }

    // "profile update: median 0.412 ms, p99 1.207 ms over 600 frames", the same for render, the scene
    // changes if there were any, and the start: the first frame's end after the program's start and the
    // peak resident memory then and at the end.
    void print(std::FILE* out) const {
        line(out, "update", update_);
        line(out, "render", render_);
        if (!changes_.empty()) {
            std::vector<double> t = changes_;
            std::sort(t.begin(), t.end());
            std::fprintf(out, "profile scene change: median %.3f ms, max %.3f ms over %zu changes\n",
                         median(t), t.back(), t.size());
        }
        std::fprintf(out,
                     "profile start: first frame at %.1f ms, peak RSS %.1f MB then, %.1f MB at the end\n",
                     firstFrameMs_, firstFrameMb_, peakMb());
    }

    // The program's start, as near as its own code can see it: its static initialisation.
    static Clock::time_point processStart() { return kProcessStart; }

  private:
    struct Mark {
        FrameProfile* profile;
        bool start;
        void operator()() const {
            (start ? profile->updateStart_ : profile->updateEnd_) = Clock::now();
            profile->updated_ = true;
        }
    };
    static constexpr const char* kMark = "profile mark";
    static double ms(Clock::time_point a, Clock::time_point b) {
        return std::chrono::duration<double, std::milli>(b - a).count();
    }
    // The median of sorted times: the middle two averaged for an even count.
    static double median(const std::vector<double>& t) {
        const std::size_t n = t.size();
        return n % 2 ? t[n / 2] : (t[n / 2 - 1] + t[n / 2]) / 2;
    }
    // The median and the nearest-rank 99th percentile.
    static void line(std::FILE* out, const char* what, std::vector<double> t) {
        if (t.empty()) {
            std::fprintf(out, "profile %s: no frames\n", what);
            return;
        }
        std::sort(t.begin(), t.end());
        const std::size_t n = t.size();
        const double p99 = t[(99 * n + 99) / 100 - 1];
        std::fprintf(out, "profile %s: median %.3f ms, p99 %.3f ms over %zu frames\n", what, median(t), p99,
                     n);
    }
    static double peakMb() {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return static_cast<double>(usage.ru_maxrss) / 1024; // kilobytes on Linux
    }
    static inline const Clock::time_point kProcessStart = Clock::now();

    std::vector<double> update_, render_, changes_;
    double firstFrameMs_ = -1, firstFrameMb_ = 0;
    Clock::time_point updateStart_, updateEnd_;
    bool updated_ = false;
};

bool number(const std::string& s, std::uint64_t& out) {
    if (s.empty() || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

bool size(const std::string& s, int& w, int& h) {
    const auto x = s.find('x');
    std::uint64_t a = 0, b = 0;
    if (x == std::string::npos || !number(s.substr(0, x), a) || !number(s.substr(x + 1), b)) return false;
    if (a < 1 || b < 1 || a > 16384 || b > 16384) return false;
    w = static_cast<int>(a);
    h = static_cast<int>(b);
    return true;
}

// False (after saying why) on an unknown option or a bad value.
bool parse(const std::vector<std::string>& args, Options& o) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "-h" || a == "--help") {
            std::fputs(kUsage, stdout);
            std::exit(0);
        }
        if (a == "--realtime" || a == "--account-form" || a == "--profile") {
            (a == "--realtime" ? o.realtime : a == "--profile" ? o.profile : o.accountForm) = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            std::fprintf(stderr, "vh2dev run: %s needs a value\n", a.c_str());
            return false;
        }
        const std::string& v = args[++i];
        auto bad = [&] {
            std::fprintf(stderr, "vh2dev run: bad value '%s' for %s\n", v.c_str(), a.c_str());
            return false;
        };
        std::uint64_t n = 0;
        if (a == "--frames") {
            if (!number(v, n)) return bad();
            o.frames = n;
        } else if (a == "--seed") {
            if (!number(v, n)) return bad();
            o.seed = n;
        } else if (a == "--shot-every") {
            if (!number(v, n) || n == 0) return bad();
            o.shotEvery = n;
        } else if (a == "--window") {
            if (!size(v, o.windowW, o.windowH)) return bad();
        } else if (a == "--input") {
            o.input = v;
        } else if (a == "--data-dir") {
            o.dataDir = v;
        } else if (a == "--level") {
            o.level = v;
        } else if (a == "--levels") {
            o.levels = v;
        } else if (a == "--shots") {
            o.shots = v;
        } else if (a == "--store-dump") {
            o.storeDump = v;
        } else if (a == "--log") {
            o.logFile = v;
        } else if (a == "--store-load") {
            o.storeLoad = v;
        } else if (a == "--trace") {
            o.trace = v;
        } else if (a == "--rendezvous") {
            if (!engine::group::parseAddress(v)) return bad();
            o.rendezvous = v;
        } else if (a == "--account-server") {
            if (v.rfind("https://", 0) != 0) return bad();
            o.accountServer = v;
        } else if (a == "--ca") {
            o.caFile = v;
        } else if (a == "--foe") {
            FoeSpec foe;
            if (!parseFoeSpec(v, foe)) return bad();
            o.foes.push_back(foe);
        } else if (a == "--loot" || a == "--pickup" || a == "--enemy") {
            std::string why;
            auto s = a == "--loot"     ? parseLoot(v, why)
                     : a == "--pickup" ? parsePickup(v, why)
                                       : parseEnemy(v, why);
            if (!s) {
                std::fprintf(stderr, "vh2dev run: bad value '%s' for %s: %s\n", v.c_str(), a.c_str(),
                             why.c_str());
                return false;
            }
            o.spawns.push_back(*s);
        } else {
            std::fprintf(stderr, "vh2dev run: unknown option '%s'\n%s", a.c_str(), kUsage);
            return false;
        }
    }
    if (!o.foes.empty() && o.level.empty()) {
        std::fprintf(stderr, "vh2dev run: --foe needs --level NAME\n");
        return false;
    }
    if (!o.spawns.empty() && o.level.empty()) {
        std::fprintf(stderr, "vh2dev run: --loot, --pickup and --enemy need --level NAME\n");
        return false;
    }
    if (o.shotEvery > 0 && o.shots.empty()) {
        std::fprintf(stderr, "vh2dev run: --shot-every needs --shots DIR\n");
        return false;
    }
    return true;
}

// The test opponents enter the play scene after its begin: they are added in the first frame that ends
// with a play scene current, and take part from the next.
void placeFoes(const std::vector<FoeSpec>& foes) {
    auto placed = std::make_shared<bool>(false);
    engine::engine().afterUpdate.set("place foes", [foes, placed] {
        auto* world = dynamic_cast<GameWorld*>(engine::engine().scene());
        if (*placed || !world) return;
        *placed = true;
        for (const FoeSpec& f : foes) {
            world->create<TestFoe>(f.x, f.y, f.hp, f.armor);
            engine::log::info("foe at ", f.x, ",", f.y, " HP ", f.hp, " armour ", f.armor);
        }
    });
}

// The real game: Main's start-up, then (with --level) the play scene of that level, entered the way
// "Play Game" enters one: the store loaded, the stored options applied, and the hero's health and
// stamina set as a game start sets them.
ShellHooks gameHooks(const RunRequest& request) {
    auto game = std::make_shared<Main>();
    ShellHooks h = game->hooks();
    h.boot = [game, request] {
        const std::string& level = request.level;
        game->init();
        // Online from the first scene on: "Play Game" reads the stored option only after it has built
        // the play scene, which is too late for that scene.
        if (request.online) PlayerStats::MultiPlayer = true;
        if (request.accountForm) engine::engine().setScene(std::make_shared<LoginPage>(true));
        if (level.empty()) return;
        // A developer's look at a level shows its lighting unless the store says shadows are off.
        PlayerStats::Shadows = true;
        auto world = std::make_shared<GameWorld>(level, PlayerStats::userCharacter);
        engine::engine().setScene(world);
        addSpawner(*world, request.spawns);
        LoginFields::startGame();
        if (request.online) PlayerStats::MultiPlayer = true; // over what the store says
        if (!request.foes.empty()) placeFoes(request.foes);
    };
    return h;
}

RunTargetRegistrar game_({"game", 10, gameHooks, true, dumpSaveStore, loadSaveStore, gameTraceLine});

const RunTarget* target() {
    const RunTarget* best = nullptr;
    for (const RunTarget& t : runTargets())
        if (!best || t.priority > best->priority) best = &t;
    return best;
}

// Milliseconds since the epoch: the one clock every process on the machine shares.
long long wallClockMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int run(const std::vector<std::string>& args) {
    Options o;
    if (!parse(args, o)) return 2;
    const RunTarget* t = target();
    if (!t) {
        std::fprintf(stderr, "vh2dev run: nothing to run\n");
        return 2;
    }
    if (!o.level.empty() && !t->levels) {
        std::fprintf(stderr, "vh2dev run: levels are not available yet (--level %s): the %s has none\n",
                     o.level.c_str(), t->name.c_str());
        return 2;
    }
    if (!o.levels.empty() && !std::filesystem::is_directory(o.levels)) {
        std::fprintf(stderr, "vh2dev run: --levels %s is no directory\n", o.levels.c_str());
        return 2;
    }
    auto unavailable = [&](bool asked, bool offered, const char* what, const char* option) {
        if (!asked || offered) return false;
        std::fprintf(stderr, "vh2dev run: %s is not available yet (%s): the %s has none\n", what, option,
                     t->name.c_str());
        return true;
    };
    if (unavailable(!o.storeDump.empty(), bool(t->dumpStore), "the store", "--store-dump") ||
        unavailable(!o.storeLoad.empty(), bool(t->loadStore), "the store", "--store-load") ||
        unavailable(!o.trace.empty(), bool(t->trace), "a trace", "--trace"))
        return 2;

    // The script is checked before anything starts: a typo must not become a silent no-op run.
    engine::InputScript script;
    if (!o.input.empty()) {
        std::vector<engine::ScriptError> errors;
        if (!script.load(o.input, errors)) {
            for (const auto& e : errors)
                std::fprintf(stderr, "%s:%d: %s\n", o.input.c_str(), e.line, e.message.c_str());
            return 2;
        }
    }

    if (!o.dataDir.empty()) {
        std::error_code ec;
        std::filesystem::create_directories(o.dataDir, ec);
        if (ec) {
            std::fprintf(stderr, "vh2dev run: cannot make %s: %s\n", o.dataDir.c_str(), ec.message().c_str());
            return 2;
        }
        // The store lives under the XDG data directory.
        setenv("XDG_DATA_HOME", std::filesystem::absolute(o.dataDir).c_str(), 1);
    }

    // The prepared save is in the store before anything of the game reads it.
    if (!o.storeLoad.empty() && !t->loadStore(o.storeLoad)) return 2;

    std::ofstream traceOut;
    if (!o.trace.empty()) {
        traceOut.open(o.trace, std::ios::trunc);
        if (!traceOut) {
            std::fprintf(stderr, "vh2dev run: cannot write %s\n", o.trace.c_str());
            return 2;
        }
    }

    std::shared_ptr<std::ofstream> logOut;
    if (!o.logFile.empty()) {
        logOut = std::make_shared<std::ofstream>(o.logFile, std::ios::trunc);
        if (!*logOut) {
            std::fprintf(stderr, "vh2dev run: cannot write %s\n", o.logFile.c_str());
            return 2;
        }
        engine::log::setObserver([logOut](engine::log::Level level, const std::string& line) {
            static const char* tags[] = {"debug", "info", "warn", "error"};
            *logOut << '[' << tags[static_cast<int>(level)] << "] " << line << '\n';
            logOut->flush();
        });
    }

    engine::engine().reset();
    engine::input().reset();
    // Without --seed the run draws its seed as the game does, and logs it for a replay.
    Main::startUp(o.seed);
    Main::decodeAheadAfterFirstFrame();
    // Documents on disk come first, each read once (the level keeps views into the text); a name with no
    // file there is the registry's.
    if (!o.levels.empty()) {
        auto read = std::make_shared<std::map<std::string, std::string, std::less<>>>();
        LevelDocument::source = [dir = o.levels,
                                 read](std::string_view name) -> std::optional<std::string_view> {
            if (auto it = read->find(name); it != read->end()) return std::string_view(it->second);
            std::ifstream in(std::filesystem::path(dir) / (std::string(name) + ".xml"), std::ios::binary);
            // Levels are looked for by name ("none" below a level without pits), so a miss is not logged.
            if (!in) return Assets::registry().contains(name) ? Assets::text(name) : std::nullopt;
            std::ostringstream text;
            text << in.rdbuf();
            return std::string_view(read->emplace(std::string(name), text.str()).first->second);
        };
    }

    if (!o.rendezvous.empty()) online::settings().rendezvous = o.rendezvous;
    if (!o.accountServer.empty()) online::settings().accountServer = o.accountServer;
    if (!o.caFile.empty()) engine::http::Client::get().setCaFile(o.caFile);

    engine::HeadlessOptions ho;
    ho.windowWidth = o.windowW;
    ho.windowHeight = o.windowH;
    ho.frames = o.frames;
    ho.realtime = o.realtime;
    engine::HeadlessShell shell(ho);
    if (!o.input.empty()) shell.setScript(&script);
    if (!o.shots.empty()) shell.setShots(o.shots, o.shotEvery);
    const RunRequest request{o.level, !o.rendezvous.empty(), o.accountForm, o.foes, o.spawns};
    int result = 0;
    if (o.profile || !o.trace.empty()) {
        // The shell's own loop, its real-time pacing included, a frame at a time, so each can be timed
        // and traced after its update.
        FrameProfile profile;
        shell.start(t->hooks(request));
        while (!shell.quitRequested() && (o.frames == 0 || shell.framesRun() < o.frames)) {
            shell.pace();
            if (o.profile)
                profile.frame(shell);
            else
                shell.frame();
            if (!o.trace.empty()) {
                std::string line = t->trace(shell.framesRun() - 1);
                // Paced runs carry the wall clock, so two games' traces can be laid side by side.
                if (o.realtime && line.ends_with('}'))
                    line.insert(line.size() - 1, ",\"ms\":" + std::to_string(wallClockMs()));
                traceOut << line << '\n';
            }
        }
        if (o.profile) profile.removeMarks();
        shell.finish();
        if (o.profile) profile.print(stdout);
        if (!o.trace.empty() && !traceOut.flush()) {
            std::fprintf(stderr, "vh2dev run: could not write the trace to %s\n", o.trace.c_str());
            result = 1;
        }
    } else {
        result = shell.run(t->hooks(request));
    }

    if (!o.storeDump.empty() && !t->dumpStore(o.storeDump)) {
        std::fprintf(stderr, "vh2dev run: could not write the store to %s\n", o.storeDump.c_str());
        result = 1;
    }
    std::fprintf(stderr, "vh2dev run: %s, %llu frames, %zu screenshots\n", t->name.c_str(),
                 static_cast<unsigned long long>(shell.framesRun()), shell.shotsWritten().size());
    engine::log::setObserver({});
    LevelDocument::source = nullptr;
    return result;
}

} // namespace

VH2DEV_COMMAND("run", "run [--frames N] [--input FILE] [--shots DIR] ...: a headless run", run);

} // namespace vh2dev
