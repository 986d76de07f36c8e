#pragma once
// Composes a piece of music from a description: its chords in sections, the
// instruments and the playing style of each part. The melody is drawn from a
// seeded motif per phrase that repeats and varies over the sections, and is
// placed on the tones of the chord sounding under it, so the same
// description always gives the same file.

#include <cstdint>
#include <string>
#include <vector>

namespace vxassets {

struct TChord {
    std::string name;
    int root = 0;               // pitch class, C = 0
    std::vector<int> intervals; // semitones above the root
    int beats = 4;
};

// "Cm7", "F#maj9", "Bb7", "Asus4"...; throws on an unknown symbol.
TChord Chord(const std::string& symbol, int beats);

enum class TBassStyle { None, Groove, Pedal, Driving, Walking };
enum class TCompStyle { Syncopated, Sustained, Strummed, Charleston, Arpeggio };
enum class TDrumStyle { None, LaidBack, Rock, Swing };

struct TSection {
    std::vector<TChord> chords;
    int melodyPhrase = -1; // which motif the melody plays; -1 for none
    double energy = 0.8;   // 0..1: loudness and how busy the drums are
    bool drums = true;
};

struct TPiece {
    std::string title;
    uint64_t seed = 1;
    double beatsPerMinute = 100;
    int beatsPerBar = 4;
    int tonic = 0;          // pitch class
    std::vector<int> scale; // semitones above the tonic
    bool swing = false;
    int melodyProgram = 0, compProgram = 0, bassProgram = 32, padProgram = -1;
    int melodyLow = 60, melodyHigh = 84;
    double melodyDensity = 0.5; // 0 long notes .. 1 busy eighths
    TBassStyle bass = TBassStyle::None;
    TCompStyle comp = TCompStyle::Sustained;
    TDrumStyle drums = TDrumStyle::None;
    int reverb = 50;
    double loudness = 1.0;   // scales every velocity and channel volume
    bool ritardando = false; // the last two bars slow down
    std::vector<TSection> form;
};

inline constexpr int kTicksPerQuarter = 480;

// The Standard MIDI File of the piece.
std::string ComposeMidi(const TPiece& piece);
// The piece's length in seconds up to its last note's end.
double PieceSeconds(const TPiece& piece);

} // namespace vxassets
