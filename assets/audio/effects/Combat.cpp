// Combat sounds: hits, swings, blocks, deaths and bows. Hits and swings are noise with a falling
// pitch; heavier blows add a low thump that drops away.
#include "../synth/Synth.h"

using namespace synth;
using art::addSound;

namespace {

constexpr double WHITE = EFFECT_RATE; // noise that takes a new value every sample

// A swing through the air: band-passed noise whose centre falls as the blade passes.
Tone swish(double from, double to, double length) {
    return noise(WHITE)
        .bandpass(from, 1.8)
        .sweepFilter(to, length)
        .env(length * 0.25, length * 0.6, 0, 0.03)
        .len(length);
}

void combat() {
    // Every accepted hit; restarts on each one, so it is over quickly.
    addSound("SOUNDHIT", [] {
        Mix m(0.18);
        m.add(noise(9000).to(1200, 0.1).lowpass(5000).sweepFilter(800, 0.12).len(0.14).pluck(0.12).gain(0.9));
        m.add(sine(160).to(55, 0.1).len(0.16).pluck(0.14).gain(0.8));
        m.add(square(420).to(110, 0.05).duty(0.3).len(0.06).pluck(0.05).gain(0.25));
        return m.effect();
    });

    // The instant strike: a dry crack, higher and shorter than a hit.
    addSound("SOUNDCLICKHIT", [] {
        Mix m(0.12);
        m.add(noise(WHITE).highpass(2500).len(0.05).pluck(0.04).gain(0.9));
        m.add(square(1800).to(300, 0.04).duty(0.25).len(0.06).pluck(0.05).gain(0.35));
        m.add(noise(6000).to(900, 0.08).bandpass(3000).sweepFilter(700, 0.09).len(0.1).pluck(0.09).gain(0.6));
        return m.effect();
    });

    // Every melee hit line: a quick whoosh.
    addSound("SOUNDSLASH", [] {
        Mix m(0.2);
        m.add(swish(2600, 600, 0.17));
        m.add(noise(WHITE).highpass(5000).len(0.06).env(0.02, 0.04, 0, 0.02).gain(0.25));
        return m.effect();
    });

    // Spare swings for the same bank: one light, one long, one double.
    addSound("SOUNDSLASH1", [] {
        Mix m(0.15);
        m.add(swish(4200, 1200, 0.13));
        return m.effect();
    });
    addSound("SOUNDSLASH2", [] {
        Mix m(0.3);
        m.add(swish(1700, 380, 0.27));
        m.add(noise(3000).to(900, 0.2).lowpass(1500).len(0.22).env(0.06, 0.14, 0, 0.03).gain(0.3));
        return m.effect();
    });
    addSound("SOUNDSLASH3", [] {
        Mix m(0.26);
        m.add(swish(3000, 900, 0.11));
        m.add(swish(2300, 500, 0.14).at(0.1));
        return m.effect();
    });

    // A charged swing: a long whoosh with a buzzing edge.
    addSound("SOUNDCHARGEDSLASH", [] {
        Mix m(0.42);
        m.add(swish(3200, 300, 0.34));
        m.add(square(620).to(140, 0.3).duty(0.2).lowpass(1800).len(0.3).env(0.04, 0.22, 0, 0.05).gain(0.3));
        m.add(sine(90).to(45, 0.12, 0.2).at(0.18).len(0.2).pluck(0.2).gain(0.6));
        return m.effect();
    });

    // A charged hit: a boom under a crunch.
    addSound("SOUNDCHARGEDHIT", [] {
        Mix m(0.45);
        m.add(sine(120).to(35, 0.25).len(0.4).pluck(0.38));
        m.add(noise(5000).to(500, 0.25).lowpass(3000).sweepFilter(300, 0.3).len(0.32).pluck(0.3).gain(0.8));
        m.add(metal(240).to(90, 0.15).lowpass(1500).len(0.12).pluck(0.1).gain(0.25));
        return m.effect();
    });

    // The two-handed smash, a chest landing, a heavy creature landing: a deep thump.
    addSound("SOUNDSMASH", [] {
        Mix m(0.42);
        m.add(sine(95).to(38, 0.2).len(0.38).pluck(0.36));
        m.add(noise(3000).to(300, 0.2).lowpass(1800).sweepFilter(200, 0.25).len(0.3).pluck(0.26).gain(0.7));
        m.add(triangle(62).len(0.34).pluck(0.3).gain(0.5));
        return m.effect();
    });

    // A blocked attack: a struck metal plate, partials that do not fit a scale.
    addSound("SOUNDBLOCK", [] {
        Mix m(0.5);
        m.add(noise(WHITE).highpass(3000).len(0.03).pluck(0.03).gain(0.6));
        m.add(triangle(620).len(0.48).pluck(0.45).vibrato(0.08, 7).gain(0.7));
        m.add(square(1467).duty(0.5).lowpass(4000).len(0.36).pluck(0.34).gain(0.25));
        m.add(sine(2290).len(0.26).pluck(0.24).gain(0.35));
        m.add(sine(3105).len(0.16).pluck(0.14).gain(0.25));
        m.add(metal(880).highpass(1500).len(0.08).pluck(0.07).gain(0.2));
        return m.effect();
    });

    // Gore: a wet, wobbling splat and a few drips.
    addSound("SOUNDGIB", [] {
        Mix m(0.38);
        m.add(noise(2500).to(400, 0.25).lowpass(1500).sweepFilter(300, 0.3).len(0.3).pluck(0.3));
        m.add(sine(220).to(80, 0.15).vibrato(2.0, 25).len(0.2).pluck(0.2).gain(0.5));
        Dice dice(41);
        for (int i = 0; i < 5; ++i) {
            const double t = 0.07 + i * 0.055 + dice.range(0, 0.02);
            m.add(sine(dice.range(500, 900))
                      .to(dice.range(250, 400), 0.03)
                      .at(t)
                      .len(0.04)
                      .pluck(0.035)
                      .gain(0.25));
        }
        return m.effect();
    });

    // A fighter dies: a voice, a cry that sinks and breaks (a saw through the falling vowel of two
    // formants, with breath) and trails off; a closing gate is low: a grind, a thud and a metal slam.
    addSound("SOUNDDIE", [] {
        Mix m(0.6);
        const auto voice = [](double formant, double to) {
            return saw(330)
                .to(150, 0.45)
                .vibrato(0.9, 11, 0.08)
                .bandpass(formant, 2.5)
                .sweepFilter(to, 0.45)
                .len(0.5)
                .env(0.015, 0.15, 0.7, 0.08);
        };
        m.add(voice(950, 560));
        m.add(voice(2500, 1700).gain(0.5));
        m.add(noise(WHITE).bandpass(1600, 1.2).len(0.45).env(0.04, 0.25, 0.3, 0.08).gain(0.18));
        return m.effect();
    });

    // A bow shot: the string's twang and the arrow's whistle.
    addSound("SOUNDARROW", [] {
        Mix m(0.3);
        m.add(triangle(220).to(190, 0.25).vibrato(0.5, 30).len(0.28).pluck(0.26));
        m.add(square(440).to(380, 0.1).duty(0.125).len(0.12).pluck(0.12).gain(0.3));
        m.add(noise(WHITE)
                  .bandpass(3000, 2)
                  .sweepFilter(1500, 0.15)
                  .len(0.16)
                  .env(0.01, 0.12, 0, 0.03)
                  .gain(0.4));
        return m.effect();
    });

    // An arrow stops and sticks: a short thunk with a quiver.
    addSound("SOUNDARROWDIE", [] {
        Mix m(0.14);
        m.add(sine(260).to(90, 0.05).len(0.1).pluck(0.09));
        m.add(noise(WHITE).lowpass(2500).len(0.03).pluck(0.03).gain(0.5));
        m.add(triangle(150).vibrato(0.6, 40).len(0.12).pluck(0.1).gain(0.4));
        return m.effect();
    });

    // Armor and Parry: a blade drawn along its scabbard, ending in a catch.
    addSound("SOUNDSHEATH", [] {
        Mix m(0.36);
        m.add(noise(WHITE).bandpass(5000, 6).sweepFilter(2500, 0.28).len(0.28).env(0.02, 0.25, 0, 0.04));
        m.add(metal(3100).bandpass(6200, 3).len(0.26).env(0.02, 0.22, 0, 0.03).gain(0.3));
        m.add(noise(WHITE).bandpass(1800, 2).at(0.28).len(0.03).pluck(0.03).gain(0.6));
        m.add(sine(300).to(150, 0.03).at(0.28).len(0.05).pluck(0.05).gain(0.4));
        return m.effect();
    });

    // The blade drawn out: a rising scrape that rings.
    addSound("SOUNDUNSHEATH", [] {
        Mix m(0.5);
        m.add(noise(WHITE).bandpass(2000, 5).sweepFilter(6500, 0.25).len(0.25).env(0.05, 0.3, 0.2, 0.03));
        m.add(triangle(2637).at(0.22).len(0.28).pluck(0.28).gain(0.5));
        m.add(sine(3951).at(0.22).vibrato(0.1, 6).len(0.2).pluck(0.2).gain(0.3));
        return m.effect();
    });

    // Dodge, Regen and Phase: air rushing past, rising (a swing falls; this does the opposite).
    addSound("SOUNDDODGE", [] {
        Mix m(0.26);
        m.add(noise(WHITE).bandpass(700, 2.5).sweepFilter(3200, 0.15).len(0.2).env(0.06, 0.12, 0, 0.05));
        m.add(triangle(300).to(600, 0.15).len(0.18).env(0.05, 0.1, 0, 0.04).gain(0.15));
        return m.effect();
    });

    // An explosion puff; also the title logo landing.
    addSound("SOUNDEXPLODE", [] {
        Mix m(0.8);
        m.add(noise(4000).to(200, 0.6).lowpass(3000).sweepFilter(150, 0.7).len(0.7).pluck(0.6));
        m.add(sine(80).to(30, 0.4).len(0.55).pluck(0.5).gain(0.9));
        m.add(noise(WHITE).highpass(2000).len(0.12).pluck(0.1).gain(0.4));
        return m.effect();
    });
}

} // namespace

ART_FAMILY(combat);
