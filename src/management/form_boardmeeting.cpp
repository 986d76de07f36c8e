#include "management/form_boardmeeting.h"

#include <algorithm>

#include "controls/widgets/dx_button.h"
#include "controls/widgets/q_progress_bar.h"
#include "model/world.h"
#include "platform/controls/label.h"

TForm_boardmeeting* Form_boardmeeting = nullptr;

namespace {

constexpr int BoardMeetingFormWidth = 440;
constexpr int BoardMeetingFormHeight = 250;

constexpr TControlStyle kMessage{"Arial", 10, fsBold, 0x00FF0000};
constexpr TControlStyle kBoardMeetingText{"Arial", 9};
constexpr TControlStyle kBold{"Arial", 9, fsBold};

constexpr TControlSpec kBoardMeetingLayout[] = {
    // kind          name             parent left top  w    h   caption  style
    {ckLabel, "Label1", "", 16, 14, 408, 110, "Label1", kMessage,
     Member<&TForm_boardmeeting::Label1>},
    {ckLabel, "Label2", "", 16, 134, 300, 18, "Board members opinion about you :", kBold},
    {ckLabel, "Label3", "", 16, 156, 60, 16, "Good", kBoardMeetingText},
    {ckLabel, "Label4", "", 190, 156, 60, 16, "Neutral", kBoardMeetingText},
    {ckLabel, "Label5", "", 374, 156, 50, 16, "Bad", kBoardMeetingText},
    {ckQProgressBar, "QProgressBar1", "", 16, 174, 408, 18, "", kBoardMeetingText,
     Member<&TForm_boardmeeting::QProgressBar1>},
    {ckdxButton, "dxButton1", "", 176, 210, 88, 26, "Ok", kBoardMeetingText,
     Member<&TForm_boardmeeting::dxButton1>, Click<&TForm_boardmeeting::dxButton1Click>},
};

} // namespace

TForm_boardmeeting::TForm_boardmeeting(TWorld& world)
    : TForm("Form_boardmeeting", "Annual board meeting"), world_(world)
{
    SetBorderStyle(TBorderStyle::bsDialog);
    SetPosition(TPosition::poMainFormCenter);
    resize(BoardMeetingFormWidth, BoardMeetingFormHeight);
    BuildControls(*this, kBoardMeetingLayout);
    Label1->SetWordWrap(true);
    Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QProgressBar1->SetMaximum(100);
    QProgressBar1->SetPosition(50);
}

std::span<const TControlSpec> TForm_boardmeeting::Layout() const
{
    return kBoardMeetingLayout;
}

void TForm_boardmeeting::FormShow()
{
    // Nothing of the game sends the board's words here; the meter shows the
    // members' opinion as the game keeps it (100 the best). The scale above
    // the meter runs from "Good" to "Bad", so the meter reaches as far
    // towards "Bad" as the opinion falls short of the best.
    const int32_t opinion = std::clamp(world_.GameState.BoardOpinion, 0, 100);
    QProgressBar1->SetPosition(100 - opinion);
}

void TForm_boardmeeting::dxButton1Click()
{
    Close();
}
