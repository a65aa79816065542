// Magic and power: bolts, bursts, the charge and the bosses' warnings. Magic is a sweep; power-ups
// are bright arpeggios.
#include "../synth/Synth.h"

using namespace synth;
using art::addSound;

namespace {

constexpr double WHITE = EFFECT_RATE;

void magic() {
    // A magic burst: a bolt ends, a spell lands, a soul changes hands. Up, sparkling, with a room.
    addSound("SOUNDMAGIC", [] {
        Mix m(0.55);
        m.add(
            square(300).to(1500, 0.2).duty(0.25).dutyTo(0.5).vibrato(0.5, 12).len(0.4).pluck(0.4).gain(0.5));
        m.add(triangle(600).to(2400, 0.25).len(0.4).pluck(0.38).gain(0.4));
        m.add(noise(WHITE)
                  .bandpass(1500, 2)
                  .sweepFilter(6000, 0.3)
                  .len(0.35)
                  .env(0.01, 0.3, 0, 0.05)
                  .gain(0.35));
        m.echo(0.09, 0.35);
        return m.effect();
    });

    // A dark projectile launched: a zap that falls, with a hard ring.
    addSound("SOUNDMAGICDIE", [] {
        Mix m(0.32);
        m.add(saw(900).to(90, 0.25).lowpass(2500, 3).sweepFilter(300, 0.25).tremolo(0.5, 40).len(0.28).pluck(
            0.3));
        m.add(square(450).to(45, 0.25).duty(0.1).len(0.26).pluck(0.26).gain(0.4));
        return m.effect();
    });

    // Every magic bolt made: a short zap upward, thinning as it rises.
    addSound("SOUNDPROC", [] {
        Mix m(0.2);
        m.add(square(350).to(1400, 0.08).duty(0.5).dutyTo(0.125).len(0.18).pluck(0.18).gain(0.7));
        m.add(noise(12000).bandpass(4000, 2).len(0.06).pluck(0.06).gain(0.3));
        return m.effect();
    });

    // A boss winds up: two dark saws a semitone apart, rising, with a throb that quickens.
    addSound("ATTACKWARN", [] {
        Mix m(0.75);
        for (double base : {110.0, 116.5}) {
            m.add(saw(base)
                      .to(base * 2, 0.6)
                      .lowpass(500, 2)
                      .sweepFilter(2600, 0.6)
                      .tremolo(0.45, 9)
                      .len(0.62)
                      .env(0.08, 0, 1, 0.1)
                      .gain(0.5));
        }
        m.add(square(55).to(110, 0.6).duty(0.5).lowpass(600).len(0.62).env(0.05, 0, 1, 0.1).gain(0.4));
        return m.effect();
    });

    // A charge building: a rising hum. A full charge takes a little over half a second, and the hum
    // starts again if the charge takes longer.
    addSound("SOUNDCHARGEUP", [] {
        Mix m(0.7);
        m.add(triangle(180).to(520, 0.62).vibrato(0.3, 9).len(0.62).env(0.05, 0, 1, 0.06));
        m.add(square(360)
                  .to(1040, 0.62)
                  .duty(0.2)
                  .lowpass(2000)
                  .vibrato(0.3, 9)
                  .len(0.62)
                  .env(0.05, 0, 1, 0.06)
                  .gain(0.25));
        return m.effect();
    });

    // The charge is complete: a quick major arpeggio and a high ping.
    addSound("SOUNDCHARGED", [] {
        Mix m(0.45);
        m.add(square(note("C6"))
                  .duty(0.25)
                  .arp({0, 4, 7, 12}, 0.035)
                  .len(0.16)
                  .env(0.001, 0, 1, 0.02)
                  .gain(0.5));
        m.add(triangle(note("C7")).at(0.14).len(0.3).pluck(0.28).gain(0.6));
        m.add(sine(note("G7")).at(0.14).len(0.2).pluck(0.18).gain(0.2));
        m.echo(0.07, 0.3);
        return m.effect();
    });

    // The spare charge sound: a trembling upward sweep.
    addSound("SOUNDCHARGE", [] {
        Mix m(0.4);
        m.add(square(220).to(880, 0.3).duty(0.5).tremolo(0.6, 20).len(0.33).env(0.02, 0, 1, 0.05).gain(0.7));
        m.add(
            noise(WHITE).bandpass(800, 2).sweepFilter(4000, 0.3).len(0.33).env(0.05, 0, 1, 0.05).gain(0.25));
        return m.effect();
    });

    // Loot rolled, or a buff: a round bloop, then a higher one.
    addSound("ITEMBLOOP", [] {
        Mix m(0.22);
        m.add(sine(330).to(990, 0.09).len(0.14).pluck(0.14).gain(0.9));
        m.add(triangle(660).to(1320, 0.06).at(0.07).len(0.12).pluck(0.12).gain(0.6));
        return m.effect();
    });
}

} // namespace

ART_FAMILY(magic);
