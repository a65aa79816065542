// vh2dev autoplay: a player of our own plays a new save in the headless shell, from the title on, toward a
// goal: "dungeon" (the first dungeon's boss killed and the dungeon left), "all" (the seven theme bosses,
// the star gate and the final boss, up to new game plus) or a level's name. It knows only what a player
// knows (Sight.h) and plays through the same input a script gives (Hands.h). Frames are drawn only for
// the screenshots, so the game runs as fast as its updates go.
//
//     vh2dev autoplay --seed 3 --goal dungeon --frames 90000 --report /tmp/r.json --shots /tmp/shots
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "Brain.h"
#include "Command.h"
#include "Hands.h"
#include "Main.h"
#include "Report.h"
#include "RunTarget.h"
#include "Sight.h"
#include "Terrain.h"
#include "engine/Engine.h"
#include "engine/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/HeadlessShell.h"
#include "scripts/SaveStore.h"

namespace vh2dev {

namespace {

namespace fs = std::filesystem;
using namespace autoplay;

constexpr const char* kUsage =
    "usage: vh2dev autoplay [--seed S] [--frames N] [--goal dungeon|all|LEVEL] [--trace FILE] [--shots DIR]\n"
    "                       [--shot-every K] [--data-dir DIR] [--report FILE] [--log FILE]\n";

// An empty string means the option was not given: no trace, pictures, report or log, and a
// temporary data directory. shotEvery is 0 only when unset, as parse refuses a 0 for it.
struct Options {
    std::uint64_t seed = 1, frames = 200000, shotEvery = 0;
    std::string goal = "dungeon", trace, shots, dataDir, report, log;
};

bool number(const std::string& s, std::uint64_t& out) {
    // Signs, spaces and an empty string are refused here; from_chars then catches overflow, so
    // 18446744073709551616 fails, and `out` is left unchanged.
    if (s.empty() || s.find_first_not_of("0123456789") != std::string::npos) return false;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// Options come in pairs of name and value, and a repeated option overrides the earlier one.
bool parse(const std::vector<std::string>& args, Options& o) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Tested before a value is asked for, so help works as the last argument. After another
        // option it is taken as that option's value.
        if (a == "-h" || a == "--help") {
            std::fputs(kUsage, stdout);
            std::exit(0);
        }
        // Must come before the ++i below, which would otherwise read past the end of args.
        if (i + 1 >= args.size()) {
            std::fprintf(stderr, "vh2dev autoplay: %s needs a value\n%s", a.c_str(), kUsage);
            return false;
        }
        const std::string& v = args[++i];
        if (a == "--seed" || a == "--frames" || a == "--shot-every") {
            std::uint64_t& n = a == "--seed" ? o.seed : a == "--frames" ? o.frames : o.shotEvery;
            // Seed 0 is valid, while a frame count or picture interval of 0 is refused.
            if (!number(v, n) || (a != "--seed" && n == 0)) {
                std::fprintf(stderr, "vh2dev autoplay: bad value '%s' for %s\n", v.c_str(), a.c_str());
                return false;
            }
        } else if (a == "--goal") {
            o.goal = v;
        } else if (a == "--trace") {
            o.trace = v;
        } else if (a == "--shots") {
            o.shots = v;
        } else if (a == "--data-dir") {
            o.dataDir = v;
        } else if (a == "--report") {
            o.report = v;
        } else if (a == "--log") {
            o.log = v;
        } else {
            std::fprintf(stderr, "vh2dev autoplay: unknown option '%s'\n%s", a.c_str(), kUsage);
            return false;
        }
    }
    return true;
}

// The game's trace line with what the player was doing added to it.
std::string traceLine(std::uint64_t frame, const Brain& brain, const Pad& pad) {
    std::string line = gameTraceLine(frame);
    std::string task;
    for (char c : brain.task()) {
        // Quotes and backslashes are escaped, or a task's text could end the JSON string early.
        if (c == '"' || c == '\\') task += '\\';
        task += c;
    }
    std::string extra = ",\"autoplay\":{\"task\":\"" + task + "\",\"pad\":{";
    extra += "\"keys\":\"";
    if (pad.up) extra += 'U';
    if (pad.down) extra += 'D';
    if (pad.left) extra += 'L';
    if (pad.right) extra += 'R';
    if (pad.space) extra += 'S';
    extra += "\",\"mouse\":[" + std::to_string(static_cast<int>(pad.mouseX)) + "," +
             std::to_string(static_cast<int>(pad.mouseY)) +
             "],\"button\":" + (pad.button ? "true" : "false") + "}}";
    // Goes in before the line's last character, which has to be the object's closing brace:
    // {"a":1} becomes {"a":1,"autoplay":{...}}. The line must not end in a newline, and the object
    // needs a member already, since `extra` starts with a comma.
    line.insert(line.size() - 1, extra);
    return line;
}

// Returns 0 when the goal was reached, 1 when the run ended without it, and 2 when the run could
// not be set up or the report not written.
int autoplayCommand(const std::vector<std::string>& args) {
    Options o;
    if (!parse(args, o)) return 2;
    const std::optional<Goal> goal = Goal::parse(o.goal);
    if (!goal) {
        std::fprintf(stderr, "vh2dev autoplay: unknown goal '%s' (dungeon, all or a level's name)\n",
                     o.goal.c_str());
        return 2;
    }
    const RunTarget* game = nullptr;
    for (const RunTarget& t : runTargets())
        if (t.name == "game") game = &t;
    if (!game) {
        std::fprintf(stderr, "vh2dev autoplay: the game is not part of this build\n");
        return 2;
    }

    // A new save: a data directory of its own, which must not hold a store yet.
    bool ownDir = false;
    if (o.dataDir.empty()) {
        std::string tmpl = (fs::temp_directory_path() / "vh2autoplay-XXXXXX").string();
        // mkdtemp writes the real name over the X's in place, which is why it gets the string's
        // own buffer; tmpl then holds the directory's path.
        if (!mkdtemp(tmpl.data())) {
            std::fprintf(stderr, "vh2dev autoplay: cannot make a data directory\n");
            return 2;
        }
        o.dataDir = tmpl;
        ownDir = true;
    }
    std::error_code ec;
    fs::create_directories(o.dataDir, ec);
    // Set before the store's path is asked for and before the game starts, so both run with it.
    // The path is made absolute so that it does not depend on the working directory.
    setenv("XDG_DATA_HOME", fs::absolute(o.dataDir).c_str(), 1);
    if (fs::exists(savestore::storePath())) {
        std::fprintf(stderr, "vh2dev autoplay: %s already holds a save; autoplay plays a new one\n",
                     o.dataDir.c_str());
        return 2;
    }

    std::ofstream traceOut, logOut;
    // The comma expression opens the file only when a path was given, then tests the stream.
    if (!o.trace.empty() && !(traceOut.open(o.trace, std::ios::trunc), traceOut)) {
        std::fprintf(stderr, "vh2dev autoplay: cannot write %s\n", o.trace.c_str());
        return 2;
    }
    engine::log::setStderrLevel(engine::log::Level::Warn);
    if (!o.log.empty()) {
        logOut.open(o.log, std::ios::trunc);
        // The observer holds a reference to logOut, so it has to be taken off again before this
        // function returns.
        engine::log::setObserver([&logOut](engine::log::Level level, const std::string& line) {
            // Indexed by the level's numeric value, so the order must match the enum's.
            static const char* tags[] = {"debug", "info", "warn", "error"};
            logOut << '[' << tags[static_cast<int>(level)] << "] " << line << '\n';
        });
    }

    engine::engine().reset();
    engine::input().reset();
    Main::startUp(o.seed);
    engine::HeadlessOptions ho;
    ho.frames = o.frames;
    ho.drawEveryFrame = false;
    engine::HeadlessShell shell(ho);
    if (!o.shots.empty()) shell.setShots(o.shots, o.shotEvery);

    Report report;
    report.seed = o.seed;
    Brain brain(*goal, report);
    Eyes eyes;
    Terrain terrain;
    Hands hands;
    Sight sight;
    // The counts as of the frame before. A list of the report that has outgrown its count means
    // something happened in this frame's think, and calls for a picture.
    std::size_t deaths = 0, kills = 0, stuck = 0, levels = 0;

    using Clock = std::chrono::steady_clock;
    Clock::duration thinking{}, playing{};
    shell.start(game->hooks(RunRequest{}));
    while (!shell.quitRequested() && shell.framesRun() < o.frames && !brain.done()) {
        const Clock::time_point t0 = Clock::now();
        // The order matters: think decides on what look has just read, the hands turn that into a
        // pad, and the pad must be applied before shell.frame() for the game to get it in this
        // frame.
        eyes.look(sight, terrain);
        brain.think(sight, terrain, hands, shell.framesRun());
        const Pad pad = hands.frame(sight);
        Hands::apply(pad);
        const std::uint64_t frame = shell.framesRun();
        // Pictures of what the report names: every level entered, each death, each boss killed, a stuck.
        auto shoot = [&](const std::string& what) {
            // Asked for before the frame runs, so the picture shows the frame that is about to be
            // played, and its name carries that frame's number.
            if (!o.shots.empty()) shell.shootAfterNextFrame(what + "-" + std::to_string(frame));
        };
        if (report.levels.size() > levels) shoot("level-" + report.levels.back().level);
        if (report.deaths.size() > deaths) shoot("death");
        std::size_t killed = 0;
        // Adds up the killed flags instead of taking the list's size, so a boss listed but still
        // alive gives no picture.
        for (const Report::Boss& b : report.bosses) killed += b.killed;
        if (killed > kills) shoot("boss");
        if (report.stuck.size() > stuck) {
            // Must spell the name as shoot builds it: at frame 1200 both give stuck-1200, here
            // with the file's ending.
            report.stuck.back().shot = o.shots.empty() ? "" : "stuck-" + std::to_string(frame) + ".png";
            shoot("stuck");
        }
        levels = report.levels.size();
        deaths = report.deaths.size();
        kills = killed;
        stuck = report.stuck.size();
        const Clock::time_point t1 = Clock::now();
        shell.frame();
        // Only the game's frame counts as playing. The time from t0 to t1, picture requests
        // included, counts as thinking, and writing the trace counts as neither.
        playing += Clock::now() - t1;
        thinking += t1 - t0;
        // The shell has already counted the frame just played, so its number is one less.
        if (traceOut.is_open()) traceOut << traceLine(shell.framesRun() - 1, brain, pad) << '\n';
    }
    shell.finish();
    // An outcome already in the report is kept. The frame limit is tested first, so a quit on the
    // very last frame reads as "frames spent".
    if (report.outcome.empty()) report.outcome = shell.framesRun() >= o.frames ? "frames spent" : "quit";
    report.frames = shell.framesRun();

    int result = report.reached ? 0 : 1;
    if (!o.report.empty()) {
        std::ofstream out(o.report, std::ios::trunc);
        out << report.json();
        // Flushing brings out errors still hidden in the buffer, such as a full disk, and a file
        // that never opened fails here too. The result is then 2 even if the goal was reached.
        if (!out.flush()) {
            std::fprintf(stderr, "vh2dev autoplay: could not write %s\n", o.report.c_str());
            result = 2;
        }
    }
    std::fputs(report.text().c_str(), stdout);
    using ms = std::chrono::milliseconds;
    // Timings differ from run to run; on stderr they stay out of the report's text on stdout.
    std::fprintf(stderr, "vh2dev autoplay: %llu frames, %lld ms in the game, %lld ms deciding\n",
                 static_cast<unsigned long long>(report.frames),
                 static_cast<long long>(std::chrono::duration_cast<ms>(playing).count()),
                 static_cast<long long>(std::chrono::duration_cast<ms>(thinking).count()));
    engine::log::setObserver({});
    // Only the temporary directory made above is removed; one given with --data-dir keeps its
    // save.
    if (ownDir) fs::remove_all(o.dataDir, ec);
    return result;
}

} // namespace

// The function has internal linkage, so this registration is what makes it reachable from outside
// the file.
VH2DEV_COMMAND("autoplay", "autoplay [--seed S] [--goal GOAL] [--report FILE] ...: a player of our own plays",
               autoplayCommand);

} // namespace vh2dev
