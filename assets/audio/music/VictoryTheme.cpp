// The treasure room after a boss: short and major, in C. A fanfare, then an easy tune that the room
// can loop on while the hero opens the chest; the last bar turns back to the fanfare, so the loop never
// fades out.
#include "../synth/Score.h"

namespace {

// The fanfare stops lead, harm, bass and warm for the last four cells of its fourth bar, so that
// the s s s! s! of the drums stands alone before tune. tune2 repeats the first two bars of tune,
// then goes to D minor where tune had F; a change to the opening has to be made in both. In the
// last bar of home, lead, harm, arp and bass all turn from C to G at cell 9. That G is what leads
// back to the C of the fanfare, so the four parts must change on the same cell.
constexpr const char* SCORE = R"(
tempo 116
beats 4
steps 4

voice lead  square   duty=0.5 vol=0.24 a=0.004 d=0.2 s=0.6 r=0.06 vib=0.12 vibrate=6 vibdelay=0.2 gate=0.95
voice harm  like lead duty=0.25 vol=0.13
voice arp   square   duty=0.125 vol=0.14 roll=0.04 a=0.002 d=0.2 s=0.4 r=0.03 gate=0.9
voice bass  triangle vol=0.42 r=0.03 gate=0.85
voice warm  pad      vol=0.10 a=0.3 r=0.6
voice drums kit      vol=0.36

pattern fanfare
lead  | C5 - C5 - C5 - E5 - G5 - - - - - - - | A5 - - - G5 - F5 - A5 - - - C6 - - - | B5 - - - A5 - B5 - D6 - - - B5 - G5 - | C6 - - - - - - - - - - - . . . . |
harm  | E4 - E4 - E4 - G4 - E5 - - - - - - - | F5 - - - E5 - C5 - F5 - - - A5 - - - | G5 - - - F5 - G5 - B5 - - - G5 - D5 - | E5 - - - - - - - - - - - . . . . |
bass  | C2 . C2 . C2 . E2 . G2 . . . G1 . . . | F2 . . . C2 . . . F2 . . . A2 . . . | G2 . . . D2 . . . G2 . . . B1 . . . | C2 . . . G1 . . . C2 . . . . . . . |
warm  | C4+E4+G4 - - - - - - - - - - - - - - - | C4+F4+A4 - - - - - - - - - - - - - - - | B3+D4+G4 - - - - - - - - - - - - - - - | C4+E4+G4 - - - - - - - - - - - . . . . |
drums | k . . . s . . . k . . . s . s s | k . h . s . h . k . h . s . h . | k . h . s . h . k . h . s . s s | c . . . . . . . k . . . s s s! s! |

pattern tune
lead  | E5 - - - G5 - - - C6 - - - B5 - G5 - | A5 - - - - - E5 - C5 - - - E5 - - - | F5 - - - A5 - G5 - F5 - E5 - D5 - - - | D5 - - - E5 - F5 - G5 - - - - - - - |
arp   | C4+E4+G4 - - - - - - - C4+E4+G4 - - - - - - - | A3+C4+E4 - - - - - - - A3+C4+E4 - - - - - - - | F3+A3+C4 - - - - - - - F3+A3+C4 - - - - - - - | G3+B3+D4 - - - - - - - G3+B3+D4 - - - - - - - |
bass  | C2 . G2 . C3 . G2 . C2 . G2 . C3 . G2 . | A1 . E2 . A2 . E2 . A1 . E2 . A2 . E2 . | F1 . C2 . F2 . C2 . F1 . C2 . F2 . C2 . | G1 . D2 . G2 . D2 . G1 . D2 . G2 . D2 . |
drums | k . h . s . h . k . h . s . h . | k . h . s . h . k . h . s . h . | k . h . s . h . k . h . s . h . | k . h . s . h . k . h . s . h h |

pattern lift
lead  | A5 - - - G5 - F5 - C6 - - - A5 - - - | B5 - - - A5 - G5 - D6 - - - B5 - - - | G5 - - - B5 - - - E6 - - - D6 - C6 - | C6 - - - - - - - A5 - - - - - - - |
harm  | F5 - - - E5 - C5 - A5 - - - F5 - - - | G5 - - - F5 - D5 - B5 - - - G5 - - - | E5 - - - G5 - - - B5 - - - B5 - A5 - | E5 - - - - - - - C5 - - - - - - - |
arp   | F3+A3+C4 - - - - - - - F3+A3+C4 - - - - - - - | G3+B3+D4 - - - - - - - G3+B3+D4 - - - - - - - | E3+G3+B3 - - - - - - - E3+G3+B3 - - - - - - - | A3+C4+E4 - - - - - - - A3+C4+E4 - - - - - - - |
bass  | F1 . C2 . F2 . C2 . F1 . C2 . F2 . C2 . | G1 . D2 . G2 . D2 . G1 . D2 . G2 . D2 . | E2 . B2 . E3 . B2 . E2 . B2 . E3 . B2 . | A1 . E2 . A2 . E2 . A1 . E2 . A2 . E2 . |
drums | k . h . s . h . k . h . s . h . | k . h . s . h . k . h . s . h . | k . h . s . h . k . h . s . h . | k . h . s . h . k . h . s . s s |

pattern tune2
lead  | E5 - - - G5 - - - C6 - - - B5 - G5 - | A5 - - - - - E5 - C5 - - - E5 - - - | D5 - - - F5 - A5 - D6 - C6 - A5 - F5 - | G5 - - - - - - - B5 - - - D6 - - - |
arp   | C4+E4+G4 - - - - - - - C4+E4+G4 - - - - - - - | A3+C4+E4 - - - - - - - A3+C4+E4 - - - - - - - | D4+F4+A4 - - - - - - - D4+F4+A4 - - - - - - - | G3+B3+D4 - - - - - - - G3+B3+D4 - - - - - - - |
bass  | C2 . G2 . C3 . G2 . C2 . G2 . C3 . G2 . | A1 . E2 . A2 . E2 . A1 . E2 . A2 . E2 . | D2 . A2 . D3 . A2 . D2 . A2 . D3 . A2 . | G1 . D2 . G2 . D2 . G1 . D2 . G2 . D2 . |
drums | k . h . s . h . k . h . s . h . | k . h . s . h . k . h . s . h . | k . h . s . h . k . h . s . h . | k . h . s . h . k . h . s . h h |

pattern home
lead  | E6 - - - D6 - C6 - G5 - - - E5 - G5 - | A5 - - - C6 - - - F5 - - - A5 - - - | G5 - - - B5 - D6 - G6 - - - F6 - D6 - | E6 - - - - - - - D6 - - - B5 - G5 - |
harm  | C6 - - - B5 - G5 - E5 - - - C5 - E5 - | F5 - - - A5 - - - C5 - - - F5 - - - | D5 - - - G5 - B5 - D6 - - - B5 - G5 - | C6 - - - - - - - B5 - - - G5 - D5 - |
arp   | C4+E4+G4 - - - - - - - C4+E4+G4 - - - - - - - | F3+A3+C4 - - - - - - - F3+A3+C4 - - - - - - - | G3+B3+D4 - - - - - - - G3+B3+D4 - - - - - - - | C4+E4+G4 - - - - - - - G3+B3+D4 - - - - - - - |
bass  | C2 . G2 . C3 . G2 . C2 . G2 . C3 . G2 . | F1 . C2 . F2 . C2 . F1 . C2 . F2 . C2 . | G1 . D2 . G2 . D2 . G1 . D2 . G2 . D2 . | C2 . G2 . C3 . G2 . G1 . B1 . D2 . G2 . |
drums | k . h . s . h . k . h . s . h . | k . h . s . h . k . h . s . h . | k . h . s . h . k . h . s . h . | k . h . s . h . k . h . s . s s |

song fanfare tune lift tune2 home
)";

// The parts take turns: warm plays only in the fanfare, arp enters with tune and stays to the end,
// and harm is left out of tune and tune2. Giving harm a line in either tune would lose the
// contrast with lift and home, where it doubles the lead's rhythm.
void victoryTheme() {
    // Five patterns of 4 bars make 20 bars or 80 beats, about 41.4 seconds at tempo 116. No
    // pattern is listed twice, so an edit to one is heard once per pass. The score is read when
    // the lambda runs, not when it is handed over.
    art::addMusic("SONGVICTORY", [] { return synth::renderTrack("SONGVICTORY", SCORE); });
}

} // namespace

// victoryTheme has internal linkage, so code in another translation unit can't call it by name;
// this line, in the same file, is where it is picked up.
ART_FAMILY(victoryTheme);
