// The forest and snow fields: sparse and cold, in E minor. Glassy bells that echo a long way, a thin
// breathy melody, a slow pad, and little else: the space between the notes is the point.
#include "../synth/Score.h"

namespace {

// With steps 2 a bar has only 8 cells, each 60 / 80 / 2 = 0.375 seconds, so a bar copied from a
// theme with steps 4 would not fit. One pattern is itself called song: in the last line the first
// song is the keyword and the second is that pattern. thaw ends on a B chord with D#, which pulls
// back to the E minor of still.
constexpr const char* SCORE = R"(
tempo 80
beats 4
steps 2

voice bell  triangle vol=0.24 a=0.002 d=1.3 s=0 r=0.3 echo=3 feedback=0.45 damp=0.55
voice flute square   duty=0.5 vol=0.17 cutoff=1700 a=0.09 s=1 r=0.45 vib=0.1 vibrate=4.5 vibdelay=0.4 echo=4 feedback=0.3 damp=0.5
voice bass  triangle vol=0.34 a=0.06 r=0.6
voice frost pad      vol=0.12 a=1.3 r=1.6 detune=14
voice drums kit      vol=0.60

pattern still
bell  | E6 . . . B5 . . . | G5 . . . . . E6 . | C6 . . . . . G5 . | F#5 . . . D#6 . . . |
bass  | E2 - - - - - - - | C2 - - - - - - - | A1 - - - - - - - | B1 - - - - - - - |
frost | E3+G3+B3+F#4 - - - - - - - | C3+G3+B3+E4 - - - - - - - | A2+E3+G3+C4 - - - - - - - | B2+F#3+A3+D#4 - - - - - - - |
drums | . . x . . . x . | . . x . . . x . | . . x . . . x . | . . x . . . x x' |

pattern song
flute | B4 - - - - - - - | C5 - - - B4 - G4 - | D5 - - - - - - - | A4 - - - - - . . |
bell  | . . G6 . . . . . | . . . . E6 . . . | . . B5 . . . D6 . | . . . . F#6 . . . |
bass  | E2 - - - - - - - | C2 - - - - - - - | G1 - - - - - - - | D2 - - - - - - - |
frost | E3+G3+B3 - - - - - - - | C3+E3+G3+B3 - - - - - - - | G2+B2+D3+F#3 - - - - - - - | D3+F#3+A3 - - - - - - - |
drums | . . x . . . x . | . . x . . . x . | . . x . . . x . | . . x . h' . x . |

pattern stillness
flute | . . . . E5 - - - | G5 - - - F#5 - E5 - | E5 - - - - - - - | D#5 - - - - - . . |
bell  | E6 . . . B5 . G5 . | E6 . . . . . B5 . | A5 . . . C6 . E6 . | F#6 . . . D#6 . B5 . |
bass  | E2 - - - - - - - | C2 - - - - - - - | A1 - - - - - - - | B1 - - - - - - - |
frost | E3+G3+B3+F#4 - - - - - - - | C3+G3+B3+E4 - - - - - - - | A2+E3+G3+C4 - - - - - - - | B2+F#3+A3+D#4 - - - - - - - |
drums | . . x . . . x . | . . x . . . x . | . . x . . . x . | . . x . . . x x' |

pattern thaw
flute | C5 - - - - - B4 - | G4 - - - - - - - | E5 - - - - - D5 - | D#5 - - - - - - - |
bell  | . . . . A5 . . . | . . B5 . . . . . | . . . . G5 . . . | . . F#5 . . . . . |
bass  | A1 - - - - - - - | E2 - - - - - - - | C2 - - - - - - - | B1 - - - - - - - |
frost | A2+E3+G3+C4 - - - - - - - | E3+G3+B3 - - - - - - - | C3+G3+B3+E4 - - - - - - - | B2+D#3+F#3+A3 - - - - - - - |
drums | . . x . . . x . | . . x . . . x . | . . x . . . x . | . . x . . . . . |

song still song stillness thaw
)";

// Four patterns of 4 bars, each played once, give 16 bars of 3 seconds: 48 seconds in all.
void forestSnowTheme() {
    // The lambda holds no state, so the result depends only on the name and on SCORE.
    art::addMusic("SONGSNOWWORLD", [] { return synth::renderTrack("SONGSNOWWORLD", SCORE); });
}

} // namespace

// Without this line forestSnowTheme would have no use in the file.
ART_FAMILY(forestSnowTheme);
