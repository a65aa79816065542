// The world and the hero's body: doors, crates, plates, blocks, dialogue, jumps, falls, footsteps.
// Heavy things are low noise with a thud.
#include <utility>

#include "../synth/Synth.h"

using namespace synth;
using art::addSound;

namespace {

constexpr double WHITE = EFFECT_RATE;

// A low blow that drops away: doors, crates, feet.
Tone thud(double from, double to, double length) {
    return sine(from).to(to, length * 0.5).len(length).pluck(length);
}

// One footstep: a soft scuff with a little grit, `hard` from 0 (walking) to 1 (running).
void footstep(Mix& m, double at, double pitch, double hard) {
    m.add(noise(3000)
              .lowpass(1500 + 700 * hard)
              .sweepFilter(400 + 100 * hard, 0.06)
              .at(at)
              .len(0.07)
              .pluck(0.06)
              .gain(0.6 + 0.1 * hard));
    m.add(thud(pitch, pitch * 0.6, 0.06).at(at).gain(0.6));
    m.add(noise(WHITE).highpass(4000).at(at).len(0.02).pluck(0.015).gain(0.15 + 0.15 * hard));
}

void world() {
    // A heavy door grinding open: a thud as it gives, the grind, a clunk as it stops.
    addSound("SOUNDGATEOPEN", [] {
        Mix m(0.8);
        m.add(thud(80, 40, 0.2));
        m.add(noise(900).lowpass(700).tremolo(0.5, 14).at(0.04).len(0.56).env(0.05, 0, 1, 0.12));
        m.add(noise(300).lowpass(400).tremolo(0.4, 9).at(0.04).len(0.56).env(0.05, 0, 1, 0.12).gain(0.6));
        m.add(
            square(55).to(62, 0.5).duty(0.5).lowpass(200).at(0.04).len(0.56).env(0.05, 0, 1, 0.12).gain(0.3));
        m.add(thud(70, 35, 0.15).at(0.62));
        m.add(noise(2000).lowpass(500).at(0.62).len(0.08).pluck(0.08).gain(0.5));
        return m.effect();
    });

    // A door slamming shut: a short scrape, then the slam and a rattle.
    addSound("SOUNDGATECLOSE", [] {
        Mix m(0.62);
        m.add(noise(1200).lowpass(900).tremolo(0.5, 16).len(0.2).env(0.03, 0, 1, 0.02).gain(0.5));
        m.add(thud(100, 32, 0.36).at(0.2));
        m.add(noise(2500).lowpass(1200).sweepFilter(200, 0.25).at(0.2).len(0.26).pluck(0.25).gain(0.8));
        m.add(metal(180).lowpass(800).at(0.2).len(0.16).pluck(0.15).gain(0.3));
        return m.effect();
    });

    // A crate breaking: splintering crackles over a hollow knock.
    addSound("SOUNDCRATE", [] {
        Mix m(0.4);
        m.add(triangle(110).to(55, 0.1).len(0.18).pluck(0.18));
        m.add(noise(1500).lowpass(1200).len(0.2).pluck(0.2).gain(0.5));
        Dice dice(3);
        for (double t : {0.0, 0.02, 0.05, 0.09, 0.14, 0.2}) {
            m.add(noise(5000)
                      .bandpass(dice.range(1400, 2400), 2)
                      .at(t)
                      .len(0.05)
                      .pluck(dice.range(0.03, 0.05))
                      .gain(0.6)
                      .seed(dice.next()));
        }
        m.add(square(700).to(300, 0.04).duty(0.1).len(0.04).pluck(0.04).gain(0.2));
        return m.effect();
    });

    // A pressure plate going down or up: a stone click with a second, lower one.
    addSound("SOUNDTRIGGERS", [] {
        Mix m(0.1);
        m.add(noise(WHITE).bandpass(2500, 3).len(0.02).pluck(0.015).gain(0.8));
        m.add(sine(400).to(180, 0.03).len(0.05).pluck(0.05).gain(0.7));
        m.add(noise(WHITE).bandpass(1200, 3).at(0.035).len(0.02).pluck(0.02).gain(0.5));
        return m.effect();
    });

    // A push block sliding: stone grinding on stone.
    addSound("SOUNDMOVEOBJECT", [] {
        Mix m(0.45);
        m.add(noise(2500).bandpass(900, 1.2).tremolo(0.6, 23).len(0.32).env(0.04, 0, 1, 0.12));
        m.add(noise(600).lowpass(400).tremolo(0.4, 11).len(0.32).env(0.04, 0, 1, 0.12).gain(0.6));
        m.add(square(45).duty(0.5).lowpass(150).len(0.32).env(0.04, 0, 1, 0.12).gain(0.2));
        return m.effect();
    });

    // A typed letter: a blip of 30 ms in the shortest clip allowed, so that it is free again by the
    // next letter but one (letters come thirty a second).
    addSound("SOUNDTALK", [] {
        Mix m(0.05);
        m.add(square(880).duty(0.5).len(0.028).env(0.001, 0.03, 0.2, 0.008).gain(0.6));
        m.add(square(1760).duty(0.25).len(0.02).pluck(0.02).gain(0.2));
        return m.effect();
    });

    // Hopping down a ledge: a quick upward square.
    addSound("SOUNDJUMP", [] {
        Mix m(0.18);
        m.add(square(260).to(620, 0.12).duty(0.25).len(0.15).env(0.002, 0.14, 0.1, 0.03).gain(0.7));
        m.add(triangle(130).to(310, 0.12).len(0.15).env(0.002, 0.14, 0.1, 0.03).gain(0.4));
        return m.effect();
    });

    // Falling into a pit: a long whistle down through rushing air.
    addSound("SOUNDFALLDOWN", [] {
        Mix m(0.75);
        m.add(square(900)
                  .to(120, 0.65)
                  .duty(0.5)
                  .dutyTo(0.125)
                  .vibrato(0.3, 10)
                  .len(0.62)
                  .env(0.01, 0, 1, 0.08)
                  .gain(0.45));
        m.add(
            noise(WHITE).bandpass(3000, 1.5).sweepFilter(300, 0.65).len(0.62).env(0.05, 0, 1, 0.1).gain(0.6));
        return m.effect();
    });

    // Walking: one cycle of two soft steps; the hero plays it again when it ends.
    addSound("SOUNDWALK", [] {
        Mix m(0.5);
        footstep(m, 0, 120, 0);
        footstep(m, 0.25, 105, 0);
        return m.effect();
    });

    // Running: two quick strikes of the heel on gravel, bright and crunching, with the swish of the
    // stride between them; a walk is soft, low scuffs.
    addSound("SOUNDRUN", [] {
        Mix m(0.34);
        Dice dice(17);
        for (const auto& [at, pitch] : {std::pair{0.0, 150.0}, std::pair{0.17, 135.0}}) {
            m.add(noise(WHITE)
                      .bandpass(2400, 1.2)
                      .sweepFilter(1200, 0.05)
                      .at(at)
                      .len(0.06)
                      .pluck(0.05)
                      .gain(0.8));
            for (int k = 0; k < 4; ++k)
                m.add(noise(9000)
                          .bandpass(dice.range(3000, 5500), 3)
                          .at(at + 0.008 + k * 0.013)
                          .len(0.02)
                          .pluck(0.016)
                          .gain(0.45)
                          .seed(dice.next()));
            m.add(thud(pitch, pitch * 0.7, 0.04).at(at).gain(0.1));
        }
        m.add(noise(WHITE)
                  .bandpass(1500, 1.5)
                  .sweepFilter(3200, 0.12)
                  .at(0.05)
                  .len(0.12)
                  .env(0.04, 0.08, 0, 0.02)
                  .gain(0.3));
        return m.effect();
    });
}

} // namespace

ART_FAMILY(world);
