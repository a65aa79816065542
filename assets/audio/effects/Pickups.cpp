// Pickups, rewards and cues: coins, keys, potions, level-ups, secrets, area titles. Bright square and
// triangle notes, written as little scores.
#include <vector>

#include "../synth/Synth.h"

using namespace synth;
using art::addSound;

namespace {

constexpr double WHITE = EFFECT_RATE;

struct Step {
    const char* pitch;
    double at, length;
};

void pickups() {
    // A coin: two square notes, the second ringing.
    addSound("SOUNDCOIN", [] {
        Mix m(0.36);
        m.add(square(note("B5")).duty(0.5).len(0.07).env(0.001, 0, 1, 0.005).gain(0.6));
        m.add(square(note("E6")).duty(0.5).at(0.07).len(0.28).pluck(0.28).gain(0.6));
        return m.effect();
    });

    // A black coin: the coin's shape gone wrong, a tritone, thin and beating.
    addSound("SOUNDBLACKCOIN", [] {
        Mix m(0.42);
        m.add(square(note("E5")).duty(0.125).len(0.08).env(0.001, 0, 1, 0.005).gain(0.5));
        m.add(square(note("Bb5")).duty(0.125).at(0.08).len(0.32).pluck(0.32).gain(0.5));
        m.add(square(note("Bb5") * 1.012).duty(0.125).at(0.08).len(0.32).pluck(0.3).gain(0.3));
        m.add(triangle(note("E4")).len(0.4).pluck(0.38).gain(0.5));
        return m.effect();
    });

    // A key taken: a run of high notes over the tings of a key ring.
    addSound("SOUNDKEY", [] {
        Mix m(0.5);
        const std::vector<Step> run = {{"E6", 0, 0.05},     {"G#6", 0.045, 0.05}, {"B6", 0.09, 0.05},
                                       {"E7", 0.135, 0.05}, {"B6", 0.18, 0.05},   {"E7", 0.225, 0.2}};
        for (const auto& s : run)
            m.add(square(note(s.pitch)).duty(0.25).at(s.at).len(s.length).pluck(s.length + 0.08).gain(0.45));
        for (double t : {0.0, 0.09, 0.18})
            m.add(metal(2637).highpass(3000).at(t).len(0.05).pluck(0.05).gain(0.2));
        m.echo(0.06, 0.25);
        return m.effect();
    });

    // A potion: two glass clinks and the liquid inside.
    addSound("SOUNDPOTION", [] {
        Mix m(0.4);
        for (auto [at, hz] : {std::pair{0.0, 2093.0}, std::pair{0.09, 1865.0}}) {
            m.add(sine(hz).at(at).len(0.25).pluck(0.25).gain(0.6));
            m.add(sine(hz * 2.76).at(at).len(0.12).pluck(0.12).gain(0.25));
            m.add(sine(hz * 5.4).at(at).len(0.06).pluck(0.06).gain(0.12));
        }
        m.add(sine(500).to(900, 0.06).at(0.18).len(0.08).pluck(0.08).gain(0.4));
        m.add(sine(700).to(1200, 0.05).at(0.25).len(0.07).pluck(0.07).gain(0.3));
        return m.effect();
    });

    // A level-up or a stat shrine: a rising fanfare that opens into a held chord.
    addSound("SOUNDLEVEL", [] {
        Mix m(0.8);
        const std::vector<Step> fanfare = {{"C5", 0, 0.07}, {"E5", 0.07, 0.07}, {"G5", 0.14, 0.07}};
        for (const auto& s : fanfare)
            m.add(square(note(s.pitch)).duty(0.5).at(s.at).len(s.length).env(0.002, 0, 1, 0.01).gain(0.45));
        for (const char* n : {"C6", "E6", "G6"})
            m.add(square(note(n))
                      .duty(0.25)
                      .at(0.21)
                      .len(0.45)
                      .env(0.003, 0.5, 0.3, 0.12)
                      .vibrato(0.12, 6, 0.15)
                      .gain(0.28));
        m.add(triangle(note("C5")).at(0.21).len(0.45).env(0.003, 0.5, 0.4, 0.12).gain(0.6));
        m.add(triangle(note("C7")).arp({0, 7, 12, 7}, 0.04).at(0.21).len(0.3).pluck(0.3).gain(0.2));
        return m.effect();
    });

    // Loot thrown out or an item equipped: something small clattering to a stop.
    addSound("ITEMDROP", [] {
        Mix m(0.45);
        Dice dice(7);
        const double bounces[] = {0, 0.14, 0.24, 0.31, 0.36};
        double g = 1;
        for (double t : bounces) {
            m.add(metal(dice.range(1300, 1700)).highpass(1500).at(t).len(0.04).pluck(0.04).gain(0.4 * g));
            m.add(noise(WHITE).bandpass(3500, 2).at(t).len(0.02).pluck(0.02).gain(0.5 * g));
            m.add(triangle(dice.range(280, 330)).at(t).len(0.05).pluck(0.05).gain(0.6 * g));
            g *= 0.72;
        }
        return m.effect();
    });

    // A healing tick: small and soft (it is played very quietly and often).
    addSound("SOUNDHEAL", [] {
        Mix m(0.12);
        m.add(sine(1319).to(1760, 0.05).len(0.1).pluck(0.1).gain(0.8));
        m.add(triangle(2637).len(0.05).pluck(0.05).gain(0.25));
        return m.effect();
    });

    // A secret revealed: a glassy major-seventh arpeggio in a room.
    addSound("SOUNLEVELCLEAR", [] {
        Mix m(0.8);
        const std::vector<Step> chime = {
            {"E5", 0, 0.5}, {"B5", 0.07, 0.5}, {"G#6", 0.14, 0.5}, {"D#7", 0.21, 0.45}};
        for (const auto& s : chime) {
            m.add(triangle(note(s.pitch)).at(s.at).len(s.length).pluck(s.length).gain(0.5));
            m.add(sine(note(s.pitch) * 2).at(s.at).len(s.length * 0.6).pluck(s.length * 0.6).gain(0.15));
        }
        m.echo(0.12, 0.3);
        return m.effect();
    });

    // A new area's title: a short, grave call.
    addSound("SOUNDLEVELCHANGE", [] {
        Mix m(0.8);
        const std::vector<Step> call = {
            {"D5", 0, 0.12}, {"A5", 0.12, 0.12}, {"G5", 0.24, 0.12}, {"D6", 0.36, 0.34}};
        for (const auto& s : call) {
            m.add(square(note(s.pitch))
                      .duty(0.25)
                      .lowpass(3000)
                      .at(s.at)
                      .len(s.length)
                      .env(0.005, 0.3, 0.5, 0.06)
                      .vibrato(0.15, 5.5, 0.1)
                      .gain(0.5));
            m.add(triangle(note(s.pitch) / 2).at(s.at).len(s.length).env(0.005, 0.2, 0.6, 0.06).gain(0.5));
        }
        m.add(pad(note("D4")).at(0.36).len(0.3).env(0.05, 0, 1, 0.1).gain(0.3));
        m.add(pad(note("A4")).at(0.36).len(0.3).env(0.05, 0, 1, 0.1).gain(0.3));
        return m.effect();
    });
}

} // namespace

ART_FAMILY(pickups);
