#pragma once
// The press previews and reviews screen "Review": what the press writes about
// a game in development once it has been prepared for a playable preview.
// It shows the texts of the core's preview view and changes nothing.

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <string>

#include "platform/form.h"

struct TWorld;
class TBMPButton;
class TLabel;
class TMemo;
class TQProgressBar;
class TRichEdit;
struct TPreviewView;

class TForm_preview : public TForm {
    Q_OBJECT
public:
    explicit TForm_preview(TWorld& world);
    std::span<const TControlSpec> Layout() const override;

    // Builds the texts for the game and shows the form modally.
    void ShowPreview(const std::string& title, int32_t platform, int32_t genre, int32_t score);
    // Builds the texts without showing the form.
    void Prepare(const std::string& title, int32_t platform, int32_t genre, int32_t score);

    void BMPButton1Click(); // "Close"

    // The screen's own draws (0..n - 1), kept apart from the game's random
    // sequence; tests may replace them.
    std::function<int32_t(int32_t)> Draw;

    TLabel* Label_game;
    TLabel* Label_genre;
    TLabel* Label_platform;
    TRichEdit* RichEdit1;
    TMemo* Memo1;
    TQProgressBar* QProgressBar_overall;
    TLabel* Label_reviewer;
    TBMPButton* BMPButton1;
    std::array<TMemo*, 5> ReviewMemos{};

private:
    void CopyView(const TPreviewView& view);
    std::mt19937 random_{std::random_device{}()};
    TWorld& world_;
};

extern TForm_preview* Form_preview;

// Opens the preview of a game: its title, platform (1..500), genre (1..30)
// and review score.
void ShowPreview(const std::string& title, int32_t platform, int32_t genre, int32_t score);
