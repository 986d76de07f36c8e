/*
 * Shows a read-only dialog that sets two release dates for one game side by side.
 * ShowGameReleaseAnalysis looks the game up in the world and hands its title, platform and genre
 * to ShowReleaseAnalysis, which calls Prepare and then blocks in ShowModal. Prepare asks
 * ReleaseAnalysisView for all the text, and WritePane turns each piece into formatted output using
 * the fonts of two hidden labels. No result is kept, so every opening computes the analysis anew
 * from the world.
 */
#include "development/form_analyse.h"

#include <QPalette>
#include <QTextCursor>

#include "controls/widgets/bmp_button.h"
#include "engine/views/release_analysis_view.h"
#include "model/world.h"
#include "platform/controls/label.h"
#include "platform/controls/rich_edit.h"

Tform_Analyse* form_Analyse = nullptr;

namespace {

// Both panes are 258 wide: 16 + 258 = 274, a gap of 12, then 286 + 258 = 544, which leaves the
// same margin of 16.
constexpr int ClientWidth = 560;
constexpr int ClientHeight = 330;
// Colours are 0x00BBGGRR, so Value 0x0060E0FF is red 255, green 224, blue 96: a light yellow, also
// on the label named lbl_normal_blue.
constexpr TColor Background = 0x00402010;
constexpr TColor Panel = 0x00301808;
constexpr TColor Caption = 0x00E0E0E0;
constexpr TColor Value = 0x0060E0FF;

constexpr TControlStyle kText{"Arial", 10, fsNone, Caption};
constexpr TControlStyle kValue{"Arial", 10, fsBold, Value};
constexpr TControlStyle kHeading{"Arial", 10, fsBold, clWhite};
constexpr TControlStyle kBox{"Arial", 10, fsNone, Caption, Panel};

constexpr TControlSpec kLayout[] = {
    // kind     name         parent left top  w    h   caption  style
    {ckLabel, "Label1", "", 16, 14, 80, 18, "Title :", kText},
    {ckLabel, "Label4", "", 100, 14, 444, 18, "", kValue, Member<&Tform_Analyse::Label4>},
    {ckLabel, "Label2", "", 16, 36, 80, 18, "Platform :", kText},
    {ckLabel, "Label5", "", 100, 36, 444, 18, "", kValue, Member<&Tform_Analyse::Label5>},
    {ckLabel, "Label3", "", 16, 58, 80, 18, "Genre :", kText},
    {ckLabel, "Label6", "", 100, 58, 444, 18, "", kValue, Member<&Tform_Analyse::Label6>},
    {ckLabel, "Label7", "", 16, 88, 258, 18, "Release now :", kHeading},
    {ckRichEdit, "RichEdit1", "", 16, 108, 258, 170, "", kBox, Member<&Tform_Analyse::RichEdit1>},
    {ckLabel, "Label8", "", 286, 88, 258, 18, "Release in 3 months :", kHeading},
    {ckRichEdit, "RichEdit2", "", 286, 108, 258, 170, "", kBox, Member<&Tform_Analyse::RichEdit2>},
    {ckLabel,
     "lbl_normal",
     "",
     16,
     0,
     60,
     14,
     "Normal",
     {"Arial", 9, fsNone, Caption, clDefault, true},
     Member<&Tform_Analyse::lbl_normal>},
    {ckLabel,
     "lbl_normal_blue",
     "",
     80,
     0,
     60,
     14,
     "Value",
     {"Arial", 9, fsBold, Value, clDefault, true},
     Member<&Tform_Analyse::lbl_normal_blue>},
    {ckBMPButton, "BMPButton1", "", 466, 292, 78, 25, "Close", kCancelStyle,
     Member<&Tform_Analyse::BMPButton1>, Click<&Tform_Analyse::BMPButton1Click>},
};

} // namespace

Tform_Analyse::Tform_Analyse(TWorld& world)
    : TForm("form_Analyse", "Release Analysis"), world_(world)
{
    SetBorderStyle(TBorderStyle::bsDialog);
    SetPosition(TPosition::poMainFormCenter);
    resize(ClientWidth, ClientHeight);
    SetColor(Background);
    // Fills the control pointers, which have no initial value, so nothing may use them earlier.
    BuildControls(*this, kLayout);
    RichEdit1->setReadOnly(true);
    RichEdit2->setReadOnly(true);
}

std::span<const TControlSpec> Tform_Analyse::Layout() const
{
    return kLayout;
}

void Tform_Analyse::Prepare(const std::string& title, int32_t platform, int32_t genre)
{
    const TReleaseAnalysisView view = ReleaseAnalysisView(world_, title, platform, genre);
    Label4->SetCaption(view.Label4);
    Label5->SetCaption(view.Label5);
    Label6->SetCaption(view.Label6);
    WritePane(*RichEdit1, view.RichEdit1);
    WritePane(*RichEdit2, view.RichEdit2);
}

void Tform_Analyse::ShowReleaseAnalysis(const std::string& title, int32_t platform, int32_t genre)
{
    Prepare(title, platform, genre);
    ShowModal();
}

void Tform_Analyse::ShowGameReleaseAnalysis(int32_t year, int32_t row)
{
    // Both range checks must come before the indexing below.
    if (!TGameTable::InRange(year) || !TGameYearRows::InRange(row))
        return;
    const TGameEntry& game = world_.Games[year][row];
    if (game.Title.Empty())
        return;
    ShowReleaseAnalysis(game.Title.Str(), game.Platform, game.Genre);
}

void Tform_Analyse::WritePane(TRichEdit& pane, const TReleaseAnalysisPane& text)
{
    // RichEditWrite appends here, so the text of the last game has to go first.
    pane.SetText("");
    // The hidden labels act as a style sheet: changing their layout rows changes the pane text.
    const TFontSpec caption = FontSpecOf(*lbl_normal);
    const TFontSpec value = FontSpecOf(*lbl_normal_blue);
    for (const TAnalysisPiece& piece : text.Text)
        RichEditWrite(pane, piece.Text, piece.Font == TAnalysisFont::Caption ? caption : value,
                      TRichEditWriteMode::Append);
    // Scrolls a long text back to its first line.
    pane.moveCursor(QTextCursor::Start);
}

void Tform_Analyse::BMPButton1Click()
{
    Close();
}
