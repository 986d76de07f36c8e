#pragma once
// The end screen "Game is over": the final score, the high score it may set
// in "hs.tmp", the final annual reports, and "Close", which ends the program.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/commands/end_game_commands.h"
#include "management/end_screen_place.h"
#include "platform/form.h"

struct TWorld;
class TBMPButton;
class TImage;
class TLabel;
class TMemo;
class TURLtransparantLabel;

class Tform_end_screen : public TForm {
    Q_OBJECT
public:
    explicit Tform_end_screen(TWorld& world);
    std::span<const TControlSpec> Layout() const override;

    // Computes and shows the final score and stores it when it beats the
    // high score.
    void ComputeFinalScore();

    void URLtransparantLabel1Click(); // "View Final annual reports"
    void BMPButton4Click();           // "Close"

    // The desktop's part, set by the program: QuietDesktop stops the
    // desktop's timers, hides its main panel and gives the desktop's picture;
    // ShowFinalReports brings the desktop's annual report in front and tells
    // where it shows.
    std::function<QImage()> QuietDesktop;
    std::function<TReportOnScreen()> ShowFinalReports;
    // Hides every window of the ended game as the box closes: the turn that
    // ended the game still runs to its end before the program ends, and
    // nothing of the game may come up meanwhile.
    std::function<void()> HideEndedGame;
    // The folder of "hs.tmp"; empty: the program folder.
    std::string ProgramDir;

    TImage* Image1;
    TLabel* Label1; // "Game Over"
    TLabel* Label3;
    TLabel* Label4; // says why a new high score could not be stored
    TURLtransparantLabel* URLtransparantLabel1;
    TBMPButton* BMPButton4;
    TMemo* Memo1;

    // The last score computed.
    TFinalScoreResult Result;

protected:
    void FormShow() override;
    // However it closes, with "Close" or with the window's own close box,
    // the program ends, with no window of the ended game shown again.
    void FormClose() override;

private:
    TWorld& world_;
};

extern Tform_end_screen* form_end_screen;
