// The adventure theme: the first track of play and the one the six dungeons share. A Dorian at a
// brisk pace: a galloping bass, a rolled-chord arpeggio, a melody that climbs through G and D and a
// bridge that turns to E major before coming home.
#include "../synth/Score.h"

namespace {

// The chords run A minor, G, D, A minor in intro, theme and theme2, where the F# of the D chord
// gives the Dorian colour. The bridges go C, G, D, E, and their fourth bar needs G# in lead, arp
// and strings at once: a plain G left in one of them would clash with the others. The intro has no
// lead, so its arp plays the E5 D5 pickup into theme; at the end of theme the lead plays the same
// pickup into theme2. strings holds one chord a bar while arp strikes its chord anew every two
// beats.
constexpr const char* SCORE = R"(
tempo 132
beats 4
steps 4

voice lead  square   duty=0.5 vol=0.24 a=0.005 d=0.18 s=0.6 r=0.05 vib=0.1 vibrate=6 vibdelay=0.15 gate=0.95
voice harm  like lead duty=0.25 vol=0.13
voice arp   square   duty=0.125 vol=0.14 roll=0.038 a=0.003 d=0.3 s=0.4 r=0.05 gate=0.97
voice bass  triangle vol=0.45 r=0.02 gate=0.8
voice strings pad    vol=0.09 a=0.25 r=0.5
voice drums kit      vol=0.42

pattern intro
arp   | A4+C5+E5 - - - - - - - A4+C5+E5 - - - - - - - | G4+B4+D5 - - - - - - - G4+B4+D5 - - - - - - - | A4+D5+F#5 - - - - - - - A4+D5+F#5 - - - - - - - | A4+C5+E5 - - - - - - - A4+C5+E5 - - - E5 - D5 - |
bass  | A2 . A3 . A2 A2 A3 . A2 . A3 . A2 A2 A3 . | G2 . G3 . G2 G2 G3 . G2 . G3 . G2 G2 G3 . | D2 . D3 . D2 D2 D3 . D2 . D3 . D2 D2 D3 . | A2 . A3 . A2 A2 A3 . A2 . A3 . G2 . E2 . |
drums | k . h . s . h k . k h . s . h . | k . h . s . h k . k h . s . h . | k . h . s . h k . k h . s . h . | k . h . s . s k s . s s s' s s! s! |

pattern theme
lead  | E5 - - - A5 - - - B5 - C6 - B5 - A5 - | G5 - - - D5 - - - G5 - A5 - B5 - - - | A5 - - - F#5 - - - D5 - E5 - F#5 - A5 - | E5 - - - - - - - - - . . E5 - D5 - |
arp   | A4+C5+E5 - - - - - - - A4+C5+E5 - - - - - - - | G4+B4+D5 - - - - - - - G4+B4+D5 - - - - - - - | A4+D5+F#5 - - - - - - - A4+D5+F#5 - - - - - - - | A4+C5+E5 - - - - - - - A4+C5+E5 - - - - - - - |
bass  | A2 . A3 . A2 A2 A3 . A2 . A3 . A2 A2 A3 . | G2 . G3 . G2 G2 G3 . G2 . G3 . G2 G2 G3 . | D2 . D3 . D2 D2 D3 . D2 . D3 . D2 D2 D3 . | A2 . A3 . A2 A2 A3 . A2 . A3 . A2 A2 A3 . |
drums | k . h . s . h k . k h . s . h . | k . h . s . h k . k h . s . h . | k . h . s . h k . k h . s . h . | k . h . s . h k . k h . s . h h |

pattern theme2
lead  | E5 - - - A5 - - - B5 - C6 - B5 - A5 - | G5 - - - D5 - - - G5 - A5 - B5 - D6 - | C6 - - - B5 - A5 - F#5 - - - A5 - D6 - | E6 - - - - - - - - - - - D6 - B5 - |
harm  | C5 - - - E5 - - - G5 - A5 - G5 - E5 - | D5 - - - B4 - - - D5 - F#5 - G5 - B5 - | A5 - - - G5 - F#5 - D5 - - - F#5 - A5 - | C6 - - - - - - - - - - - B5 - G5 - |
arp   | A4+C5+E5 - - - - - - - A4+C5+E5 - - - - - - - | G4+B4+D5 - - - - - - - G4+B4+D5 - - - - - - - | A4+D5+F#5 - - - - - - - A4+D5+F#5 - - - - - - - | A4+C5+E5 - - - - - - - A4+C5+E5 - - - - - - - |
bass  | A2 . A3 . A2 A2 A3 . A2 . A3 . A2 A2 A3 . | G2 . G3 . G2 G2 G3 . G2 . G3 . G2 G2 G3 . | D2 . D3 . D2 D2 D3 . D2 . D3 . D2 D2 D3 . | A2 . A3 . A2 A2 A3 . A2 . A3 . G2 . E2 . |
drums | c . h . s . h k . k h . s . h . | k . h . s . h k . k h . s . h . | k . h . s . h k . k h . s . h . | k . h . s . s k s . s s s' s s! s! |

pattern bridge
lead  | G5 - - - E5 - G5 - C6 - - - B5 - A5 - | B5 - - - G5 - - - D5 - - - G5 - - - | F#5 - - - A5 - - - D6 - - - C6 - A5 - | B5 - - - - - - - G#5 - - - - - - - |
arp   | G4+C5+E5 - - - - - - - G4+C5+E5 - - - - - - - | G4+B4+D5 - - - - - - - G4+B4+D5 - - - - - - - | A4+D5+F#5 - - - - - - - A4+D5+F#5 - - - - - - - | G#4+B4+E5 - - - - - - - G#4+B4+E5 - - - - - - - |
strings | C4+E4+G4 - - - - - - - - - - - - - - - | B3+D4+G4 - - - - - - - - - - - - - - - | A3+D4+F#4 - - - - - - - - - - - - - - - | G#3+B3+E4 - - - - - - - - - - - - - - - |
bass  | C3 . C3 . G2 . C3 . C3 . C3 . G2 . C3 . | G2 . G2 . D3 . G2 . G2 . G2 . D3 . G2 . | D3 . D3 . A2 . D3 . D3 . D3 . A2 . D3 . | E2 . E2 . B2 . E2 . E2 . E2 . B2 . E3 . |
drums | k . h . s . h . k . h . s . h . | k . h . s . h . k . h . s . h . | k . h . s . h . k . h . s . h . | k . h . s . h . k k h . s s s s |

pattern bridge2
lead  | E6 - - - D6 - C6 - G5 - - - C6 - E6 - | D6 - - - B5 - G5 - D5 - G5 - B5 - D6 - | C6 - - - B5 - A5 - F#5 - A5 - D6 - - - | B5 - - - - - - - G#5 - - - . . . . |
harm  | C6 - - - B5 - G5 - E5 - - - G5 - C6 - | B5 - - - G5 - D5 - B4 - D5 - G5 - B5 - | A5 - - - G5 - F#5 - D5 - F#5 - A5 - - - | G#5 - - - - - - - E5 - - - . . . . |
arp   | G4+C5+E5 - - - - - - - G4+C5+E5 - - - - - - - | G4+B4+D5 - - - - - - - G4+B4+D5 - - - - - - - | A4+D5+F#5 - - - - - - - A4+D5+F#5 - - - - - - - | G#4+B4+E5 - - - - - - - G#4+B4+E5 - - - - - - - |
strings | C4+E4+G4 - - - - - - - - - - - - - - - | B3+D4+G4 - - - - - - - - - - - - - - - | A3+D4+F#4 - - - - - - - - - - - - - - - | G#3+B3+E4 - - - - - - - - - - - - - - - |
bass  | C3 . C3 . G2 . C3 . C3 . C3 . G2 . C3 . | G2 . G2 . D3 . G2 . G2 . G2 . D3 . G2 . | D3 . D3 . A2 . D3 . D3 . D3 . A2 . D3 . | E2 . E2 . B2 . E2 . E2 . E2 . B2 . E3 . |
drums | c . h . s . h . k . h . s . h . | k . h . s . h . k . h . s . h . | k . h . s . h . k . h . s . h . | k . s . s . s . s s s s s! s! s! s! |

song intro theme theme2 bridge bridge2 theme theme2
)";

// theme and theme2 stand both before the bridges and at the end of the song line, so the last bar
// of theme2 has two duties: its bass steps G2, E2 towards the C3 of bridge the first time and
// closes the track the second time. harm appears only in theme2 and bridge2, which keeps the first
// statement of each tune thinner than its repeat.
void dungeonTheme() {
    // The registered name says OVERWORLD although the function is called dungeonTheme, so search
    // for the string when tracing where the track is used. Seven patterns of 4 bars come to 28
    // bars or 112 beats, about 50.9 seconds at tempo 132; raising the tempo shortens the whole
    // track, since note lengths are written in cells and not in seconds.
    art::addMusic("SONGOVERWORLD", [] { return synth::renderTrack("SONGOVERWORLD", SCORE); });
}

} // namespace

// Takes the function by name, so renaming dungeonTheme means changing this line as well. The
// SONGOVERWORLD string is separate and can stay as it is.
ART_FAMILY(dungeonTheme);
