/*
 * Plays input from a text script, frame by frame. parse() turns each line, such as "10-20 key:NAME
 * shot", into a frame range with controls held throughout it and events that fire at its start. It
 * also gathers the controls and pads the script uses, so that apply() can send a state for each of
 * them, released ones included. apply() feeds the Input raw events, so it has to run before that
 * frame's Input::sample(); events() hands the rest to the caller.
 */
#include "engine/input/InputScript.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/Engine.h"

namespace engine {
namespace {

// The result points into the same text, which must outlive it. A string of blanks alone gives an
// empty view.
std::string_view trim(std::string_view s) {
    const auto* ws = " \t\r\n";
    const auto a = s.find_first_not_of(ws);
    if (a == std::string_view::npos) return {};
    return s.substr(a, s.find_last_not_of(ws) - a + 1);
}

// Checks for digits first, so signs and blanks are refused. A number too big for 64 bits fails in
// from_chars.
bool parseUint(std::string_view s, std::uint64_t& out) {
    if (s.empty() || !std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return false;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size();
}

// The limit of 1000000 keeps the conversion to int in range; 0 is accepted.
bool parseInt(std::string_view s, int& out) {
    std::uint64_t v = 0;
    if (!parseUint(s, v) || v > 1000000) return false;
    out = static_cast<int>(v);
    return true;
}

bool parseNumber(std::string_view s, double& out) {
    if (s.empty()) return false;
    // from_chars for double is in libstdc++ 12; it refuses a leading '+', so allow it here.
    if (s.front() == '+') s.remove_prefix(1);
    // from_chars also reads "inf" and "nan", hence the test for a finite value. Text left over
    // after the number fails as well.
    const auto r = std::from_chars(s.data(), s.data() + s.size(), out);
    return r.ec == std::errc() && r.ptr == s.data() + s.size() && std::isfinite(out);
}

struct PadButtonName {
    const char* name;
    PadButton button;
};
// Names are matched exactly, case included.
constexpr PadButtonName kPadButtons[] = {
    {"a", PadButton::A},
    {"b", PadButton::B},
    {"x", PadButton::X},
    {"y", PadButton::Y},
    {"start", PadButton::Start},
    {"back", PadButton::Back},
    {"guide", PadButton::Guide},
    {"leftshoulder", PadButton::LeftShoulder},
    {"rightshoulder", PadButton::RightShoulder},
    {"leftstick", PadButton::LeftStick},
    {"rightstick", PadButton::RightStick},
    {"dpup", PadButton::DpadUp},
    {"dpdown", PadButton::DpadDown},
    {"dpleft", PadButton::DpadLeft},
    {"dpright", PadButton::DpadRight},
};

struct AxisName {
    const char* name;
    PadAxis axis;
};
constexpr AxisName kAxes[] = {
    {"leftx", PadAxis::LeftX},
    {"lefty", PadAxis::LeftY},
    {"rightx", PadAxis::RightX},
    {"righty", PadAxis::RightY},
    {"triggerleft", PadAxis::TriggerLeft},
    {"triggerright", PadAxis::TriggerRight},
};

// "pad0" / "axis1" -> the pad number, or -1.
int padOf(std::string_view head, std::string_view prefix) {
    // Only a single digit may follow the prefix, so "pad" and "pad10" both give -1.
    if (head.size() != prefix.size() + 1 || head.substr(0, prefix.size()) != prefix) return -1;
    const char n = head.back();
    return n >= '0' && n < '0' + padCount ? n - '0' : -1;
}

// Allows only letters, digits, '_', '-' and '.', so a name can't contain a path separator, and the
// names of the current and parent directories are refused.
bool safeShotName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    return std::all_of(name.begin(), name.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               c == '-' || c == '.';
    });
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "%XX" -> the byte; any other character stands for itself. False on a broken escape.
bool percentDecode(std::string_view in, std::string& out) {
    // Tokens end at a blank and '#' starts a comment, so typed text needs escapes for both: "%20"
    // is 2 * 16 + 0 = 32, a space, and "%23" is '#'. A cut-off "%2" fails, and out then holds only
    // what came before it.
    out.clear();
    for (std::size_t i = 0; i < in.size(); ++i) {
        if (in[i] != '%') {
            out += in[i];
            continue;
        }
        const int hi = i + 1 < in.size() ? hexDigit(in[i + 1]) : -1;
        const int lo = i + 2 < in.size() ? hexDigit(in[i + 2]) : -1;
        if (hi < 0 || lo < 0) return false;
        out += static_cast<char>(hi * 16 + lo);
        i += 2;
    }
    return true;
}

std::string quoted(std::string_view s) {
    return "'" + std::string(s) + "'";
}

} // namespace

// Reads one token into the line's held controls or events, or sets error and returns false. Only
// the first colon splits it, so "text:a:b" types "a:b".
bool InputScript::parseToken(std::string_view token, Line& line, std::string& error) {
    const auto colon = token.find(':');
    const std::string_view head = token.substr(0, colon);
    const std::string_view arg =
        colon == std::string_view::npos ? std::string_view{} : token.substr(colon + 1);
    const bool hasArg = colon != std::string_view::npos;

    // A token with a colon but nothing after it isn't taken for the bare form: "shot:" goes on to
    // the name check and is refused.
    if (!hasArg) {
        if (token == "shot") return line.events.push_back({ScriptEvent::Kind::Shot, "", 0, 0}), true;
        if (token == "focus") return line.events.push_back({ScriptEvent::Kind::Focus, "", 0, 0}), true;
        if (token == "quit") return line.events.push_back({ScriptEvent::Kind::Quit, "", 0, 0}), true;
        error = "unknown token " + quoted(token);
        return false;
    }
    if (head == "key") {
        const auto key = keyFromName(arg);
        if (!key) return error = "unknown key " + quoted(arg), false;
        line.held.push_back({Held::Kind::Key, static_cast<int>(*key), 0, 0, 0});
        return true;
    }
    // Both coordinates are required; fractions and negative numbers are allowed.
    if (head == "mouse") {
        const auto comma = arg.find(',');
        double x = 0, y = 0;
        if (comma == std::string_view::npos || !parseNumber(arg.substr(0, comma), x) ||
            !parseNumber(arg.substr(comma + 1), y))
            return error = "bad mouse point " + quoted(arg) + " (mouse:X,Y)", false;
        line.held.push_back({Held::Kind::Mouse, 0, 0, x, y});
        return true;
    }
    if (head == "button") {
        MouseButton b;
        if (arg == "left")
            b = MouseButton::Left;
        else if (arg == "right")
            b = MouseButton::Right;
        else if (arg == "middle")
            b = MouseButton::Middle;
        else
            return error = "unknown mouse button " + quoted(arg), false;
        line.held.push_back({Held::Kind::Button, static_cast<int>(b), 0, 0, 0});
        return true;
    }
    if (const int pad = padOf(head, "pad"); pad >= 0) {
        for (const auto& p : kPadButtons)
            if (arg == p.name) {
                line.held.push_back({Held::Kind::PadButton, static_cast<int>(p.button), pad, 0, 0});
                return true;
            }
        return error = "unknown pad button " + quoted(arg), false;
    }
    // The value travels in the field that holds x for a mouse point, and apply() reads it from
    // there.
    if (const int pad = padOf(head, "axis"); pad >= 0) {
        const auto eq = arg.find('=');
        const std::string_view name = arg.substr(0, eq);
        double v = 0;
        if (eq == std::string_view::npos || !parseNumber(arg.substr(eq + 1), v))
            return error = "bad axis " + quoted(arg) + " (axisN:AXIS=V)", false;
        // Input would quietly clamp such a value; here the script's writer is told instead.
        if (v < -1 || v > 1) return error = "axis value out of -1..1 in " + quoted(token), false;
        for (const auto& a : kAxes)
            if (name == a.name) {
                line.held.push_back({Held::Kind::Axis, static_cast<int>(a.axis), pad, v, 0});
                return true;
            }
        return error = "unknown axis " + quoted(name), false;
    }
    if (head == "shot") {
        if (!safeShotName(arg)) return error = "bad shot name " + quoted(arg), false;
        line.events.push_back({ScriptEvent::Kind::Shot, std::string(arg), 0, 0});
        return true;
    }
    if (head == "text") {
        std::string typed;
        if (arg.empty() || !percentDecode(arg, typed))
            return error = "bad text " + quoted(arg) + " (text:TEXT, %XX escapes)", false;
        line.events.push_back({ScriptEvent::Kind::Text, std::move(typed), 0, 0});
        return true;
    }
    // Splits at the first 'x', so "window:640x480" gives 640 and 480.
    if (head == "window") {
        const auto x = arg.find('x');
        int w = 0, h = 0;
        if (x == std::string_view::npos || !parseInt(arg.substr(0, x), w) || !parseInt(arg.substr(x + 1), h))
            return error = "bad window size " + quoted(arg) + " (window:WxH)", false;
        line.events.push_back({ScriptEvent::Kind::Window, "", w, h});
        return true;
    }
    error = "unknown token " + quoted(token);
    return false;
}

// Replaces the script held so far. Errors are added to the caller's list with line numbers from 1,
// and reading goes on after each so that one run reports them all. With any new error no lines are
// kept and the result is false.
bool InputScript::parse(std::string_view text, std::vector<ScriptError>& errors) {
    lines_.clear();
    named_.clear();
    pads_[0] = pads_[1] = false;
    const std::size_t before = errors.size();
    int number = 0;
    // The position moves past the text's size after the last line, which ends the loop even when
    // that line has no line break.
    for (std::size_t pos = 0; pos <= text.size();) {
        ++number;
        const auto nl = text.find('\n', pos);
        std::string_view raw =
            text.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? text.size() + 1 : nl + 1;
        // A comment may start anywhere, even inside a token. Trimming then also removes the '\r'
        // of Windows line ends.
        if (const auto hash = raw.find('#'); hash != std::string_view::npos) raw = raw.substr(0, hash);
        raw = trim(raw);
        if (raw.empty()) continue;

        std::vector<std::string_view> tokens;
        for (std::size_t i = 0; i < raw.size();) {
            while (i < raw.size() && (raw[i] == ' ' || raw[i] == '\t')) ++i;
            std::size_t j = i;
            while (j < raw.size() && raw[j] != ' ' && raw[j] != '\t') ++j;
            if (j > i) tokens.push_back(raw.substr(i, j - i));
            i = j;
        }

        Line line;
        // The trimmed line isn't empty, so there is a first token.
        const std::string_view range = tokens.front();
        const auto dash = range.find('-');
        bool ok = false;
        // "30" means frame 30 alone; "10-20" includes both ends.
        if (dash == std::string_view::npos) {
            ok = parseUint(range, line.from);
            line.to = line.from;
        } else {
            ok = parseUint(range.substr(0, dash), line.from) && parseUint(range.substr(dash + 1), line.to);
        }
        if (!ok || line.to < line.from) {
            errors.push_back({number, "bad frame range " + quoted(range) + " (FROM or FROM-TO)"});
            continue;
        }
        bool lineOk = true;
        for (std::size_t t = 1; t < tokens.size(); ++t) {
            std::string error;
            // Carries on after a bad token so that the others on the line are checked too.
            if (!parseToken(tokens[t], line, error)) {
                errors.push_back({number, error});
                lineOk = false;
            }
        }
        if (lineOk) lines_.push_back(std::move(line));
    }
    // Compared with the count at the start, since the caller's list may already hold errors from
    // elsewhere.
    if (errors.size() != before) {
        lines_.clear();
        return false;
    }

    for (const Line& l : lines_)
        for (const Held& h : l.held) {
            if (h.kind == Held::Kind::PadButton || h.kind == Held::Kind::Axis) pads_[h.pad] = true;
            // The mouse point has no released state to send, so apply() deals with it apart from
            // the named controls.
            if (h.kind == Held::Kind::Mouse) continue;
            const bool known = std::any_of(named_.begin(), named_.end(), [&](const Held& n) {
                return n.kind == h.kind && n.code == h.code && n.pad == h.pad;
            });
            // Each control is listed once, whatever its value: an axis at 0.5 on one line and -1
            // on another is one entry, and apply() looks up the value for the frame.
            if (!known) named_.push_back(h);
        }
    return true;
}

bool InputScript::load(const std::string& path, std::vector<ScriptError>& errors) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        errors.push_back({0, "cannot read " + quoted(path)});
        lines_.clear();
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return parse(text.str(), errors);
}

void InputScript::apply(std::uint64_t frame, Input& in) const {
    // Connects the pads the script uses, if they aren't yet, before sending them anything.
    for (int p = 0; p < padCount; ++p)
        if (pads_[p] && !in.padConnected(p)) in.padConnected(p, true);

    // Finds the first line that covers the frame and holds this control, so where two lines set
    // one axis, the earlier line wins. A key held over 10-20 and 21-30 has no release between
    // them.
    auto holds = [&](const Held& n) {
        for (const Line& l : lines_) {
            if (frame < l.from || frame > l.to) continue;
            for (const Held& h : l.held)
                if (h.kind == n.kind && h.code == n.code && h.pad == n.pad) return &h;
        }
        // The cast gives both returns the same type, which the lambda needs to deduce its own.
        return static_cast<const Held*>(nullptr);
    };
    for (const Held& n : named_) {
        const Held* h = holds(n);
        switch (n.kind) {
        case Held::Kind::Key:
            in.keyEvent(static_cast<Key>(n.code), h != nullptr);
            break;
        case Held::Kind::Button:
            in.mouseButtonEvent(static_cast<MouseButton>(n.code), h != nullptr);
            break;
        case Held::Kind::PadButton:
            in.padButtonEvent(n.pad, static_cast<PadButton>(n.code), h != nullptr);
            break;
        case Held::Kind::Axis:
            // An axis no line holds in this frame goes back to 0.
            in.padAxisEvent(n.pad, static_cast<PadAxis>(n.code), h ? h->x : 0);
            break;
        case Held::Kind::Mouse:
            break;
        }
    }
    // The last line holding a mouse point in this frame places it; otherwise it stays.
    const Held* point = nullptr;
    for (const Line& l : lines_) {
        if (frame < l.from || frame > l.to) continue;
        for (const Held& h : l.held)
            if (h.kind == Held::Kind::Mouse) point = &h;
    }
    if (point) {
        // Window coordinates are the logical ones times the screen scale, taken as at least 1 and
        // rounded: 10.5 at scale 3 is 31.5, which becomes 32.
        const int scale = std::max(1, engine().screenScale);
        in.mouseMoved(point->x, point->y, static_cast<int>(std::lround(point->x * scale)),
                      static_cast<int>(std::lround(point->y * scale)));
    }
}

// Events fire only at the first frame of their range, so "10-20 shot" gives one shot, at 10. They
// keep the script's order, by line and then by token.
std::vector<ScriptEvent> InputScript::events(std::uint64_t frame) const {
    std::vector<ScriptEvent> out;
    for (const Line& l : lines_)
        if (l.from == frame) out.insert(out.end(), l.events.begin(), l.events.end());
    return out;
}

// The highest end of any range, wherever its line stands. A script without lines gives 0, as does
// one that covers only frame 0.
std::uint64_t InputScript::lastFrame() const {
    std::uint64_t last = 0;
    for (const Line& l : lines_) last = std::max(last, l.to);
    return last;
}

} // namespace engine
