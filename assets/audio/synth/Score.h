#pragma once
// Music written as text in a small tracker format, rendered by the synthesiser into a seamless loop.
//
//     tempo 96                 # beats per minute
//     beats 4                  # beats per bar
//     steps 4                  # steps per beat: a step is the shortest note
//
//     voice lead  square   duty=0.25 vol=0.3 a=0.01 d=0.3 s=0.6 r=0.12 vib=0.2 vibrate=5 vibdelay=0.2
//     voice bass  triangle vol=0.5 r=0.03 gate=0.9
//     voice harm  like lead vol=0.15          # a copy of lead with some values changed
//     voice keys  pad      vol=0.2 a=0.5 r=1.0
//     voice drums kit      vol=0.4
//
//     pattern A
//     lead  | D5 - - - F5 - E5 - | D5 - - - . . . . |
//     bass  | D2 - - - - - - - | A1 - - - - - - - |
//     keys  | D3+F3+A3 - - - - - - - | C3+E3+A3 - - - - - - - |
//     drums | k . h . s . h . | k . h k s . h h |
//
//     song A A B A+5          # the loop: patterns in order, +N / -N transposes the pitched voices
//
// A cell is a note ("C4", "F#3", "Bb2"), a chord of notes joined by '+', '-' (the note goes on), or '.'
// (silence). In a kit voice the cells are drum hits: k kick, s snare, h closed hat, o open hat, c crash,
// t low tom, u high tom, r rim click, joined by '+' ("k+h"). A trailing '!' accents a cell, a trailing
// '\'' plays it softly. Bars are marked with '|' and must hold beats x steps cells; a voice's lines in one
// pattern follow on from each other. A voice that a pattern does not mention is silent in it.
//
// Voice settings: duty, dutyto (pulse width at the note's end), vol, a d s r (envelope, seconds and the
// sustain level), gate (the part of the written length that is held: below 1 for detached notes),
// vib vibrate vibdelay (vibrato depth in semitones, rate, delay), slide (seconds to glide in from the
// previous note), cutoff q (low-pass), detune (the pad's spread in cents), echo feedback damp (an echo
// of the voice, its delay in steps), arp arptime (a chip arpeggio of semitone offsets "0,4,7" cycled
// every arptime seconds), roll (a chord in this voice is played as a chip arpeggio, one note every roll
// seconds).
//
// A '#' that begins a word starts a comment.
//
// The loop is exact: notes that ring past the end are folded onto the start, and echoes run around the
// loop, so the last sample flows into the first.
#include <string>
#include <string_view>

#include "Registry.h"

namespace synth {

// Renders `text`; on a mistake in it, returns false with "line N: what" in `error`.
bool renderScore(std::string_view text, art::Wave& out, std::string& error);

// Renders a track for the registry: a mistake in its score stops the generator with the track's name.
art::Wave renderTrack(const std::string& name, std::string_view text);

} // namespace synth
