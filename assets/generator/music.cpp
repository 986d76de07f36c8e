// The game's five pieces of background music, composed from fixed seeds.

#include <stdexcept>

#include "asset_writers.h"
#include "music_composer.h"

namespace vxassets {

namespace {

const std::vector<int> kMajor = {0, 2, 4, 5, 7, 9, 11};
const std::vector<int> kDorian = {0, 2, 3, 5, 7, 9, 10};
const std::vector<int> kLydian = {0, 2, 4, 6, 7, 9, 11};

// General MIDI programs.
enum TProgram {
    kAcousticPiano = 0,
    kElectricPiano = 4,
    kCelesta = 8,
    kVibraphone = 11,
    kCleanGuitar = 27,
    kAcousticBass = 32,
    kFingeredBass = 33,
    kSynthBass = 38,
    kCello = 42,
    kStrings = 48,
    kSlowStrings = 49,
    kTenorSax = 66,
    kSawLead = 81,
    kWarmPad = 89,
};

std::vector<TChord> Chords(std::initializer_list<std::pair<const char*, int>> symbols)
{
    std::vector<TChord> chords;
    for (const auto& [symbol, beats] : symbols)
        chords.push_back(Chord(symbol, beats));
    return chords;
}

// A relaxed groove in E dorian: electric piano stabs, a bass that leans on
// the root and fifth, vibraphone melody.
TPiece Slippin()
{
    TPiece piece;
    piece.title = "Slippin'";
    piece.seed = 0x5117;
    piece.beatsPerMinute = 92;
    piece.tonic = 4;
    piece.scale = kDorian;
    piece.melodyProgram = kVibraphone;
    piece.compProgram = kElectricPiano;
    piece.bassProgram = kFingeredBass;
    piece.melodyLow = 64;
    piece.melodyHigh = 84;
    piece.melodyDensity = 0.55;
    piece.bass = TBassStyle::Groove;
    piece.comp = TCompStyle::Syncopated;
    piece.drums = TDrumStyle::LaidBack;
    piece.reverb = 45;
    const auto vamp = Chords({{"Em9", 4}, {"A9", 4}, {"Em9", 4}, {"A9", 4}});
    const auto verse = Chords({{"Em9", 4},
                               {"A9", 4},
                               {"Em9", 4},
                               {"A9", 4},
                               {"Cmaj7", 4},
                               {"Bm7", 4},
                               {"Am7", 4},
                               {"D", 4}});
    const auto bridge = Chords({{"Cmaj7", 4},
                                {"D6", 4},
                                {"Bm7", 4},
                                {"Em9", 4},
                                {"Am7", 4},
                                {"Bm7", 4},
                                {"Cmaj7", 4},
                                {"B7", 4}});
    piece.form = {{vamp, -1, 0.4}, {verse, 0, 0.7},
                  {verse, 0, 0.8}, {bridge, 1, 0.9},
                  {verse, 0, 0.8}, {Chords({{"Em9", 4}, {"A9", 4}, {"Em9", 8}}), -1, 0.5}};
    return piece;
}

// Slow pads in D lydian: long chords two bars each, a cello pedal, celesta
// phrases with long notes, no drums.
TPiece Atmosphere()
{
    TPiece piece;
    piece.title = "Atmosphere";
    piece.seed = 0xA7305;
    piece.beatsPerMinute = 64;
    piece.tonic = 2;
    piece.scale = kLydian;
    piece.melodyProgram = kCelesta;
    piece.compProgram = kWarmPad;
    piece.bassProgram = kCello;
    piece.padProgram = kSlowStrings;
    piece.melodyLow = 67;
    piece.melodyHigh = 88;
    piece.melodyDensity = 0.15;
    piece.bass = TBassStyle::Pedal;
    piece.comp = TCompStyle::Sustained;
    piece.reverb = 90;
    const auto opening = Chords({{"Dmaj9", 8}, {"Gmaj9", 8}});
    const auto theme = Chords({{"Dmaj9", 8}, {"Bm9", 8}, {"Gmaj9", 8}, {"Asus4", 4}, {"A", 4}});
    const auto middle = Chords({{"Em9", 8}, {"Gmaj9", 8}, {"Bm9", 8}, {"Asus4", 8}});
    piece.form = {{opening, -1, 0.4, false},
                  {theme, 0, 0.6, false},
                  {middle, 1, 0.8, false},
                  {theme, 0, 0.7, false},
                  {Chords({{"Gmaj9", 8}, {"Dmaj9", 8}}), -1, 0.4, false}};
    return piece;
}

// A brisk pop tune in A major: strummed guitar eighths, driving synth bass,
// a sawtooth lead and a rock beat with fills.
TPiece Central()
{
    TPiece piece;
    piece.title = "Central 6";
    piece.seed = 0xCE76;
    piece.beatsPerMinute = 138;
    piece.tonic = 9;
    piece.scale = kMajor;
    piece.melodyProgram = kSawLead;
    piece.compProgram = kCleanGuitar;
    piece.bassProgram = kSynthBass;
    piece.melodyLow = 64;
    piece.melodyHigh = 86;
    piece.melodyDensity = 0.8;
    piece.bass = TBassStyle::Driving;
    piece.comp = TCompStyle::Strummed;
    piece.drums = TDrumStyle::Rock;
    piece.reverb = 35;
    const auto intro = Chords({{"A", 4}, {"E", 4}, {"F#m", 4}, {"D", 4}});
    const auto verse =
        Chords({{"A", 4}, {"E", 4}, {"F#m", 4}, {"D", 4}, {"A", 4}, {"E", 4}, {"D", 4}, {"E", 4}});
    const auto chorus = Chords(
        {{"D", 4}, {"E", 4}, {"C#m", 4}, {"F#m", 4}, {"D", 4}, {"E", 4}, {"A", 4}, {"A", 4}});
    const auto bridge = Chords({{"Bm7", 4},
                                {"E7", 4},
                                {"C#m7", 4},
                                {"F#m7", 4},
                                {"Bm7", 4},
                                {"E7", 4},
                                {"D", 4},
                                {"E", 4}});
    piece.form = {{intro, -1, 0.7},  {verse, 0, 0.8},
                  {chorus, 1, 0.95}, {verse, 0, 0.8},
                  {chorus, 1, 0.95}, {bridge, 2, 0.85},
                  {chorus, 1, 1.0},  {Chords({{"A", 4}, {"E", 4}, {"D", 4}, {"A", 4}}), -1, 0.8}};
    return piece;
}

// Swing in B flat: a tenor saxophone over ii-V-I changes, walking bass,
// piano comping on the off-beats, ride cymbal.
TPiece SeventhStreet()
{
    TPiece piece;
    piece.title = "7th Street";
    piece.seed = 0x757;
    piece.beatsPerMinute = 126;
    piece.tonic = 10;
    piece.scale = kMajor;
    piece.swing = true;
    piece.melodyProgram = kTenorSax;
    piece.compProgram = kAcousticPiano;
    piece.bassProgram = kAcousticBass;
    piece.melodyLow = 58;
    piece.melodyHigh = 79;
    piece.melodyDensity = 0.7;
    piece.bass = TBassStyle::Walking;
    piece.comp = TCompStyle::Charleston;
    piece.drums = TDrumStyle::Swing;
    piece.reverb = 50;
    const auto intro = Chords({{"Cm7", 4}, {"F7", 4}, {"Bbmaj7", 4}, {"F7", 4}});
    const auto chorus = Chords({{"Bbmaj7", 4},
                                {"Gm7", 4},
                                {"Cm7", 4},
                                {"F7", 4},
                                {"Dm7", 4},
                                {"G7", 4},
                                {"Cm7", 4},
                                {"F7", 4},
                                {"Ebmaj7", 4},
                                {"Ab7", 4},
                                {"Dm7", 4},
                                {"G7", 4},
                                {"Cm7", 2},
                                {"F7", 2},
                                {"Dm7", 2},
                                {"G7", 2},
                                {"Cm7", 4},
                                {"F7", 4}});
    piece.form = {{intro, -1, 0.6},
                  {chorus, 0, 0.75},
                  {chorus, 1, 0.9},
                  {chorus, 0, 0.8},
                  {Chords({{"Cm7", 4}, {"F7", 4}, {"Bbmaj7", 8}}), 0, 0.6}};
    return piece;
}

// The title theme, first in the rotation: a calm waltz for piano alone in
// F major, broken chords in the left hand, a slow melody, slowing down at
// the end.
TPiece TitleTheme()
{
    TPiece piece;
    piece.title = "Vexmora";
    piece.seed = 0x7111;
    piece.beatsPerMinute = 76;
    piece.beatsPerBar = 3;
    piece.tonic = 5;
    piece.scale = kMajor;
    piece.melodyProgram = kAcousticPiano;
    piece.compProgram = kAcousticPiano;
    piece.melodyLow = 65;
    piece.melodyHigh = 84;
    piece.melodyDensity = 0.35;
    piece.comp = TCompStyle::Arpeggio;
    piece.reverb = 70;
    piece.ritardando = true;
    // A piano alone sounds far softer than a band; it is played harder to
    // sit at the other pieces' loudness.
    piece.loudness = 1.3;
    const auto theme = Chords(
        {{"F", 3}, {"C", 3}, {"Dm", 3}, {"Am", 3}, {"Bb", 3}, {"F", 3}, {"Gm7", 3}, {"C", 3}});
    const auto middle = Chords(
        {{"Dm", 3}, {"Bb", 3}, {"F", 3}, {"C", 3}, {"Dm", 3}, {"Bb", 3}, {"Gm7", 3}, {"Csus4", 3}});
    piece.form = {{Chords({{"F", 3}, {"Bb", 3}, {"F", 3}, {"C", 3}}), -1, 0.5, false},
                  {theme, 0, 0.6, false},
                  {theme, 0, 0.7, false},
                  {middle, 1, 0.8, false},
                  {theme, 0, 0.65, false},
                  {Chords({{"Bb", 3}, {"C", 3}, {"F", 6}}), -1, 0.5, false}};
    return piece;
}

} // namespace

void WriteMusic(TAssetOutput& out)
{
    const std::pair<const char*, TPiece> pieces[] = {
        {"snd/slippin.mid", Slippin()},   {"snd/atmsphre.mid", Atmosphere()},
        {"snd/central6.mid", Central()},  {"snd/7thst.mid", SeventhStreet()},
        {"snd/vexmora.mid", TitleTheme()},
    };
    for (const auto& [path, piece] : pieces) {
        // The game loops the pieces in the background; shorter ones repeat
        // too often.
        if (PieceSeconds(piece) < 70)
            throw std::runtime_error(std::string(path) + " is shorter than 70 seconds");
        out.Write(path, ComposeMidi(piece));
    }
}

} // namespace vxassets
