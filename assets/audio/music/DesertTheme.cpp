// The desert: modal and dry, in E Phrygian with a raised third (E F G# A B C D). Hand drums and a
// shaker, a plucked figure over a bass that leans on the half step F-E, a sliding reed-like melody,
// and no echo anywhere: the air is dry.
#include "../synth/Score.h"

namespace {

// A cell lasts 60 / 100 / 4 = 0.15 seconds, and 16 of them fill a bar. In the first three bars of
// caravan, oud and bass strike on cells 1, 4, 7, 9, 11 and 13 and the drums share the first five,
// so shifting a hit in one part alone breaks the 3+3+2 lilt. Where a bar on F touches G, it is a
// plain G, not the G# of the bars on E. The drone is struck once in caravan and once in call, then
// held by dashes across the bar lines; a dot there would cut it short.
constexpr const char* SCORE = R"(
tempo 100
beats 4
steps 4

voice reed  square   duty=0.125 vol=0.32 a=0.004 d=0.3 s=0.4 r=0.04 slide=0.025 vib=0.22 vibrate=6.5 vibdelay=0.12 gate=0.92
voice oud   square   duty=0.25 vol=0.22 a=0.002 d=0.13 s=0 r=0.02
voice bass  triangle vol=0.42 r=0.02 gate=0.6
voice drone pad      vol=0.07 a=1.0 r=1.0 detune=6 cutoff=900
voice drums kit      vol=0.46

pattern caravan
oud   | E4 . . G#4 . . B4 . E4 . F4 . E4 . . . | E4 . . G#4 . . B4 . C5 . B4 . G#4 . . . | F4 . . A4 . . C5 . F4 . G4 . F4 . . . | E4 . . G#4 . . B4 . A4 . G#4 . F4 . E4 . |
bass  | E2 . . E2 . . B1 . E2 . F2 . E2 . . . | E2 . . E2 . . B1 . E2 . F2 . E2 . . . | F2 . . F2 . . C2 . F2 . G2 . F2 . . . | E2 . . E2 . . B1 . E2 . F2 . E2 . . . |
drone | E3+B3 - - - - - - - - - - - - - - - | - - - - - - - - - - - - - - - - | - - - - - - - - - - - - - - - - | - - - - - - - - - - - - - - - - |
drums | d . . b . . d . d . b . . . b . | d . . b . . d . d . b . . . b . | d . . b . . d . d . b . . . b . | d . . b . . d . d . b . b b b' b' |

pattern call
reed  | E5 - - - F5 - G#5 - A5 - - - G#5 - F5 - | E5 - - - - - - - . . B4 - C5 - B4 - | A4 - - - C5 - - - F5 - E5 - D5 - C5 - | B4 - - - C5 - B4 - A4 - G#4 - E4 - - - |
oud   | E4 . . . . . B4 . E4 . . . . . . . | E4 . . . . . B4 . E4 . . . . . . . | F4 . . . . . C5 . F4 . . . . . . . | E4 . . . . . B4 . E4 . . . . . . . |
bass  | E2 . . E2 . . B1 . E2 . F2 . E2 . . . | E2 . . E2 . . B1 . E2 . F2 . E2 . . . | F2 . . F2 . . C2 . F2 . G2 . F2 . . . | E2 . . E2 . . B1 . E2 . F2 . E2 . . . |
drone | E3+B3 - - - - - - - - - - - - - - - | - - - - - - - - - - - - - - - - | - - - - - - - - - - - - - - - - | - - - - - - - - - - - - - - - - |
drums | d . x b x . d x d x b x . . b x | d . x b x . d x d x b x . . b x | d . x b x . d x d x b x . . b x | d . x b x . d x d x b x b b b' b' |

pattern answer
reed  | A5 - - - G#5 - A5 - F5 - - - E5 - D5 - | E5 - F5 - E5 - D5 - C5 - - - D5 - - - | C5 - - - F5 - - - A5 - C6 - B5 - A5 - | G#5 - - - - - F5 - E5 - - - - - - - |
oud   | D4 . . F4 . . A4 . D4 . E4 . D4 . . . | D4 . . F4 . . A4 . D4 . E4 . D4 . . . | F4 . . A4 . . C5 . F4 . G4 . F4 . . . | E4 . . G#4 . . B4 . A4 . G#4 . F4 . E4 . |
bass  | D2 . . D2 . . A1 . D2 . E2 . D2 . . . | D2 . . D2 . . A1 . D2 . E2 . D2 . . . | F2 . . F2 . . C2 . F2 . G2 . F2 . . . | E2 . . E2 . . B1 . E2 . F2 . E2 . . . |
drone | D3+A3 - - - - - - - - - - - - - - - | - - - - - - - - - - - - - - - - | F3+C4 - - - - - - - - - - - - - - - | E3+B3 - - - - - - - - - - - - - - - |
drums | d . x b x . d x d x b x . . b x | d . x b x . d x d x b x . . b x | d . x b x . d x d x b x . . b x | d . x b x . d x d . b . d d d! . |

pattern dunes
oud   | E4 . B4 . E5 . B4 . F4 . C5 . F5 . C5 . | E4 . B4 . E5 . B4 . G#4 . B4 . E5 . G#5 . | F4 . C5 . F5 . C5 . A4 . C5 . F5 . A5 . | G#5 . F5 . E5 . D5 . C5 . B4 . A4 . G#4 . |
bass  | E2 . . . . . . . F2 . . . . . . . | E2 . . . . . . . E2 . . . . . . . | F2 . . . . . . . F2 . . . . . . . | E2 . . . . . . . E2 . . . B1 . . . |
drone | E3+B3 - - - - - - - - - - - - - - - | - - - - - - - - - - - - - - - - | F3+C4 - - - - - - - - - - - - - - - | E3+B3 - - - - - - - - - - - - - - - |
drums | d . . . b . . . d . . . b . x x | d . . . b . . . d . . . b . x x | d . . . b . . . d . . . b . x x | d . b . d . b . d d b b d d b' b' |

song caravan call answer dunes call answer
)";

// The song line names call and answer twice, so each is written once and changed for both passes.
// Six entries of 4 bars make 24 bars or 96 beats, 57.6 seconds at tempo 100. The closing answer
// ends on E, the root on which caravan opens.
void desertTheme() {
    // The track goes by the string, not by the function's name; both copies of it have to change
    // together.
    art::addMusic("SONGDESERTWORLD", [] { return synth::renderTrack("SONGDESERTWORLD", SCORE); });
}

} // namespace

// The only use of desertTheme in this file; removing it leaves the track defined but with nothing
// here to register it.
ART_FAMILY(desertTheme);
