#pragma once
// The press preview of a game in development: an introduction, a review
// built from a template of the score's band, a verdict sentence, the overall
// bar and the reviewer's name. Nothing in the world changes.
//
// The screen draws its random choices from its own generator (a preview is
// cosmetic), so opening it never moves the game's random sequence; the
// draws are passed in, which also makes every text reproducible in tests.

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

struct TWorld;

constexpr int32_t ReviewBandCount = 5;
constexpr int32_t ReviewTemplateLines = 7;
constexpr int32_t OverallBarMax = 150;
constexpr int32_t VerdictReference = 90;

// The five review memos, one template per line, lowest band first:
// Memo_40_60, memo_60_75, Memo_75_90, Memo_95_110, Memo_110_150.
using TReviewTemplates =
    std::array<std::array<std::string_view, ReviewTemplateLines>, ReviewBandCount>;
extern const TReviewTemplates ReviewTemplates;
// The memos' control names, in the order of ReviewTemplates.
extern const std::array<std::string_view, ReviewBandCount> ReviewMemoNames;

extern const std::array<std::string_view, 6> ReviewerFirstNames;
extern const std::array<std::string_view, 6> ReviewerLastNames;

// The band (0..4) of a score: 0..60, 61..75, 76..94, 95..110, 111 and up.
// A score below 0 reviews as the lowest band and one above 210 as the
// highest, so every game gets a review.
int32_t ReviewBandOf(int32_t score);

// Replaces every placeholder, case-sensitively: the game's name forms by the
// title, "<Genre>"/"<genre>" by the genre name and the company forms by the
// player's company name. Any other spelling stays as written.
void FillReviewTemplate(const TWorld& world, std::string_view templ, const std::string& title,
                        const std::string& genreName, std::string& text);

// The verdict sentence: the prefix and the suffix of d = score - reference
// + jitter - 7 (jitter 0..14); the prefix alone when d is below -200 or
// above 100.
void ReviewVerdictText(const std::string& prefix, int32_t score, int32_t reference, int32_t jitter,
                       std::string& text);

// The random choices of one preview, each in the range of its draw.
struct TPreviewDraws {
    int32_t Intro = 0;     // 0..5
    int32_t Line = 0;      // 0..6
    int32_t Verdict = 0;   // 0..14
    int32_t Bar = 0;       // 0..2
    int32_t FirstName = 0; // 0..5
    int32_t LastName = 0;  // 0..5
};
// Draws the choices in the order the preview is composed; random(n) gives
// 0..n - 1.
TPreviewDraws DrawPreview(const std::function<int32_t(int32_t)>& random);

struct TPreviewView {
    std::string Label_game;     // the title
    std::string Label_genre;    // the genre's name
    std::string Label_platform; // the platform's name
    std::string RichEdit1;      // the introduction
    std::string Memo1;          // the review and its verdict
    int32_t Band = 0;           // the memo the review came from
    int32_t Overall = 0;        // the bar's position, 0..OverallBarMax
    std::string Label_reviewer; // "written by ..."
};

// The preview of a game: its title, platform (1..500), genre (1..30) and
// review score.
TPreviewView PreviewView(const TWorld& world, const std::string& title, int32_t platform,
                         int32_t genre, int32_t score, const TPreviewDraws& draws);
