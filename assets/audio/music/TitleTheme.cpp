// The title theme: solemn and slow, in D minor. Loops on the title, options, credits and ending
// screens. Four phrases of four bars: the harp alone, the melody, its answer, and a climb that ends
// on the dominant so that the loop falls back into the opening chord.
#include "../synth/Score.h"

namespace {

// harm starts from lead's settings, so echo=0 is there to switch off the echo=3 it would otherwise
// take over; its other settings follow any change to lead. harp names both a voice and a pattern,
// so renaming one must leave the other's lines alone. Under the melody in call the harp plays
// every second cell, and in harp and climb it fills all 8. climb closes on A major with C#5 in the
// lead, a half step below the D that opens the song.
constexpr const char* SCORE = R"(
tempo 66
beats 4
steps 2

voice lead  square   duty=0.25 vol=0.30 a=0.02 d=0.6 s=0.65 r=0.25 vib=0.14 vibrate=5 vibdelay=0.3 echo=3 feedback=0.3 damp=0.5
voice harm  like lead duty=0.5 vol=0.16 echo=0
voice harp  triangle vol=0.22 a=0.003 d=0.7 s=0 r=0.2 echo=3 feedback=0.25
voice bass  triangle vol=0.40 a=0.01 r=0.3
voice choir pad      vol=0.13 a=0.9 r=1.2 detune=9
voice drums kit      vol=0.50

pattern harp
harp  | D4 A4 D5 F5 A5 F5 D5 A4 | Bb3 F4 Bb4 D5 F5 D5 Bb4 F4 | G3 D4 G4 Bb4 D5 Bb4 G4 D4 | A3 E4 A4 C#5 E5 C#5 A4 E4 |
bass  | D2 - - - - - - - | Bb1 - - - - - - - | G1 - - - - - - - | A1 - - - - - - - |
choir | D3+F3+A3 - - - - - - - | D3+F3+Bb3 - - - - - - - | D3+G3+Bb3 - - - - - - - | C#3+E3+A3 - - - - - - - |
drums | t . . . . . . . | . . . . . . . . | t . . . . . . . | t . . . t . t t' |

pattern call
lead  | D5 - - - A4 - D5 E5 | F5 - - - D5 - Bb4 - | C5 - - - - - A4 C5 | G4 - - - - - . . |
harp  | D4 . A4 . D5 . A4 . | Bb3 . F4 . Bb4 . F4 . | F3 . C4 . F4 . C4 . | C4 . G4 . C5 . G4 . |
bass  | D2 - - - - - - - | Bb1 - - - - - - - | F1 - - - - - - - | C2 - - - - - - - |
choir | D3+F3+A3 - - - - - - - | D3+F3+Bb3 - - - - - - - | C3+F3+A3 - - - - - - - | C3+E3+G3 - - - - - - - |
drums | t' . . . . . . . | . . . . . . . . | t' . . . . . . . | . . . . . . . . |

pattern answer
lead  | Bb4 - - - D5 - G5 - | F5 - - - E5 - D5 - | D5 - - - C5 - Bb4 - | A4 - - - - - - - |
harp  | G3 . D4 . G4 . D4 . | D4 . A4 . D5 . A4 . | Bb3 . F4 . Bb4 . F4 . | A3 E4 A4 C#5 E5 C#5 A4 E4 |
bass  | G1 - - - - - - - | D2 - - - - - - - | Bb1 - - - - - - - | A1 - - - - - - - |
choir | D3+G3+Bb3 - - - - - - - | D3+F3+A3 - - - - - - - | D3+F3+Bb3 - - - - - - - | C#3+E3+A3 - - - - - - - |
drums | t' . . . . . . . | . . . . . . . . | t' . . . . . . . | t . . . . . . . |

pattern climb
lead  | A5 - - - G5 - F5 - | F5 - - - - - D5 - | G5 - - - F5 - E5 - | E5 - - - C#5 - - - |
harm  | D5 - - - C5 - A4 - | D5 - - - - - Bb4 - | Bb4 - - - A4 - G4 - | A4 - - - - - - - |
harp  | D4 A4 D5 A4 D4 A4 D5 A4 | Bb3 F4 Bb4 F4 Bb3 F4 Bb4 F4 | G3 D4 G4 D4 G3 D4 G4 D4 | A3 E4 A4 E4 A3 E4 A4 E4 |
bass  | D2 - - - - - - - | Bb1 - - - - - - - | G1 - - - - - - - | A1 - - - A2 - - - |
choir | D3+F3+A3 - - - - - - - | D3+F3+Bb3 - - - - - - - | D3+G3+Bb3 - - - - - - - | C#3+E3+A3 - - - - - - - |
drums | c' . . . t . . . | t . . . . . . . | t . . . t . . . | t . . . t . t t |

song harp call answer climb
)";

// Sixteen bars of 4 beats at tempo 66 last about 58.2 seconds, with each pattern heard once.
void titleTheme() {
    // The track name says INTRO, but no pattern here is called that; the whole song line is
    // rendered under it.
    art::addMusic("SONGINTRO", [] { return synth::renderTrack("SONGINTRO", SCORE); });
}

} // namespace

// The macro stands outside the unnamed namespace yet can still name titleTheme, because this is
// the same file.
ART_FAMILY(titleTheme);
