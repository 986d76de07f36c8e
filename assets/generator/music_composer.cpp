/*
 * Turns a piece description into a Standard MIDI File, or works out only its duration. Building
 * the composer lays the chords end to end as tick spans and records where each section starts and
 * ends; the part writers then walk those spans or sections and send their notes through one Play
 * method, which applies swing and note shortening. The parts share one seeded generator, so the
 * order in which they are written, and the number of draws each makes, is part of the result.
 * Motifs use a separate generator. Chord symbols are parsed on their own, into the structures the
 * description holds.
 */
#include "music_composer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <stdexcept>

#include "midi_writer.h"

namespace vxassets {

namespace {

constexpr uint32_t kQuarter = kTicksPerQuarter;
constexpr uint32_t kEighth = kQuarter / 2;
constexpr uint32_t kSixteenth = kQuarter / 4;

// Channels count from 0, so 9 is the one General MIDI reserves for percussion.
enum TChannel { kMelody = 0, kComp = 1, kBass = 2, kPad = 3, kDrums = 9 };

// General MIDI percussion keys: on the drum channel the key number picks the instrument, not a
// pitch.
enum TDrum {
    kKick = 36,
    kSideStick = 37,
    kSnare = 38,
    kClosedHat = 42,
    kPedalHat = 44,
    kOpenHat = 46,
    kLowTom = 45,
    kMidTom = 47,
    kHighTom = 50,
    kCrash = 49,
    kRide = 51,
};

// splitmix64: small, fast and the same on every platform, unlike the
// standard library's distributions.
class TRandom {
public:
    explicit TRandom(uint64_t seed) : state_(seed) {}
    uint64_t Next()
    {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // The top 53 bits over 2^53 fill a double's precision exactly, so the result is at least 0 and
    // always below 1.
    double Unit() { return static_cast<double>(Next() >> 11) / 9007199254740992.0; }
    // Both ends are included, and high must not be below low: Between(-2, 2) takes the remainder
    // by 5 and gives -2 to 2.
    int Between(int low, int high) { return low + static_cast<int>(Next() % (high - low + 1)); }
    bool Chance(double p) { return Unit() < p; }

private:
    uint64_t state_;
};

int PitchClass(int key)
{
    // The remainder of a negative number is negative in C++, so 12 is added and the remainder
    // taken again: -1 becomes 11.
    return ((key % 12) + 12) % 12;
}

// The lowest key at or above `low` with the pitch class.
int PlaceKey(int pitchClass, int low)
{
    // The result lies in low..low + 11. For pitch class 0 and low 41 the difference -41 folds to
    // 7, which gives key 48.
    return low + PitchClass(pitchClass - low);
}

bool InChord(const TChord& chord, int key)
{
    const int degree = PitchClass(key - chord.root);
    // Intervals are folded too, so a ninth stored as 14 matches degree 2 in any octave.
    return std::any_of(chord.intervals.begin(), chord.intervals.end(),
                       [degree](int interval) { return PitchClass(interval) == degree; });
}

int NearestChordTone(const TChord& chord, int key)
{
    // Looks outward one semitone at a time, downward first, so a tie goes to the lower key. Twelve
    // distances cover every pitch class; only a chord without intervals reaches the return at the
    // end.
    for (int distance = 0; distance < 12; ++distance) {
        if (InChord(chord, key - distance))
            return key - distance;
        if (InChord(chord, key + distance))
            return key + distance;
    }
    return key;
}

// The strict comparison keeps the first of two equally near keys, which is the lower one in an
// ascending list. An empty list also gives 0, so callers must pass at least one key before they
// index with the result.
int NearestIndex(const std::vector<int>& keys, int key)
{
    int best = 0;
    for (int i = 1; i < static_cast<int>(keys.size()); ++i)
        if (std::abs(keys[i] - key) < std::abs(keys[best] - key))
            best = i;
    return best;
}

// Close voicing of the chord's first four tones above `low`; without the root
// for a rootless jazz voicing.
std::vector<int> Voicing(const TChord& chord, int low, bool rootless = false)
{
    std::vector<int> keys;
    for (int interval : chord.intervals) {
        // Chords of three tones keep their root, as two notes would be too thin. For a Dm7 above
        // 52 the root goes and F, A and C land on 53, 57 and 60.
        if (rootless && interval == 0 && chord.intervals.size() > 3)
            continue;
        // Each tone is placed by itself in the octave from `low`, so the inversion follows from
        // `low` and not from the interval order. With its root kept, a ninth chord loses the
        // ninth, its fifth tone.
        if (keys.size() < 4)
            keys.push_back(PlaceKey(chord.root + interval, low));
    }
    std::sort(keys.begin(), keys.end());
    // Tones an octave apart land on the same key; without this, that key would be struck twice.
    // Sorting first is what makes unique find them.
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

// Indexes past the last tone go on an octave higher: in a triad {0, 4, 7}, index 3 gives 12 and
// index 4 gives 16. The chord must have intervals and the index must not be negative.
int ChordTone(const TChord& chord, int index)
{
    const auto count = static_cast<int>(chord.intervals.size());
    return chord.intervals[index % count] + 12 * (index / count);
}

struct TMotifNote {
    uint32_t onset;
    uint32_t length;
    int step; // movement over the melody's pitches from the note before
};

// Holds no absolute keys, only rhythm and relative movement, so one motif can be replayed over
// other chords.
struct TMotif {
    std::vector<TMotifNote> notes;
    int anchor; // where the first note starts, in melody pitches from the middle
};

// A two-bar rhythm on the eighth-note grid with stepwise movement; the last
// beat rests so phrases breathe.
TMotif MakeMotif(TRandom& random, int unitBeats, double density)
{
    TMotif motif{{}, random.Between(-2, 2)};
    int height = 0;
    auto addNote = [&](uint32_t onset, uint32_t length) {
        static constexpr std::array<int, 10> kSteps = {-2, -1, -1, -1, 0, 1, 1, 1, 2, 3};
        int step = kSteps[random.Next() % kSteps.size()];
        // Reflects a step that would leave the band of 4 either side of the start: at height 3 a
        // step of 3 becomes -3 and leads back to 0.
        if (height + step > 4 || height + step < -4)
            step = -step;
        height += step;
        // The first note has no note before it, so it stores no step; the anchor places it
        // instead.
        motif.notes.push_back({onset, length, motif.notes.empty() ? 0 : step});
    };
    for (int beat = 0; beat < unitBeats - 1; ++beat) {
        const uint32_t at = static_cast<uint32_t>(beat) * kQuarter;
        // A note can be held only if it ends exactly on this beat, so an earlier rest is never
        // filled, and only while it is shorter than three beats.
        const bool canHold = !motif.notes.empty() &&
                             motif.notes.back().onset + motif.notes.back().length == at &&
                             motif.notes.back().length < 3 * kQuarter;
        // The chance to hold falls from 0.85 at density 0 to 0.1 at density 1, which turns long
        // notes into busy ones.
        if (canHold && random.Chance(0.85 - 0.75 * density)) {
            motif.notes.back().length += kQuarter;
            continue;
        }
        // One draw picks the rhythm of the beat. At density 0.5, below 0.075 is a rest, below
        // 0.325 two eighths, below 0.425 a lone off-beat eighth, and the rest a quarter. Beat 0
        // skips the rest and the lone off-beat, so a motif starts on its downbeat.
        const double cell = random.Unit();
        if (beat > 0 && cell < 0.15 * (1 - density))
            continue;
        if (cell < 0.65 * density) {
            addNote(at, kEighth);
            addNote(at + kEighth, kEighth);
        } else if (beat > 0 && cell < 0.65 * density + 0.1) {
            addNote(at + kEighth, kEighth);
        } else {
            addNote(at, kQuarter);
        }
    }
    return motif;
}

// One chord's stretch of time, in ticks. The chord pointer refers into the piece's form, and the
// section is an index into it.
struct TSpan {
    uint32_t start;
    uint32_t length;
    const TChord* chord;
    int section;
};

class TComposer {
public:
    // Only a reference to the piece is kept, and the spans point at its chords, so the piece must
    // outlive the composer and stay unchanged.
    explicit TComposer(const TPiece& piece) : piece_(piece), random_(piece.seed) { Layout(); }

    std::string Compose()
    {
        // Track order is fixed: the conductor first, then one track per part. A part that is
        // switched off still leaves its track in place, with nothing but the end mark.
        std::vector<TMidiTrackWriter> tracks(6);
        WriteConductor(tracks[0]);
        WriteMelody(tracks[1]);
        WriteComp(tracks[2]);
        WriteBass(tracks[3]);
        WritePad(tracks[4]);
        WriteDrums(tracks[5]);
        // Gives every track the same end, so the closing beat of silence is kept even in a part
        // that stops early.
        for (TMidiTrackWriter& track : tracks)
            track.EndAt(endTick_);
        return WriteMidiFile(kTicksPerQuarter, tracks);
    }

    // Adds up the beats with the same tempo function the conductor track uses, so both agree. The
    // extra beat after the last chord counts: 8 bars of 4 beats at a steady 120 make 33 beats, or
    // 16.5 seconds.
    double Seconds() const
    {
        double seconds = 0;
        for (uint32_t beat = 0; beat * kQuarter < endTick_; ++beat)
            seconds += 60.0 / TempoAtBeat(beat);
        return seconds;
    }

private:
    uint32_t BarTicks() const { return static_cast<uint32_t>(piece_.beatsPerBar) * kQuarter; }

    void Layout()
    {
        uint32_t tick = 0;
        for (size_t s = 0; s < piece_.form.size(); ++s) {
            const uint32_t start = tick;
            for (const TChord& chord : piece_.form[s].chords) {
                const uint32_t length = static_cast<uint32_t>(chord.beats) * kQuarter;
                spans_.push_back({tick, length, &chord, static_cast<int>(s)});
                tick += length;
            }
            // Chords may be shorter than a bar, such as two of 2 beats in a bar of 4, but they
            // must add up to whole bars. The melody and the drums step through a section bar by
            // bar and rely on this.
            if ((tick - start) % BarTicks() != 0)
                throw std::runtime_error(piece_.title + ": a section ends inside a bar");
            sections_.emplace_back(start, tick);
        }
        musicEnd_ = tick;
        // One more beat lets the last chord ring out.
        endTick_ = tick + kQuarter;
    }

    double TempoAtBeat(uint32_t beat) const
    {
        // The first beat of the last two bars, where a ritardando begins.
        const uint32_t slowFrom = (musicEnd_ - 2 * BarTicks()) / kQuarter;
        if (!piece_.ritardando || beat < slowFrom)
            return piece_.beatsPerMinute;
        // Each beat takes off another 6 percent of the base tempo, down to a floor of 55 percent.
        // At 100 beats per minute and 4 beats per bar the tempo goes 94, 88 and so on to 58, then
        // 55, which the closing beat keeps.
        return piece_.beatsPerMinute * std::max(0.55, 1.0 - 0.06 * (beat - slowFrom + 1));
    }

    const TSpan& SpanAt(uint32_t tick) const
    {
        // Finds the first span that starts after the tick and steps back one. This needs spans in
        // tick order with the first at 0; a tick past the end gives the last span.
        auto after = std::upper_bound(spans_.begin(), spans_.end(), tick,
                                      [](uint32_t t, const TSpan& span) { return t < span.start; });
        return *std::prev(after);
    }

    // Compares addresses, so the argument must be a reference into spans_; a copy of the last span
    // would not count as final.
    bool IsFinal(const TSpan& span) const { return &span == &spans_.back(); }

    // Swing moves the off-beat eighths to the last third of the beat.
    uint32_t Swing(uint32_t tick) const
    {
        if (!piece_.swing || tick % kQuarter != kEighth)
            return tick;
        // Half a beat plus a sixth is two thirds: tick 240 of a 480-tick beat moves to 320.
        // Sixteenths in between stay where they are.
        return tick + kQuarter / 6;
    }

    int Velocity(int base, double energy)
    {
        // Energy 0 still keeps 70 percent of the base, so quiet sections stay audible.
        const double scaled = base * (0.7 + 0.3 * energy) * piece_.loudness;
        // The small random shift keeps repeated notes from sounding mechanical. The floor is 1
        // because a MIDI note-on with velocity 0 means note-off. Each call makes one draw, so
        // adding or removing a note changes all the later ones.
        return std::clamp(static_cast<int>(scaled) + random_.Between(-5, 5), 1, 127);
    }

    void Play(TMidiTrackWriter& track, int channel, uint32_t start, uint32_t length, int key,
              int velocity, double legato = 0.9)
    {
        const uint32_t on = Swing(start);
        // Start and end are swung separately, so neighbours still meet: two eighths in one beat
        // become 320 and 160 ticks long before legato shortens them.
        const uint32_t off = Swing(start + length);
        const auto held = static_cast<uint32_t>((off - on) * legato);
        // The floor of 60 ticks matters for swung drum hits: a sixteenth that starts at 240 moves
        // to 320 but still ends at 360, which would leave only 40 ticks.
        track.Note(on, std::max<uint32_t>(held, kSixteenth / 2), channel, std::clamp(key, 0, 127),
                   velocity);
    }

    void Setup(TMidiTrackWriter& track, const std::string& name, int channel, int program,
               int volume, int pan)
    {
        track.TrackName(0, name);
        // The drum track passes -1, so no program change is sent for it.
        if (program >= 0)
            track.ProgramChange(0, channel, program);
        // Controllers 7, 10 and 91 are volume, pan and reverb depth; pan 64 is the centre. Volume
        // is capped at 127, the highest value a controller can hold.
        track.ControlChange(0, channel, 7,
                            std::min(127, static_cast<int>(volume * piece_.loudness)));
        track.ControlChange(0, channel, 10, pan);
        track.ControlChange(0, channel, 91, piece_.reverb);
    }

    void WriteConductor(TMidiTrackWriter& track)
    {
        track.TrackName(0, piece_.title);
        track.TimeSignature(0, piece_.beatsPerBar, 4);
        // No real tempo is 0, so beat 0 always writes one; after that an event is written only
        // when the tempo changes.
        double tempo = 0;
        for (uint32_t beat = 0; beat * kQuarter < endTick_; ++beat) {
            if (TempoAtBeat(beat) != tempo) {
                tempo = TempoAtBeat(beat);
                track.Tempo(beat * kQuarter, tempo);
            }
        }
        for (const TSpan& span : spans_)
            track.Marker(span.start, span.chord->name);
    }

    void WriteMelody(TMidiTrackWriter& track)
    {
        Setup(track, "Melody", kMelody, piece_.melodyProgram, 112, 64);
        const uint32_t unitTicks = 2 * BarTicks();
        std::map<int, TMotif> motifs;
        for (size_t s = 0; s < piece_.form.size(); ++s) {
            const int phrase = piece_.form[s].melodyPhrase;
            if (phrase < 0)
                continue;
            if (!motifs.count(phrase)) {
                // Seeded from the piece and the phrase number alone, so a phrase has the same
                // motif in each section that names it, whatever the other parts draw.
                TRandom motifRandom(piece_.seed * 7919 + static_cast<uint64_t>(phrase) * 104729);
                motifs[phrase] =
                    MakeMotif(motifRandom, 2 * piece_.beatsPerBar, piece_.melodyDensity);
            }
            const auto [start, end] = sections_[s];
            // Rounds down: a section with an odd number of bars has no melody in its last bar.
            const uint32_t units = (end - start) / unitTicks;
            for (uint32_t unit = 0; unit < units; ++unit) {
                // The last unit always closes on the root, even out of turn: six units play as 0,
                // 1, 2, 3, 0, 3, and a single unit as 3.
                const int kind = unit + 1 == units ? 3 : static_cast<int>(unit % 4);
                PlayPhrase(track, motifs[phrase], start + unit * unitTicks, kind,
                           piece_.form[s].energy);
            }
        }
    }

    // Plays the motif from `start`: as it is (0), answered with its second
    // half turned upside down (1), a step higher (2), or closing on the
    // chord's root (3).
    void PlayPhrase(TMidiTrackWriter& track, const TMotif& motif, uint32_t start, int kind,
                    double energy)
    {
        // A copy, because the variations below change steps and drop notes while the motif must
        // stay as it is for later units.
        std::vector<TMotifNote> notes = motif.notes;
        const uint32_t half = BarTicks();
        if (kind == 1)
            for (TMotifNote& note : notes)
                if (note.onset >= half)
                    note.step = -note.step;
        // The closing form keeps the first bar, cuts its last note at the bar line, and replaces
        // the second bar with one note that ends a beat early to leave a breath.
        if (kind == 3) {
            std::erase_if(notes, [half](const TMotifNote& note) { return note.onset >= half; });
            if (!notes.empty())
                notes.back().length = std::min(notes.back().length, half - notes.back().onset);
            notes.push_back({half, half - kQuarter, 0});
        }
        const int middle = (piece_.melodyLow + piece_.melodyHigh) / 2;
        // Every unit starts again from the middle of the range, so the line cannot drift from one
        // phrase to the next.
        int key = NearestChordTone(*SpanAt(start).chord, middle);
        // Only the first note uses the anchor, but the later steps are relative to it, so raising
        // it by two melody pitches lifts the whole phrase.
        int anchor = motif.anchor + (kind == 2 ? 2 : 0);
        for (size_t i = 0; i < notes.size(); ++i) {
            const TMotifNote& note = notes[i];
            const TChord& chord = *SpanAt(start + note.onset).chord;
            // The list is rebuilt for the chord under each note, so the previous key is first
            // matched to its nearest pitch there and the step is counted from that. The range must
            // hold at least one usable pitch; twelve keys are enough for any chord with intervals.
            const std::vector<int> pitches = MelodyPitches(chord);
            int index = NearestIndex(pitches, key) + (i == 0 ? anchor : note.step);
            // A step off the end of the range is taken the other way, so the line turns back
            // instead of repeating the edge note. The clamp below covers the case where both ways
            // leave the list.
            if (index < 0 || index >= static_cast<int>(pitches.size()))
                index = NearestIndex(pitches, key) - (i == 0 ? anchor : note.step);
            key = pitches[std::clamp(index, 0, static_cast<int>(pitches.size()) - 1)];
            // Notes that start a bar, last two beats or more, or fall on every second beat for at
            // least a beat must be chord tones. The others may pass through scale tones.
            const bool strong = note.onset % half == 0 || note.length >= 2 * kQuarter ||
                                (note.onset % (2 * kQuarter) == 0 && note.length >= kQuarter);
            if (kind == 3 && i + 1 == notes.size())
                key = NearestRoot(chord, key);
            else if (strong)
                key = NearestChordTone(chord, key);
            const int accent = note.onset % half == 0 ? 12 : (note.onset % kQuarter == 0 ? 5 : 0);
            Play(track, kMelody, start + note.onset, note.length, key,
                 Velocity(88 + accent, energy), note.length >= kQuarter ? 0.95 : 0.85);
        }
    }

    int NearestRoot(const TChord& chord, int key) const
    {
        // The nearest root at or below the key. More than 6 semitones away, the root above is
        // nearer: for root C, key 67 goes up to 72, while 66 stays with 60.
        const int below = key - PitchClass(key - chord.root);
        const int root = key - below > 6 ? below + 12 : below;
        // Comparing the clamped value with the root tests whether it is in range. If not, one
        // octave brings it back, provided the range spans at least twelve keys.
        return std::clamp(root, piece_.melodyLow, piece_.melodyHigh) == root ? root
               : root < piece_.melodyLow                                     ? root + 12
                                                                             : root - 12;
    }

    // Chord tones plus the scale's tones that do not clash a semitone against
    // one of them, within the melody's range.
    std::vector<int> MelodyPitches(const TChord& chord) const
    {
        std::vector<int> keys;
        for (int key = piece_.melodyLow; key <= piece_.melodyHigh; ++key) {
            const int degree = PitchClass(key - piece_.tonic);
            const bool inScale =
                std::find(piece_.scale.begin(), piece_.scale.end(), degree) != piece_.scale.end();
            // Chord tones count even outside the scale. In C major over a C chord, F is dropped
            // beside E and B beside C, leaving C, D, E, G and A. Keys come out ascending, which
            // the index steps in PlayPhrase depend on.
            if (InChord(chord, key) ||
                (inScale && !InChord(chord, key - 1) && !InChord(chord, key + 1)))
                keys.push_back(key);
        }
        return keys;
    }

    void WriteComp(TMidiTrackWriter& track)
    {
        Setup(track, "Chords", kComp, piece_.compProgram, 88, 44);
        for (const TSpan& span : spans_) {
            const double energy = piece_.form[span.section].energy;
            // The last chord is held for its full length instead of being played in the part's
            // pattern.
            if (IsFinal(span)) {
                for (int key : Voicing(*span.chord, 55))
                    Play(track, kComp, span.start, span.length, key, Velocity(70, energy), 1.0);
                continue;
            }
            // Bars are counted from the start of the chord, so a chord that enters in mid-bar
            // starts its pattern afresh, cut to the beats it has.
            for (uint32_t bar = span.start; bar < span.start + span.length; bar += BarTicks())
                CompBar(track, span, bar, std::min(BarTicks(), span.start + span.length - bar),
                        energy);
        }
    }

    void CompBar(TMidiTrackWriter& track, const TSpan& span, uint32_t bar, uint32_t length,
                 double energy)
    {
        const TChord& chord = *span.chord;
        // Each pair is a start and a length in eighths. Hits that start beyond the chord's share
        // of the bar are dropped, so a chord of 2 beats plays {0, 2} and {3, 2} but not {6, 1}.
        auto hits = [&](const std::vector<std::pair<uint32_t, uint32_t>>& eighths,
                        const std::vector<int>& keys, int velocity) {
            for (auto [at, count] : eighths)
                if (at * kEighth < length)
                    for (int key : keys)
                        Play(track, kComp, bar + at * kEighth, count * kEighth, key,
                             Velocity(velocity, energy), 0.8);
        };
        switch (piece_.comp) {
        case TCompStyle::Syncopated:
            hits(random_.Chance(0.5)
                     ? std::vector<std::pair<uint32_t, uint32_t>>{{0, 2}, {3, 2}, {6, 1}}
                     : std::vector<std::pair<uint32_t, uint32_t>>{{0, 1}, {2, 2}, {5, 3}},
                 Voicing(chord, 57), 70);
            break;
        case TCompStyle::Sustained:
            for (int key : Voicing(chord, 55))
                Play(track, kComp, bar, length, key, Velocity(58, energy), 1.0);
            // Controller 11 is expression: it rises from 70 to 110 halfway through the bar, so
            // held chords swell without being struck again.
            track.ControlChange(bar, kComp, 11, 70);
            track.ControlChange(bar + length / 2, kComp, 11, 110);
            break;
        case TCompStyle::Strummed:
            for (uint32_t e = 0; e * kEighth < length; ++e)
                hits({{e, 1}}, Voicing(chord, 52), e % 2 ? 72 : 58);
            break;
        case TCompStyle::Charleston:
            hits(random_.Chance(0.6) ? std::vector<std::pair<uint32_t, uint32_t>>{{0, 3}, {3, 1}}
                                     : std::vector<std::pair<uint32_t, uint32_t>>{{2, 1}, {6, 1}},
                 Voicing(chord, 52, true), 66);
            break;
        case TCompStyle::Arpeggio:
            Arpeggio(track, chord, bar, length, energy);
            break;
        }
    }

    // The left hand of a piano: root low, then fifth, tenth and octave, each
    // ringing to the end of the bar.
    void Arpeggio(TMidiTrackWriter& track, const TChord& chord, uint32_t bar, uint32_t length,
                  double energy)
    {
        const int root = PlaceKey(chord.root, 41);
        // With a C chord the root is 48, the fifth 55, the octave 60 and the tenth 64. The fifth
        // is simply the chord's third listed tone, so the order of the intervals matters here.
        const int fifth = root + ChordTone(chord, 2), third = root + 12 + ChordTone(chord, 1);
        const std::array<int, 8> pattern = {root,      fifth, third, fifth,
                                            root + 12, fifth, third, fifth};
        for (uint32_t e = 0; e * kEighth < length; ++e)
            Play(track, kComp, bar + e * kEighth, length - e * kEighth, pattern[e % pattern.size()],
                 Velocity(e == 0 ? 78 : 64, energy), 1.0);
    }

    void WriteBass(TMidiTrackWriter& track)
    {
        if (piece_.bass == TBassStyle::None)
            return;
        Setup(track, "Bass", kBass, piece_.bassProgram, 104, 64);
        for (size_t i = 0; i < spans_.size(); ++i) {
            const TSpan& span = spans_[i];
            // The last chord has no successor, so it counts as its own next chord.
            const TChord& next = *spans_[std::min(i + 1, spans_.size() - 1)].chord;
            const double energy = piece_.form[span.section].energy;
            const int root = PlaceKey(span.chord->root, 33);
            // Held notes are struck again every two bars so that a long chord does not fade away;
            // the final chord gets the same treatment in any style.
            if (IsFinal(span) || piece_.bass == TBassStyle::Pedal) {
                for (uint32_t at = 0; at < span.length; at += 2 * BarTicks())
                    Play(track, kBass, span.start + at, std::min(2 * BarTicks(), span.length - at),
                         root, Velocity(84, energy), 0.98);
                continue;
            }
            for (uint32_t bar = 0; bar < span.length; bar += BarTicks()) {
                const bool lastBar = bar + BarTicks() >= span.length;
                // Only the last bar of a chord leads to the next root; earlier bars lead back to
                // their own. Both are placed from key 33, so the bass stays in one register.
                const int target = lastBar ? PlaceKey(next.root, 33) : root;
                BassBar(track, *span.chord, span.start + bar,
                        std::min(BarTicks(), span.length - bar), root, target, energy);
            }
        }
    }

    void BassBar(TMidiTrackWriter& track, const TChord& chord, uint32_t bar, uint32_t length,
                 int root, int target, double energy)
    {
        const int fifth = root + ChordTone(chord, 2);
        // A semitone below or a whole tone above the coming root. The draw is made for every style
        // that gets here, even where the value goes unused, so moving it into one case would
        // change the others' output.
        const int approach = target + (random_.Chance(0.5) ? -1 : 2);
        auto note = [&](uint32_t at, uint32_t duration, int key, int velocity) {
            if (at < length)
                Play(track, kBass, bar + at, std::min(duration, length - at), key,
                     Velocity(velocity, energy), 0.9);
        };
        switch (piece_.bass) {
        case TBassStyle::Groove:
            note(0, 3 * kEighth, root, 96);
            note(3 * kEighth, kEighth, root + 12, 78);
            note(2 * kQuarter, kQuarter, fifth, 86);
            note(3 * kQuarter, kEighth, root, 80);
            note(length - kEighth, kEighth, approach, 76);
            break;
        case TBassStyle::Driving:
            for (uint32_t e = 0; e * kEighth < length; ++e) {
                // The last eighth before a new root plays the fifth instead of the octave, to
                // announce the change.
                const bool beforeChange = (e + 1) * kEighth >= length && target != root;
                note(e * kEighth, kEighth, beforeChange ? fifth : (e % 4 == 3 ? root + 12 : root),
                     e % 2 ? 80 : 96);
            }
            break;
        case TBassStyle::Walking:
            for (uint32_t beat = 0; beat * kQuarter < length; ++beat) {
                const bool last = (beat + 1) * kQuarter >= length;
                // Root first, then up through the chord, then a semitone either side of the next
                // root. From a C chord to F in four beats: 36, 40, 43, then 40 or 42 before the
                // 41.
                const int key = beat == 0 ? root
                                : last    ? target + (random_.Chance(0.5) ? -1 : 1)
                                          : root + ChordTone(chord, static_cast<int>(beat));
                note(beat * kQuarter, kQuarter, key, beat == 0 ? 92 : 82);
            }
            break;
        case TBassStyle::None:
        // WriteBass deals with these two before it calls this method.
        case TBassStyle::Pedal:
            break;
        }
    }

    void WritePad(TMidiTrackWriter& track)
    {
        if (piece_.padProgram < 0)
            return;
        Setup(track, "Pad", kPad, piece_.padProgram, 72, 84);
        for (const TSpan& span : spans_)
            for (int key : Voicing(*span.chord, 62))
                Play(track, kPad, span.start, span.length, key,
                     Velocity(48, piece_.form[span.section].energy), 1.0);
    }

    void WriteDrums(TMidiTrackWriter& track)
    {
        if (piece_.drums == TDrumStyle::None)
            return;
        Setup(track, "Drums", kDrums, -1, 96, 64);
        for (size_t s = 0; s < piece_.form.size(); ++s) {
            const TSection& section = piece_.form[s];
            if (!section.drums)
                continue;
            const auto [start, end] = sections_[s];
            // A crash marks the entry of a lively section, but not the opening of the piece.
            if (s > 0 && section.energy >= 0.6)
                Hit(track, start, kCrash, 100, section.energy);
            for (uint32_t bar = start; bar < end; bar += BarTicks()) {
                // The closing bar is a single crash and kick. A final chord longer than one bar
                // keeps the normal beat until its last bar.
                if (IsFinal(SpanAt(bar)) && bar + BarTicks() >= end) {
                    Hit(track, bar, kCrash, 104, section.energy);
                    Hit(track, bar, kKick, 100, section.energy);
                    continue;
                }
                // Every section but the last ends in a fill, which leads into the next one.
                const bool fill = bar + BarTicks() >= end && s + 1 < piece_.form.size();
                DrumBar(track, bar, section.energy, fill, (bar - start) / BarTicks());
            }
        }
    }

    void Hit(TMidiTrackWriter& track, uint32_t at, int drum, int velocity, double energy)
    {
        Play(track, kDrums, at, kSixteenth, drum, Velocity(velocity, energy), 1.0);
    }

    // Sixteenth-note grids: 'x' a hit, '-' a soft hit, '.' nothing.
    void Grid(TMidiTrackWriter& track, uint32_t bar, const char* pattern, int drum, int velocity,
              double energy)
    {
        // The patterns used here have 16 characters, or 1920 ticks: a bar of four beats. Soft hits
        // get two thirds of the velocity, so 72 becomes 48.
        for (uint32_t step = 0; pattern[step]; ++step)
            if (pattern[step] != '.')
                Hit(track, bar + step * kSixteenth, drum,
                    pattern[step] == 'x' ? velocity : velocity * 2 / 3, energy);
    }

    void DrumBar(TMidiTrackWriter& track, uint32_t bar, double energy, bool fill, uint32_t barIndex)
    {
        switch (piece_.drums) {
        case TDrumStyle::LaidBack:
            Grid(track, bar, barIndex % 2 ? "x.....x..x..x..." : "x.....x...x.....", kKick, 96,
                 energy);
            Grid(track, bar, energy < 0.5 ? "....x.......x..." : "....x.......x..-",
                 energy < 0.5 ? kSideStick : kSnare, 90, energy);
            // Every fourth bar the closed hat leaves its last two steps empty, so the open hat
            // below can sound there alone.
            Grid(track, bar, barIndex % 4 == 3 ? "x-x-x-x-x-x-x-.." : "x-x-x-x-x-x-x-x-",
                 kClosedHat, 72, energy);
            if (barIndex % 4 == 3)
                Grid(track, bar, "..............x.", kOpenHat, 70, energy);
            break;
        case TDrumStyle::Rock:
            // At the highest energy the kick falls on all four beats.
            Grid(track, bar, energy >= 0.9 ? "x...x...x...x..." : "x.......x.x.....", kKick, 100,
                 energy);
            // In a fill the hat stops before the last beat, where the snare plays four sixteenths.
            // With enough energy, high and low toms alternate through the beat before it.
            Grid(track, bar, fill ? "....x.......xxxx" : "....x.......x...", kSnare, 96, energy);
            Grid(track, bar, fill ? "x.x.x.x.x.x....." : "x-x-x-x-x-x-x-x-", kClosedHat, 80,
                 energy);
            if (fill && energy >= 0.8)
                Grid(track, bar, "........x.x.....", kHighTom, 90, energy);
            if (fill && energy >= 0.8)
                Grid(track, bar, ".........x.x....", kLowTom, 90, energy);
            break;
        case TDrumStyle::Swing:
            SwingBar(track, bar, energy, fill);
            break;
        case TDrumStyle::None:
            break;
        }
    }

    void SwingBar(TMidiTrackWriter& track, uint32_t bar, double energy, bool fill)
    {
        for (uint32_t beat = 0; beat < static_cast<uint32_t>(piece_.beatsPerBar); ++beat) {
            const uint32_t at = bar + beat * kQuarter;
            Hit(track, at, kRide, beat % 2 ? 84 : 72, energy);
            // Extra ride strokes follow the second and fourth beats. They are written on the plain
            // eighth; Play delays them only if the piece has swing set.
            if (beat % 2)
                Hit(track, at + kEighth, kRide, 62, energy);
            if (beat % 2)
                Hit(track, at, kPedalHat, 70, energy);
            Hit(track, at, kKick, 34, energy);
            // A soft snare on about one off-beat in five. The draw comes before the fill test, so
            // fill bars use up as many draws as others.
            if (random_.Chance(0.2) && !fill)
                Hit(track, at + kEighth, kSnare, 40, energy);
        }
        if (fill) {
            Hit(track, bar + 2 * kQuarter + kEighth, kSnare, 80, energy);
            Hit(track, bar + 3 * kQuarter, kMidTom, 84, energy);
            Hit(track, bar + 3 * kQuarter + kEighth, kSnare, 90, energy);
        }
    }

    const TPiece& piece_;
    // Shared by velocities, chord patterns, bass and swing drums; the seed makes the sequence
    // repeatable.
    TRandom random_;
    // Back to back in tick order, and not changed after Layout, so references and addresses of
    // spans stay valid.
    std::vector<TSpan> spans_;
    // Start and end tick of each section, with the same index as the piece's form; the end is
    // exclusive.
    std::vector<std::pair<uint32_t, uint32_t>> sections_;
    uint32_t musicEnd_ = 0;
    uint32_t endTick_ = 0;
};

} // namespace

TChord Chord(const std::string& symbol, int beats)
{
    static const std::map<std::string, std::vector<int>> kQualities = {
        {"", {0, 4, 7}},
        {"m", {0, 3, 7}},
        {"7", {0, 4, 7, 10}},
        {"maj7", {0, 4, 7, 11}},
        {"m7", {0, 3, 7, 10}},
        {"6", {0, 4, 7, 9}},
        {"sus4", {0, 5, 7}},
        {"sus2", {0, 2, 7}},
        {"9", {0, 4, 7, 10, 14}},
        {"m9", {0, 3, 7, 10, 14}},
        {"maj9", {0, 4, 7, 11, 14}},
        {"add9", {0, 4, 7, 14}},
    };
    static const std::map<char, int> kLetters = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5},
                                                 {'G', 7}, {'A', 9}, {'B', 11}};
    if (symbol.empty() || !kLetters.count(symbol[0]))
        throw std::runtime_error("unknown chord " + symbol);
    TChord chord{symbol, kLetters.at(symbol[0]), {}, beats};
    size_t at = 1;
    // The accidental is read only directly after the letter, so "Bb7" is B lowered to 10 with
    // quality "7". Wrapping keeps "Cb" at 11 and not -1.
    if (at < symbol.size() && (symbol[at] == '#' || symbol[at] == 'b'))
        chord.root = PitchClass(chord.root + (symbol[at++] == '#' ? 1 : -1));
    // All that remains must match a quality exactly; there is no partial match, so a new chord
    // type needs its own entry in the table.
    const auto quality = kQualities.find(symbol.substr(at));
    if (quality == kQualities.end())
        throw std::runtime_error("unknown chord " + symbol);
    chord.intervals = quality->second;
    return chord;
}

std::string ComposeMidi(const TPiece& piece)
{
    // Each call builds a new composer from the seed, so repeated calls give the same file.
    return TComposer(piece).Compose();
}

double PieceSeconds(const TPiece& piece)
{
    // Lays out the chords but writes no notes; it still throws if a section ends inside a bar.
    return TComposer(piece).Seconds();
}

} // namespace vxassets
