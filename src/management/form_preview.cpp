/*
 * Presents a review of one game, with its texts, an overall score bar and the reviewer's line.
 * Prepare makes the random choices, has PreviewView turn them into finished texts, and passes the
 * result to CopyView, which fills the controls. ShowPreview does the same and then runs the window
 * modally. The random choices go through Draw, which the constructor sets up and which must
 * therefore exist before Prepare is called.
 */
#include "management/form_preview.h"

#include <QPalette>
#include <vector>

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/q_progress_bar.h"
#include "engine/views/preview_view.h"
#include "model/world.h"
#include "platform/controls/label.h"
#include "platform/controls/memo.h"
#include "platform/controls/rich_edit.h"

TForm_preview* Form_preview = nullptr;

namespace {

constexpr int PreviewClientWidth = 560;
constexpr int PreviewClientHeight = 440;
// Colours are 0x00BBGGRR, so 0x00402010 has red 0x10, green 0x20 and blue 0x40: a dark blue behind
// light captions.
constexpr TColor PreviewBackground = 0x00402010;
constexpr TColor Panel = 0x00301808;
constexpr TColor PreviewCaption = 0x00E0E0E0;
constexpr TColor PreviewValue = 0x0060E0FF;

constexpr TControlStyle kCaption{"Arial", 10, fsNone, PreviewCaption};
constexpr TControlStyle kPreviewValue{"Arial", 10, fsBold, PreviewValue};
constexpr TControlStyle kPreviewText{"Arial", 10, fsNone, PreviewCaption, Panel};
constexpr TControlStyle kReviewer{"Arial", 9, fsItalic, PreviewCaption};
constexpr TControlStyle kTemplates{.hidden = true};

// The reviewer caption given here is only a filler that CopyView replaces. The number in each
// Element entry is the memo's place in ReviewMemos and has to match the order of ReviewTemplates.
constexpr TControlSpec kPreviewLayout[] = {
    // kind       name                   parent left top  w    h   caption    style
    {ckLabel, "Label1", "", 16, 12, 80, 18, "Game :", kCaption},
    {ckLabel, "Label_game", "", 100, 12, 444, 18, "", kPreviewValue,
     Member<&TForm_preview::Label_game>},
    {ckLabel, "Label2", "", 16, 34, 80, 18, "Genre :", kCaption},
    {ckLabel, "Label_genre", "", 100, 34, 444, 18, "", kPreviewValue,
     Member<&TForm_preview::Label_genre>},
    {ckLabel, "Label3", "", 16, 56, 80, 18, "Platform :", kCaption},
    {ckLabel, "Label_platform", "", 100, 56, 444, 18, "", kPreviewValue,
     Member<&TForm_preview::Label_platform>},
    {ckRichEdit, "RichEdit1", "", 16, 84, 528, 104, "", kPreviewText,
     Member<&TForm_preview::RichEdit1>},
    {ckMemo, "Memo1", "", 16, 196, 528, 140, "", kPreviewText, Member<&TForm_preview::Memo1>},
    {ckLabel, "Label4", "", 16, 348, 80, 18, "Overall", kCaption},
    {ckQProgressBar, "QProgressBar_overall", "", 100, 348, 444, 18, "", kPlainStyle,
     Member<&TForm_preview::QProgressBar_overall>},
    {ckLabel, "Label_reviewer", "", 16, 376, 444, 18, "Done by xxxxxxx", kReviewer,
     Member<&TForm_preview::Label_reviewer>},
    {ckBMPButton, "BMPButton1", "", 466, 402, 78, 25, "Close", kCancelStyle,
     Member<&TForm_preview::BMPButton1>, Click<&TForm_preview::BMPButton1Click>},
    // The review templates, one memo per score band, one template a line.
    {ckMemo, "Memo_40_60", "", 0, 0, 10, 10, "", kTemplates,
     Element<&TForm_preview::ReviewMemos, 0>},
    {ckMemo, "memo_60_75", "", 0, 0, 10, 10, "", kTemplates,
     Element<&TForm_preview::ReviewMemos, 1>},
    {ckMemo, "Memo_75_90", "", 0, 0, 10, 10, "", kTemplates,
     Element<&TForm_preview::ReviewMemos, 2>},
    {ckMemo, "Memo_95_110", "", 0, 0, 10, 10, "", kTemplates,
     Element<&TForm_preview::ReviewMemos, 3>},
    {ckMemo, "Memo_110_150", "", 0, 0, 10, 10, "", kTemplates,
     Element<&TForm_preview::ReviewMemos, 4>},
};

} // namespace

TForm_preview::TForm_preview(TWorld& world) : TForm("Form_preview", "Review"), world_(world)
{
    SetBorderStyle(TBorderStyle::bsDialog);
    SetPosition(TPosition::poMainFormCenter);
    resize(PreviewClientWidth, PreviewClientHeight);
    SetColor(PreviewBackground);
    BuildControls(*this, kPreviewLayout);
    // Memo and template list are paired by index alone, so ReviewTemplates needs an entry for each
    // memo, in the same order.
    for (size_t band = 0; band < ReviewMemos.size(); ++band) {
        ReviewMemos[band]->Lines().Assign(
            std::vector<std::string>(ReviewTemplates[band].begin(), ReviewTemplates[band].end()));
    }
    RichEdit1->setReadOnly(true);
    Memo1->SetReadOnly(true);
    Memo1->SetWordWrap(true);
    QProgressBar_overall->SetMaximum(OverallBarMax);
    // Gives a number from 0 to n - 1, fit for picking one of n items: n = 5 yields 0 to 4, n = 1
    // always 0. Zero or less returns 0 at once, because the distribution requires its lower bound
    // not to exceed its upper one.
    Draw = [this](int32_t n) {
        return n <= 0 ? 0 : std::uniform_int_distribution<int32_t>(0, n - 1)(random_);
    };
}

std::span<const TControlSpec> TForm_preview::Layout() const
{
    return kPreviewLayout;
}

// Fills the window without showing it. Each call draws anew, so the same game and score can come
// out with a different review.
void TForm_preview::Prepare(const std::string& title, int32_t platform, int32_t genre,
                            int32_t score)
{
    CopyView(PreviewView(world_, title, platform, genre, score, DrawPreview(Draw)));
}

// Sets every control that varies with the game, so nothing of the previous review remains when the
// form is used again.
void TForm_preview::CopyView(const TPreviewView& view)
{
    RichEdit1->SetText(view.RichEdit1);
    Memo1->SetText(view.Memo1);
    QProgressBar_overall->SetPosition(view.Overall);
    Label_reviewer->SetCaption(view.Label_reviewer);
    Label_game->SetCaption(view.Label_game);
    Label_genre->SetCaption(view.Label_genre);
    Label_platform->SetCaption(view.Label_platform);
}

void TForm_preview::ShowPreview(const std::string& title, int32_t platform, int32_t genre,
                                int32_t score)
{
    // Must precede ShowModal, which holds control until the window is closed.
    Prepare(title, platform, genre, score);
    ShowModal();
}

void TForm_preview::BMPButton1Click()
{
    Close();
}

// Entry point for callers without the form at hand; Form_preview must already point to a
// constructed form.
void ShowPreview(const std::string& title, int32_t platform, int32_t genre, int32_t score)
{
    Form_preview->ShowPreview(title, platform, genre, score);
}
