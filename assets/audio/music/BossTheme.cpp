// The boss fight: fast and driving, in E minor. A sixteenth-note bass that never rests, a backbeat
// with running hats, off-beat chord stabs, a lead in thirds, and a tom break before the last push.
#include "../synth/Score.h"

namespace {

// The raw string takes # as plain text and ends at the first )" it meets, so that pair can't occur
// in the score. Four beats of 4 steps make a bar of 16 cells. riff, charge and charge2 carry the
// same bass and stab bars written out in full, as do clash and clash2, so a new chord has to go
// into each copy. In charge2 harm keeps lead's rhythm a third below, but takes a fourth under the
// long B5: a third would put G5 against the F# of the B chord.
constexpr const char* SCORE = R"(
tempo 168
beats 4
steps 4

voice lead  square   duty=0.25 vol=0.25 a=0.003 d=0.1 s=0.7 r=0.03 vib=0.15 vibrate=7 vibdelay=0.12
voice harm  like lead duty=0.5 vol=0.13
voice stab  square   duty=0.125 vol=0.20 roll=0.025 a=0.002 d=0.1 s=0.4 r=0.02 gate=0.5
voice bass  triangle vol=0.48 r=0.012 gate=0.7
voice drums kit      vol=0.48

pattern riff
bass  | E2 E2 E3 E2 E2 E2 E3 E2 E2 E2 E3 E2 D3 - B2 - | C2 C2 C3 C2 C2 C2 C3 C2 C2 C2 C3 C2 B2 - G2 - | D2 D2 D3 D2 D2 D2 D3 D2 D2 D2 D3 D2 C3 - A2 - | B1 B1 B2 B1 B1 B1 B2 B1 B1 B1 B2 B1 D#2 - F#2 - |
stab  | . . E4+G4+B4 . . . E4+G4+B4 . . . E4+G4+B4 . . . E4+G4+B4 . | . . E4+G4+C5 . . . E4+G4+C5 . . . E4+G4+C5 . . . E4+G4+C5 . | . . F#4+A4+D5 . . . F#4+A4+D5 . . . F#4+A4+D5 . . . F#4+A4+D5 . | . . F#4+B4+D#5 . . . F#4+B4+D#5 . . . F#4+B4+D#5 . . . F#4+B4+D#5 . |
drums | k . h h s . h k k . h h s . h h | k . h h s . h k k . h h s . h h | k . h h s . h k k . h h s . h h | k . h h s . h k k . s s s s s! s! |

pattern charge
lead  | B5 - - - - - A5 - G5 - - - F#5 - G5 - | E5 - - - - - - - C6 - - - B5 - A5 - | F#5 - - - - - G5 - A5 - - - D6 - - - | D#6 - - - - - - - B5 - - - - - - - |
bass  | E2 E2 E3 E2 E2 E2 E3 E2 E2 E2 E3 E2 D3 - B2 - | C2 C2 C3 C2 C2 C2 C3 C2 C2 C2 C3 C2 B2 - G2 - | D2 D2 D3 D2 D2 D2 D3 D2 D2 D2 D3 D2 C3 - A2 - | B1 B1 B2 B1 B1 B1 B2 B1 B1 B1 B2 B1 D#2 - F#2 - |
stab  | . . E4+G4+B4 . . . E4+G4+B4 . . . E4+G4+B4 . . . E4+G4+B4 . | . . E4+G4+C5 . . . E4+G4+C5 . . . E4+G4+C5 . . . E4+G4+C5 . | . . F#4+A4+D5 . . . F#4+A4+D5 . . . F#4+A4+D5 . . . F#4+A4+D5 . | . . F#4+B4+D#5 . . . F#4+B4+D#5 . . . F#4+B4+D#5 . . . F#4+B4+D#5 . |
drums | c . h h s . h k k . h h s . h h | k . h h s . h k k . h h s . h h | k . h h s . h k k . h h s . h h | k . h h s . h k k . h h s . h h |

pattern charge2
lead  | B5 - - - - - A5 - G5 - - - F#5 - G5 - | E5 - - - - - - - G5 - A5 - B5 - C6 - | D6 - - - C6 - B5 - A5 - - - F#5 - A5 - | B5 - - - - - - - - - - - A5 - G5 - |
harm  | G5 - - - - - F#5 - E5 - - - D5 - E5 - | C5 - - - - - - - E5 - F#5 - G5 - A5 - | A5 - - - A5 - G5 - F#5 - - - D5 - F#5 - | F#5 - - - - - - - - - - - F#5 - E5 - |
bass  | E2 E2 E3 E2 E2 E2 E3 E2 E2 E2 E3 E2 D3 - B2 - | C2 C2 C3 C2 C2 C2 C3 C2 C2 C2 C3 C2 B2 - G2 - | D2 D2 D3 D2 D2 D2 D3 D2 D2 D2 D3 D2 C3 - A2 - | B1 B1 B2 B1 B1 B1 B2 B1 B1 B1 B2 B1 D#2 - F#2 - |
stab  | . . E4+G4+B4 . . . E4+G4+B4 . . . E4+G4+B4 . . . E4+G4+B4 . | . . E4+G4+C5 . . . E4+G4+C5 . . . E4+G4+C5 . . . E4+G4+C5 . | . . F#4+A4+D5 . . . F#4+A4+D5 . . . F#4+A4+D5 . . . F#4+A4+D5 . | . . F#4+B4+D#5 . . . F#4+B4+D#5 . . . F#4+B4+D#5 . . . F#4+B4+D#5 . |
drums | c . h h s . h k k . h h s . h h | k . h h s . h k k . h h s . h h | k . h h s . h k k . h h s . h h | k . h h s . h k k . s s s s s! s! |

pattern clash
lead  | A5 - C6 - E6 - C6 - A5 - C6 - E6 - D6 C6 | B5 - - - G5 - - - E5 - G5 - B5 - - - | C6 - B5 - A5 - G5 - E5 - G5 - C6 - E6 - | D#6 - - - F#6 - - - B5 - - - A5 - F#5 - |
bass  | A1 A1 A2 A1 A1 A1 A2 A1 A1 A1 A2 A1 C2 - E2 - | E2 E2 E3 E2 E2 E2 E3 E2 E2 E2 E3 E2 D3 - B2 - | C2 C2 C3 C2 C2 C2 C3 C2 C2 C2 C3 C2 E2 - G2 - | B1 B1 B2 B1 B1 B1 B2 B1 B1 B1 B2 B1 D#2 - F#2 - |
stab  | . . A4+C5+E5 . . . A4+C5+E5 . . . A4+C5+E5 . . . A4+C5+E5 . | . . E4+G4+B4 . . . E4+G4+B4 . . . E4+G4+B4 . . . E4+G4+B4 . | . . E4+G4+C5 . . . E4+G4+C5 . . . E4+G4+C5 . . . E4+G4+C5 . | . . F#4+B4+D#5 . . . F#4+B4+D#5 . . . F#4+B4+D#5 . . . F#4+B4+D#5 . |
drums | c . h h s . h k k . h h s . h h | k . h h s . h k k . h h s . h h | k . h h s . h k k . h h s . h h | k . h h s . h k k . h h s . h h |

pattern clash2
lead  | E6 - - - D6 - C6 - B5 - C6 - A5 - - - | G5 - - - F#5 - G5 - E5 - - - - - - - | C6 - - - - - E6 - G6 - - - E6 - C6 - | B5 - - - A5 - - - G5 - - - F#5 - - - |
harm  | C6 - - - B5 - A5 - G5 - A5 - E5 - - - | E5 - - - D#5 - E5 - B4 - - - - - - - | G5 - - - - - C6 - E6 - - - C6 - G5 - | F#5 - - - F#5 - - - D#5 - - - D#5 - - - |
bass  | A1 A1 A2 A1 A1 A1 A2 A1 A1 A1 A2 A1 C2 - E2 - | E2 E2 E3 E2 E2 E2 E3 E2 E2 E2 E3 E2 D3 - B2 - | C2 C2 C3 C2 C2 C2 C3 C2 C2 C2 C3 C2 E2 - G2 - | B1 B1 B2 B1 B1 B1 B2 B1 B1 B1 B2 B1 D#2 - F#2 - |
stab  | . . A4+C5+E5 . . . A4+C5+E5 . . . A4+C5+E5 . . . A4+C5+E5 . | . . E4+G4+B4 . . . E4+G4+B4 . . . E4+G4+B4 . . . E4+G4+B4 . | . . E4+G4+C5 . . . E4+G4+C5 . . . E4+G4+C5 . . . E4+G4+C5 . | . . F#4+B4+D#5 . . . F#4+B4+D#5 . . . F#4+B4+D#5 . . . F#4+B4+D#5 . |
drums | c . h h s . h k k . h h s . h h | k . h h s . h k k . h h s . h h | k . h h s . h k k . h h s . h h | k . h h s . h k k . s s s s s! s! |

pattern toms
bass  | E2 - - - - - - - E2 - - - - - - - | E2 - - - - - - - E2 - - - - - - - | C2 - - - - - - - C2 - - - - - - - | B1 - - - - - - - B1 - - - D#2 - F#2 - |
stab  | E4+G4+B4 - - - . . . . . . . . . . . . | E4+G4+B4 - - - . . . . . . . . . . . . | E4+G4+C5 - - - . . . . . . . . . . . . | F#4+B4+D#5 - - - . . . . F#4+B4+D#5 - - - . . . . |
drums | k . t t u . t . k . t t u . u u | k . t t u . t . k . t t u . u u | k . t t u . t . k . t t u . u u | k . t t u u t t s s s s s! s! s! s! |

song riff charge charge2 clash clash2 toms charge charge2
)";

// The unnamed namespace gives this function and SCORE internal linkage, which is why other themes
// can use the name SCORE too; two such files included into one translation unit would clash. The
// body does no synthesis of its own: it passes on a name and a callable, and renderTrack runs only
// when that callable is invoked.
void bossTheme() {
    // No capture is needed, because SCORE has static storage and stays valid however late the
    // lambda runs. The name is written twice, so a rename has to change both. The song line gives
    // 8 patterns of 4 bars, that is 32 bars or 128 beats, about 45.7 seconds at 168 beats a
    // minute. charge and charge2 are listed twice, so an edit to either is heard in two places.
    // riff, charge2 and clash2 close with a run of s hits, while charge and clash lead straight on
    // into their second halves.
    art::addMusic("SONGBOSS", [] { return synth::renderTrack("SONGBOSS", SCORE); });
}

} // namespace

// Placed after the definition, so that bossTheme is already declared, and outside the unnamed
// namespace, whose names stay visible to the end of the file. Nothing else here refers to
// bossTheme, so without this line nothing in the file would lead to the addMusic call.
ART_FAMILY(bossTheme);
