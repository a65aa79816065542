/*
 * Turns tracker text into one seamless loop of samples. parse fills a Score whose voices, patterns
 * and song entries refer to each other by index, and stops at the first mistake. render then walks
 * the song once per voice, holding back each pitched note until its end is known, and adds tones
 * to a shared master or, for a voice with an echo, to a bus of its own. Tails are folded onto the
 * start before echoes run round the loop, and loudness is set last. render indexes without checks,
 * so it may only be given a Score that parse has accepted.
 */
#include "Score.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>
#include <vector>

#include "Synth.h"

namespace synth {

namespace {

// The defaults stand for any key a voice line leaves out. Zero switches off vib, slide, cutoff,
// echoSteps and roll, while dutyTo needs a negative value for that, as zero is a width.
struct Voice {
    std::string name;
    Shape shape = Shape::Square;
    bool kit = false;
    double duty = 0.5, dutyTo = -1, vol = 0.3;
    double a = 0.005, d = 0, s = 1, r = 0.05, gate = 1;
    double vib = 0, vibRate = 5.5, vibDelay = 0.15, slide = 0;
    double cutoff = 0, q = 0.707, detune = 12;
    // The echo delay is kept in steps, so it follows the tempo; render turns it into samples.
    double echoSteps = 0, feedback = 0.35, damp = 0.3;
    std::vector<double> arp;
    double arpTime = 0.03;
    double roll = 0; // seconds per note when a chord is played as a chip arpeggio
};

// Hold lets the sounding note run on, Rest ends it, and Play ends it and starts the notes listed
// here.
struct Cell {
    enum Kind { Hold, Rest, Play } kind = Rest;
    std::vector<int> notes; // MIDI numbers, or drum letters in a kit voice
    double velocity = 1;
};

struct Pattern {
    std::string name;
    // Voices are only ever appended to the score, so an index used as a key here stays valid.
    std::map<std::size_t, std::vector<Cell>> lines; // by voice index
    int line = 0;
    // The longest line sets the length. Once parse has succeeded all lines of a pattern are
    // equally long, so this is the length of each.
    std::size_t length() const {
        std::size_t n = 0;
        for (const auto& [v, cells] : lines) n = std::max(n, cells.size());
        return n;
    }
};

// Holds an index into Score::patterns and a shift in semitones, so one pattern can be played at
// several pitches without a copy.
struct Entry {
    std::size_t pattern;
    int transpose;
};

struct Score {
    double tempo = 120;
    int beats = 4, steps = 4;
    std::vector<Voice> voices;
    std::vector<Pattern> patterns;
    std::vector<Entry> song;
};

std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The whole text must be a finite number: "1.5x" fails because strtod stops at the x, and "inf"
// fails the last test. out is overwritten even on failure.
bool number(const std::string& text, double& out) {
    char* end = nullptr;
    out = std::strtod(text.c_str(), &end);
    return !text.empty() && end && *end == 0 && std::isfinite(out);
}

const std::map<std::string, Shape>& shapes() {
    static const std::map<std::string, Shape> m = {
        {"square", Shape::Square}, {"triangle", Shape::Triangle}, {"saw", Shape::Saw}, {"sine", Shape::Sine},
        {"noise", Shape::Noise},   {"metal", Shape::Metal},       {"pad", Shape::Pad}};
    return m;
}

// Each letter here needs a case in drum; one without it would parse and then play nothing.
constexpr std::string_view DRUMS = "ksohctuxrbd";

bool setVoice(Voice& v, const std::string& key, const std::string& value, std::string& why) {
    if (key == "arp") {
        // Clearing first makes the list replace one copied through 'like' instead of extending it.
        // A bare "arp=" leaves it empty and so turns the arpeggio off.
        v.arp.clear();
        std::istringstream in(value);
        for (std::string part; std::getline(in, part, ',');) {
            double x;
            if (!number(part, x)) return why = "bad arpeggio '" + value + "'", false;
            v.arp.push_back(x);
        }
        return true;
    }
    double x;
    if (!number(value, x)) return why = "bad number '" + value + "' for " + key, false;
    // Maps each key to a pointer to the member it sets, so a new plain number setting needs one
    // entry here, plus a range test below if it has a limit.
    static const std::map<std::string, double Voice::*> fields = {{"duty", &Voice::duty},
                                                                  {"dutyto", &Voice::dutyTo},
                                                                  {"vol", &Voice::vol},
                                                                  {"a", &Voice::a},
                                                                  {"d", &Voice::d},
                                                                  {"s", &Voice::s},
                                                                  {"r", &Voice::r},
                                                                  {"gate", &Voice::gate},
                                                                  {"vib", &Voice::vib},
                                                                  {"vibrate", &Voice::vibRate},
                                                                  {"vibdelay", &Voice::vibDelay},
                                                                  {"slide", &Voice::slide},
                                                                  {"cutoff", &Voice::cutoff},
                                                                  {"q", &Voice::q},
                                                                  {"detune", &Voice::detune},
                                                                  {"echo", &Voice::echoSteps},
                                                                  {"feedback", &Voice::feedback},
                                                                  {"damp", &Voice::damp},
                                                                  {"arptime", &Voice::arpTime},
                                                                  {"roll", &Voice::roll}};
    const auto it = fields.find(key);
    if (it == fields.end()) return why = "unknown voice setting '" + key + "'", false;
    // A negative dutyto is allowed because it means no sweep, so "dutyto=-1" cancels one copied
    // from another voice.
    if (x < 0 && key != "dutyto") return why = key + " cannot be negative", false;
    // Feedback has to stay below 1 for repeats to die away. A gate above 1 would make a note last
    // beyond its written length.
    if ((key == "feedback" && x >= 0.95) || (key == "gate" && x > 1) || (key == "s" && x > 1))
        return why = key + " is out of range", false;
    v.*(it->second) = x;
    return true;
}

// Strips the accent first, so it applies to the whole cell: "k+h!" in a kit gives the two hits k
// and h, both at velocity 1.3.
bool parseCell(std::string token, bool kit, Cell& cell, std::string& why) {
    cell = Cell{};
    // The size test keeps a lone mark as the token, which is then rejected as a note or drum
    // instead of becoming an empty cell.
    if (token.size() > 1 && token.back() == '!')
        cell.velocity = 1.3, token.pop_back();
    else if (token.size() > 1 && token.back() == '\'')
        cell.velocity = 0.6, token.pop_back();
    if (token == "-") return cell.kind = Cell::Hold, true;
    if (token == ".") return cell.kind = Cell::Rest, true;
    cell.kind = Cell::Play;
    std::istringstream in(token);
    for (std::string part; std::getline(in, part, '+');) {
        if (kit) {
            if (part.size() != 1 || DRUMS.find(part[0]) == std::string_view::npos)
                return why = "unknown drum '" + part + "'", false;
            // A drum is stored as its character code in the list that otherwise holds MIDI
            // numbers; the voice's kit flag tells render which it is.
            cell.notes.push_back(part[0]);
        } else {
            const int n = noteNumber(part);
            if (n < 0) return why = "'" + part + "' is not a note", false;
            cell.notes.push_back(n);
        }
    }
    if (cell.notes.empty()) return why = "empty cell '" + token + "'", false;
    return true;
}

// Works in one pass, so order matters in the text: a voice must come before 'like' or notes that
// use it, and a pattern before the song that plays it. On failure the score is left partly filled.
bool parse(std::string_view text, Score& score, std::string& error) {
    std::istringstream in{std::string(text)};
    std::string raw;
    int lineNo = 0;
    // Points into score.patterns, whose storage can move when it grows, so it is set again right
    // after each push_back.
    Pattern* current = nullptr;
    auto fail = [&](const std::string& why) {
        error = "line " + std::to_string(lineNo) + ": " + why;
        return false;
    };
    auto voiceIndex = [&](const std::string& name) -> long {
        for (std::size_t i = 0; i < score.voices.size(); ++i)
            if (score.voices[i].name == name) return long(i);
        return -1;
    };
    while (std::getline(in, raw)) {
        ++lineNo;
        // A comment starts with a '#' that begins a word ("C#4" is a note).
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] == '#' && (i == 0 || raw[i - 1] == ' ' || raw[i - 1] == '\t')) {
                raw.resize(i);
                break;
            }
        }
        // Padding each bar line with spaces lets "|D5 -|" split into the same words as "| D5 - |".
        std::string spaced;
        for (char c : raw) {
            if (c == '|')
                spaced += " | ";
            else
                spaced += c;
        }
        const auto w = words(spaced);
        if (w.empty()) continue;
        const std::string& head = w[0];
        double x;
        if (head == "tempo" || head == "beats" || head == "steps") {
            if (w.size() != 2 || !number(w[1], x) || x <= 0)
                return fail("'" + head + "' needs one positive number");
            if (head == "tempo" && (x < 10 || x > 600))
                return fail("a tempo runs from 10 to 600 beats a minute");
            // The limit of 64 keeps the int conversions and the product of beats and steps small:
            // at most 4096 cells to a bar.
            if (head != "tempo" && (x != std::floor(x) || x > 64))
                return fail("'" + head + "' needs a whole number");
            // These values belong to the whole score: render uses the last ones set, while a bar
            // is checked against those in force at its line.
            if (head == "tempo")
                score.tempo = x;
            else if (head == "beats")
                score.beats = int(x);
            else
                score.steps = int(x);
        } else if (head == "voice") {
            if (w.size() < 3) return fail("a voice needs a name and a shape");
            if (voiceIndex(w[1]) >= 0) return fail("voice '" + w[1] + "' is defined twice");
            Voice v;
            std::size_t next = 3;
            if (w[2] == "like") {
                if (w.size() < 4 || voiceIndex(w[3]) < 0) return fail("'like' needs a voice defined above");
                // Copies every setting, including kit and the arpeggio. The name is replaced below
                // and the key=value words then override single values, so the copy has to come
                // first.
                v = score.voices[std::size_t(voiceIndex(w[3]))];
                next = 4;
            } else if (w[2] == "kit") {
                v.kit = true;
            } else if (const auto it = shapes().find(w[2]); it != shapes().end()) {
                v.shape = it->second;
            } else {
                return fail("unknown shape '" + w[2] + "'");
            }
            v.name = w[1];
            for (std::size_t i = next; i < w.size(); ++i) {
                const auto eq = w[i].find('=');
                if (eq == std::string::npos) return fail("expected key=value, found '" + w[i] + "'");
                std::string why;
                if (!setVoice(v, w[i].substr(0, eq), w[i].substr(eq + 1), why)) return fail(why);
            }
            // Added only after all its settings were accepted. Its position becomes the index that
            // pattern lines use.
            score.voices.push_back(v);
        } else if (head == "pattern") {
            if (w.size() != 2) return fail("a pattern needs one name");
            for (const auto& p : score.patterns)
                if (p.name == w[1]) return fail("pattern '" + w[1] + "' is defined twice");
            score.patterns.push_back({w[1], {}, lineNo});
            current = &score.patterns.back();
        } else if (head == "song") {
            // A song line ends the current pattern, so notes after it need a new pattern line.
            // Further song lines append to the same song.
            current = nullptr;
            for (std::size_t i = 1; i < w.size(); ++i) {
                std::string name = w[i];
                int transpose = 0;
                // Splits at the first sign: "A+5" becomes pattern "A" and +5 semitones. A pattern
                // name used in a song therefore cannot contain '+' or '-'.
                if (const auto sign = name.find_first_of("+-"); sign != std::string::npos) {
                    if (!number(name.substr(sign), x) || x != std::floor(x))
                        return fail("bad transposition in '" + w[i] + "'");
                    transpose = int(x);
                    name.resize(sign);
                }
                // The size of the list is no valid index, so it serves as the mark for not found.
                std::size_t found = score.patterns.size();
                for (std::size_t p = 0; p < score.patterns.size(); ++p)
                    if (score.patterns[p].name == name) found = p;
                if (found == score.patterns.size()) return fail("no pattern '" + name + "'");
                score.song.push_back({found, transpose});
            }
        } else if (const long v = voiceIndex(head); v >= 0) {
            if (!current) return fail("notes for '" + head + "' outside a pattern");
            const Voice& voice = score.voices[std::size_t(v)];
            // The first mention creates the line and later ones append to it, which lets a long
            // part be split over several text lines.
            auto& cells = current->lines[std::size_t(v)];
            const std::size_t perBar = std::size_t(score.beats * score.steps);
            std::size_t inBar = 0;
            // Turns true at the first '|', which opens a bar without closing one, so there is no
            // count to check yet.
            bool open = false;
            for (std::size_t i = 1; i < w.size(); ++i) {
                if (w[i] == "|") {
                    // Each later '|' closes a bar. With beats 4 and steps 4 it must hold 16 cells;
                    // "| |" is refused too, since 0 is not 16.
                    if (open && inBar != perBar)
                        return fail("a bar of '" + head + "' holds " + std::to_string(inBar) +
                                    " cells, not " + std::to_string(perBar));
                    open = true;
                    inBar = 0;
                    continue;
                }
                if (!open) return fail("a line of notes starts with '|'");
                Cell cell;
                std::string why;
                if (!parseCell(w[i], voice.kit, cell, why)) return fail(why);
                cells.push_back(cell);
                ++inBar;
            }
            // Cells counted since the last '|' mean that the bar was left open, so its length was
            // never checked.
            if (inBar != 0) return fail("the last bar of '" + head + "' is not closed with '|'");
        } else {
            return fail("unknown word '" + head + "'");
        }
    }
    // These checks concern the score as a whole, so their messages carry no line number. A song
    // with no empty pattern gives render at least one step.
    if (score.song.empty()) return error = "no song line", false;
    for (const auto& p : score.patterns) {
        const std::size_t n = p.length();
        if (n == 0) return error = "pattern '" + p.name + "' is empty", false;
        // render reads every line of a pattern up to length(), so a shorter line would be read
        // past its end.
        for (const auto& [v, cells] : p.lines)
            if (cells.size() != n)
                return error = "in pattern '" + p.name + "', '" + score.voices[v].name + "' has " +
                               std::to_string(cells.size()) + " cells, not " + std::to_string(n),
                       false;
    }
    return true;
}

// One drum hit of the kit, at `when` seconds.
void drum(char kind, double when, double gain, std::uint32_t seed, std::vector<float>& bus, int rate) {
    // Scales each layer by the same gain, so the balance within a drum stays fixed: a layer at
    // 0.35 in a hit at 0.5 ends at 0.175.
    auto put = [&](Tone t) { render(t.at(when).gain(t.level * gain).seed(seed), bus, rate); };
    switch (kind) {
    case 'k': // kick: a falling sine with a click on top
        put(sine(150).to(45, 0.09).len(0.3).pluck(0.28));
        put(noise(rate).lowpass(2500).len(0.02).pluck(0.012).gain(0.35));
        break;
    case 's': // snare: a hissing burst over a short body
        put(noise(rate).highpass(1100).len(0.2).pluck(0.16).gain(0.6));
        put(triangle(200).to(150, 0.06).len(0.1).pluck(0.08).gain(0.5));
        break;
    // The hats differ mainly in length, 0.05 s here against 0.3 s for 'o'. Hits are simply added,
    // so a closed hat does not cut off an open one.
    case 'h':
        put(noise(rate).highpass(7000).len(0.05).pluck(0.035).gain(0.32));
        break;
    case 'o':
        put(noise(rate).highpass(6000).len(0.3).pluck(0.22).gain(0.28));
        break;
    // The longest hit at 1.6 s; it has to fit in the 2 s that render adds after the loop.
    case 'c':
        put(noise(rate).highpass(3500).len(1.6).pluck(1.3).gain(0.3));
        put(metal(640).highpass(2000).len(0.8).pluck(0.6).gain(0.06));
        break;
    case 't':
        put(triangle(125).to(80, 0.22).len(0.35).pluck(0.3).gain(0.8));
        break;
    case 'u':
        put(triangle(190).to(130, 0.18).len(0.3).pluck(0.24).gain(0.75));
        break;
    case 'x':
        // Uses a full envelope where the others are plucked: the 12 ms attack makes the noise
        // swell instead of strike.
        put(noise(rate).bandpass(5500, 1.2).len(0.07).env(0.012, 0.05, 0, 0.02).gain(0.35));
        break;
    case 'r':
        put(square(1650).len(0.02).pluck(0.014).gain(0.25));
        put(noise(rate).highpass(3000).len(0.015).pluck(0.01).gain(0.3));
        break;
    case 'b': // hand drums: a tight skin, high and low
        put(sine(330).to(270, 0.05).len(0.14).pluck(0.11).gain(0.7));
        put(noise(rate).bandpass(2200, 2).len(0.02).pluck(0.015).gain(0.2));
        break;
    case 'd':
        put(sine(190).to(140, 0.08).len(0.25).pluck(0.2).gain(0.8));
        put(noise(rate).bandpass(1200, 2).len(0.02).pluck(0.015).gain(0.2));
        break;
    default:
        break;
    }
}

// Sets what is common to all notes of the voice. render adds start, length, velocity and slide for
// each note.
Tone voiceTone(const Voice& v, double hz) {
    Tone t = tone(v.shape, hz);
    t.duty(v.duty).dutyTo(v.dutyTo).env(v.a, v.d, v.s, v.r).gain(v.vol).detune(v.detune);
    if (v.vib > 0) t.vibrato(v.vib, v.vibRate, v.vibDelay);
    if (v.cutoff > 0) t.lowpass(v.cutoff, v.q);
    if (!v.arp.empty()) t.arpSteps = v.arp, t.arpTime = v.arpTime;
    return t;
}

// The echo of a looped voice: the delay line runs around the loop until it settles, so the repeats of
// the last bars sound over the first.
void loopEcho(std::vector<float>& bus, std::size_t delay, double feedback, double damping) {
    const std::size_t n = bus.size();
    // A delay of zero, or one as long as the loop or longer, leaves the bus as it was.
    if (delay == 0 || delay >= n) return;
    // Each lap rebuilds the bus as dry sound plus echo. Without the copy, every lap would add its
    // echo on top of the last one's.
    const std::vector<float> dry = bus;
    // A one-pole low-pass in the echo path, so each repeat is duller than the one before. It is
    // not reset between laps, which keeps it continuous across the join.
    double low = 0;
    for (std::size_t lap = 0; lap < 3; ++lap) {
        for (std::size_t i = 0; i < n; ++i) {
            // Adding n before subtracting keeps the unsigned index from wrapping: with n 1000,
            // delay 300 and i 100 it reads sample 800, near the end of the loop.
            low += (1 - damping) * (bus[(i + n - delay) % n] - low);
            bus[i] = float(dry[i] + feedback * low);
        }
    }
}

void render(const Score& score, art::Wave& out) {
    const int rate = MUSIC_RATE;
    // At tempo 96 with 4 steps to the beat, a step lasts 60 / 96 / 4 = 0.15625 s.
    const double stepSec = 60.0 / score.tempo / score.steps;
    std::size_t totalSteps = 0;
    for (const auto& e : score.song) totalSteps += score.patterns[e.pattern].length();
    // Rounded once for the whole song. Notes are placed from their step number too, so no rounding
    // error builds up from step to step.
    const std::size_t loop = std::size_t(std::lround(double(totalSteps) * stepSec * rate));
    double tail = 0;
    // Room for the longest release after the last step. Echoes need none, as they run after the
    // fold.
    for (const auto& v : score.voices) tail = std::max(tail, v.r + v.slide);
    const std::size_t padded = loop + std::size_t((tail + 2.0) * rate);

    std::vector<float> master(padded, 0.0f);
    // A bus stays empty for a voice without an echo, and the mixing loop below skips it by that.
    std::vector<std::vector<float>> buses(score.voices.size());

    for (std::size_t vi = 0; vi < score.voices.size(); ++vi) {
        const Voice& v = score.voices[vi];
        std::vector<float>& bus = v.echoSteps > 0 ? (buses[vi] = std::vector<float>(padded, 0.0f)) : master;
        // The sounding note, carried across pattern boundaries.
        std::vector<int> notes;
        std::size_t noteStart = 0;
        // lastHz is zero until a note has been closed, so a voice's first note has nothing to
        // slide from.
        double noteVelocity = 1, lastHz = 0;
        // Renders the pending note once its end step is known, and does nothing if none is
        // sounding. Four steps of 0.15625 s at gate 0.9 hold for 0.5625 s, and the release follows
        // after that.
        auto close = [&](std::size_t end) {
            if (notes.empty()) return;
            const double start = double(noteStart) * stepSec;
            const double length = double(end - noteStart) * stepSec * v.gate;
            if (v.roll > 0 && notes.size() > 1) {
                // One tone cycling through the chord, as a chip plays chords on one channel.
                Tone t = voiceTone(v, midiHz(notes[0])).at(start).len(length);
                t.level *= noteVelocity;
                // Replaces the voice's own arpeggio by the chord's offsets from its first note:
                // D3+F3+A3 is 50, 53, 57 and gives 0, 3, 7.
                t.arpSteps.clear();
                for (int n : notes) t.arpSteps.push_back(n - notes[0]);
                t.arpTime = v.roll;
                render(t, bus, rate);
                lastHz = midiHz(notes[0]);
                notes.clear();
                return;
            }
            for (int n : notes) {
                const double hz = midiHz(n);
                Tone t = voiceTone(v, hz).at(start).len(length);
                t.level *= noteVelocity;
                // Only single notes slide, since a chord has no one earlier pitch for each of its
                // notes.
                if (v.slide > 0 && lastHz > 0 && notes.size() == 1) t.pitch(lastHz).to(hz, v.slide);
                render(t, bus, rate);
            }
            // A chord leaves its last listed note as the pitch the next slide starts from.
            lastHz = midiHz(notes.back());
            notes.clear();
        };
        // Counts through the whole song without a reset at pattern boundaries, because note times
        // are computed from it.
        std::size_t step = 0;
        for (const auto& e : score.song) {
            const Pattern& p = score.patterns[e.pattern];
            const auto line = p.lines.find(vi);
            for (std::size_t i = 0; i < p.length(); ++i, ++step) {
                if (line == p.lines.end()) {
                    // The first pass ends a note carried in from the previous pattern; the
                    // remaining calls find nothing to close.
                    close(step);
                    continue;
                }
                const Cell& c = line->second[i];
                // Leaves the pending note alone, so a pattern that opens with '-' prolongs the
                // note before it. After a rest it just stays silent.
                if (c.kind == Cell::Hold) continue;
                // Must come before notes is overwritten below, or the previous note would never be
                // rendered.
                close(step);
                if (c.kind == Cell::Rest) continue;
                if (v.kit) {
                    // Drums have fixed lengths, so they are rendered at once and notes stays
                    // empty: holds do not stretch them, and the transposition is not applied. The
                    // seed mixes step and letter so that repeated hits vary their noise.
                    for (int d : c.notes)
                        drum(char(d), double(step) * stepSec, v.vol * c.velocity,
                             std::uint32_t(step * 7919 + d), bus, rate);
                    continue;
                }
                notes = c.notes;
                for (int& n : notes) n += e.transpose;
                noteStart = step;
                noteVelocity = c.velocity;
            }
        }
        // Ends a note still held at the end of the song. Its release runs past the loop and is
        // folded back below.
        close(step);
    }

    // Fold what rings past the end onto the start, then close each echo around the loop.
    auto fold = [&](std::vector<float>& bus) {
        // The modulo matters when the tail is longer than the loop: with a loop of 1000, sample
        // 2300 lands on 300.
        for (std::size_t i = loop; i < bus.size(); ++i) bus[i % loop] += bus[i];
        bus.resize(loop);
    };
    fold(master);
    for (std::size_t vi = 0; vi < buses.size(); ++vi) {
        if (buses[vi].empty()) continue;
        const Voice& v = score.voices[vi];
        // The fold must come first, as loopEcho takes the size of the bus for the length of the
        // loop.
        fold(buses[vi]);
        loopEcho(buses[vi], std::size_t(std::lround(v.echoSteps * stepSec * rate)), v.feedback, v.damp);
        for (std::size_t i = 0; i < loop; ++i) master[i] += buses[vi][i];
    }

    // Music sits under the effects: every track at one loudness, its peaks limited well below theirs.
    loudnessTo(master, rate, MUSIC_LUFS, MUSIC_CEILING_DB, true);
    // The loop's first sample carries the tails of its last bar, so a track started from silence
    // would click. Begin instead at the quietest point of the last 30 ms, where the wave crosses
    // zero: the downbeat then comes a few milliseconds in, and the loop itself is unchanged.
    std::size_t begin = 0;
    double quietest = std::fabs(master[0]);
    // Stopping at loop - 1 samples back keeps i at 1 or more, so master[i - 1] exists even in a
    // very short loop.
    for (std::size_t i = loop - std::min(loop - 1, std::size_t(0.03 * rate)); i < loop; ++i) {
        // Adds half the jump from the previous sample to the level, so a low sample on a gentle
        // slope beats one on a steep crossing.
        const double q = std::fabs(master[i]) + 0.5 * std::fabs(master[i] - master[i - 1]);
        if (q < quietest) quietest = q, begin = i;
    }
    std::rotate(master.begin(), master.begin() + long(begin), master.end());
    out.rate = rate;
    out.samples = std::move(master);
}

} // namespace

// On failure only error is set; out keeps its old content, because rendering starts after the
// parse has succeeded.
bool renderScore(std::string_view text, art::Wave& out, std::string& error) {
    Score score;
    if (!parse(text, score, error)) return false;
    render(score, out);
    return true;
}

// A mistake in the score or a sample that is not finite ends the program with status 1, while an
// unusual length or a rough join only prints a warning.
art::Wave renderTrack(const std::string& name, std::string_view text) {
    art::Wave wave;
    std::string error;
    if (!renderScore(text, wave, error)) {
        std::fprintf(stderr, "score of %s, %s\n", name.c_str(), error.c_str());
        std::exit(1);
    }
    const double seconds = double(wave.samples.size()) / wave.rate;
    if (seconds < 40 || seconds > 90)
        std::fprintf(stderr, "score of %s: the loop lasts %.1f s; tracks should run 40 to 90 s\n",
                     name.c_str(), seconds);
    double steps = 0;
    for (std::size_t i = 0; i < wave.samples.size(); ++i) {
        if (!std::isfinite(wave.samples[i])) {
            std::fprintf(stderr, "score of %s rendered a sample that is not a number\n", name.c_str());
            std::exit(1);
        }
        if (i > 0) steps += std::fabs(wave.samples[i] - wave.samples[i - 1]);
    }
    // The jump from the last sample back to the first should look like any other step of the wave.
    const double seam = std::fabs(wave.samples.front() - wave.samples.back());
    // The limit is four times the average step between neighbours plus 0.02, which keeps quiet
    // tracks from tripping it: an average of 0.01 allows a jump of 0.06.
    if (seam > 4 * steps / double(wave.samples.size()) + 0.02)
        std::fprintf(stderr, "score of %s: the loop jumps by %.3f where it joins\n", name.c_str(), seam);
    return wave;
}

} // namespace synth
