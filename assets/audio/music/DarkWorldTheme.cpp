// The dark world: dark and slow, in C minor. A low organ pad, a heartbeat on the toms, a muffled
// melody that falls by half steps, a tolling bell; the middle phrase sinks to D flat, the last one
// to G flat, the farthest chord from home, before the dominant pulls it back.
#include "../synth/Score.h"

namespace {

constexpr const char* SCORE = R"(
tempo 56
beats 4
steps 2

voice lament square   duty=0.5 cutoff=1300 vol=0.22 a=0.15 s=1 r=0.6 vib=0.18 vibrate=4 vibdelay=0.6 echo=4 feedback=0.35 damp=0.6
voice organ  pad      vol=0.15 a=1.5 r=2.0 detune=18
voice bass   triangle vol=0.40 a=0.05 r=0.6
voice toll   triangle vol=0.40 a=0.003 d=2.5 s=0 r=0.5
voice drums  kit      vol=0.70

pattern descent
lament | . . . . G4 - - - | Ab4 - - - - - G4 - | F4 - - - Eb4 - - - | D4 - - - - - - - |
organ  | C3+Eb3+G3 - - - - - - - | C3+Eb3+Ab3 - - - - - - - | C3+F3+Ab3 - - - - - - - | B2+D3+G3 - - - - - - - |
bass   | C2 - - - - - - - | Ab1 - - - - - - - | F1 - - - - - - - | G1 - - - - - - - |
toll   | C4 . . . . . . . | . . . . . . . . | C4 . . . . . . . | . . . . . . . . |
drums  | t . t' . . . . . | t . t' . . . . . | t . t' . . . . . | t . t' . . . . . |

pattern shadow
lament | C5 - - - - - Eb5 - | Db5 - - - - - C5 - | Bb4 - - - - - F4 - | B4 - - - Ab4 - - - |
organ  | C3+Eb3+G3 - - - - - - - | Db3+F3+Ab3 - - - - - - - | Db3+F3+Bb3 - - - - - - - | B2+D3+G3 - - - - - - - |
bass   | C2 - - - - - - - | Db2 - - - - - - - | Bb1 - - - - - - - | G1 - - - - - - - |
toll   | C4 . . . . . . . | . . . . . . . . | Db4 . . . . . . . | . . . . . . . . |
drums  | t . t' . . . . . | t . t' . . . . . | t . t' . . . . . | t . t' . . . t' t' |

pattern abyss
lament | G5 - - - Gb5 - G5 - | Eb5 - - - - - - - | Db5 - - - C5 - Bb4 - | B4 - - - - - - - |
organ  | C3+Eb3+G3 - - - - - - - | C3+Eb3+Ab3 - - - - - - - | Db3+Gb3+Bb3 - - - - - - - | B2+D3+F3+G3 - - - - - - - |
bass   | C2 - - - - - - - | Ab1 - - - - - - - | Gb1 - - - - - - - | G1 - - - - - - - |
toll   | C4 . . . . . . . | . . . . . . . . | Gb3 . . . . . . . | G3 . . . . . . . |
drums  | t . t' . . . . . | t . t' . . . . . | t . t' . . . . . | t . t' . t . t' . |

song descent shadow abyss
)";

void darkWorldTheme() {
    art::addMusic("SONGFINALWORLD", [] { return synth::renderTrack("SONGFINALWORLD", SCORE); });
}

} // namespace

ART_FAMILY(darkWorldTheme);
