/*
 * Runs the negotiation of an engine deal over one candidate game. ShowCandidates covers the form
 * with a panel listing the games; the chosen row gives OpenEngineDeal a year, row, platform and
 * genre, from which it builds a fresh Deal and fills the controls. "Suggest" copies the controls
 * into Deal and has the offer judged, and only an accepted offer enables "Make Deal". Editing a
 * term afterwards disables that button again, so a deal can only be made on the terms that were
 * last judged.
 */
#include "development/form_engine_deal.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <cmath>

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/bmp_button_long.h"
#include "controls/widgets/drawn_icons.h"
#include "kxcontrols/widgets/kx_label_looks.h"
#include "kxcontrols/widgets/kx_spin_edit.h"
#include "model/game_ui.h"
#include "model/world.h"
#include "platform/controls/edit.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/controls/rich_edit.h"
#include "platform/controls/up_down.h"
#include "platform/string_grid.h"

TForm_EngineDeal* Form_EngineDeal = nullptr;

namespace {

constexpr int EngineDealClientWidth = 640;
constexpr int EngineDealClientHeight = 400;
constexpr int EngineDealNoticeMs = 3000;
constexpr int EngineDealGridRowHeight = 17;

constexpr TControlStyle kEngineDealText{"Arial", 9};
constexpr TControlStyle kEngineDealBold{"Arial", 9, fsBold};
constexpr TControlStyle kVerdict{"Arial", 11, fsBold};
constexpr TControlStyle kEngineDealHeading{"Arial", 10, fsBold, clWindowText};

// Panel1 spans the whole client area and shares it with the negotiation controls, so showing or
// hiding that one panel switches between the candidate list and the negotiation. Its grid and
// "Start Negotiation" button name it as parent and go with it.
constexpr TControlSpec kEngineDealLayout[] = {
    // kind        name        parent left top  w    h   caption  style
    {ckKxScreenHeading, "Label_heading", "", 16, 10, 300, 20, "Engine Deal", kEngineDealHeading},
    {ckRichEdit, "RichEdit1", "", 16, 34, 608, 84, "", kEngineDealText,
     Member<&TForm_EngineDeal::RichEdit1>},
    {ckLabel, "Label1", "", 16, 126, 100, 18, "Will pay you:", kEngineDealBold},
    {ckKxSpinEdit, "KxSpinEdit1", "", 120, 122, 110, 22, "", kEngineDealText,
     Member<&TForm_EngineDeal::KxSpinEdit1>},
    {ckLabel, "Label2", "", 234, 126, 16, 18, "$", kEngineDealBold},
    {ckLabel, "Label3", "", 16, 160, 100, 18, "You get ", kEngineDealBold},
    {ckEdit, "Edit1", "", 120, 156, 44, 22, "0", kEngineDealText, Member<&TForm_EngineDeal::Edit1>},
    {ckUpDown, "UpDown1", "", 164, 156, 17, 22, "", kPlainStyle,
     Member<&TForm_EngineDeal::UpDown1>},
    {ckLabel, "Label4", "", 188, 160, 120, 18, "% of the sales ", kEngineDealBold},
    {ckLabel, "Label5", "", 16, 194, 240, 18, "Assign one of your employees for", kEngineDealBold},
    {ckEdit, "Edit2", "", 256, 190, 44, 22, "26", kEngineDealText,
     Member<&TForm_EngineDeal::Edit2>},
    {ckUpDown, "UpDown2", "", 300, 190, 17, 22, "", kPlainStyle,
     Member<&TForm_EngineDeal::UpDown2>},
    {ckLabel, "Label6", "", 16, 218, 600, 18,
     "Weeks supporting the company while they develope the game", kEngineDealText},
    {ckImage, "Image_up", "", 16, 254, 40, 40, "", kHiddenStyle,
     Member<&TForm_EngineDeal::Image_up>},
    {ckImage, "Image_down", "", 16, 254, 40, 40, "", kHiddenStyle,
     Member<&TForm_EngineDeal::Image_down>},
    {ckLabel, "LBL_verdict", "", 66, 264, 540, 22, "", kVerdict,
     Member<&TForm_EngineDeal::LBL_verdict>},
    {ckBMPButton, "dxButton1", "", 16, 356, 78, 25, "Suggest", kPlainStyle,
     Member<&TForm_EngineDeal::dxButton1>, Click<&TForm_EngineDeal::dxButton1Click>},
    {ckBMPButton,
     "dxButton4",
     "",
     104,
     356,
     78,
     25,
     "Make Deal",
     {.disabled = true},
     Member<&TForm_EngineDeal::dxButton4>,
     Click<&TForm_EngineDeal::dxButton4Click>},
    {ckBMPButton, "dxButton2", "", 192, 356, 78, 25, "No Deal", kPlainStyle,
     Member<&TForm_EngineDeal::dxButton2>, Click<&TForm_EngineDeal::dxButton2Click>},
    {ckBMPButton, "dxButton3", "", 546, 356, 78, 25, "Close", kCancelStyle,
     Member<&TForm_EngineDeal::dxButton3>, Click<&TForm_EngineDeal::dxButton3Click>},
    {ckPanel, "Panel1", "", 0, 0, EngineDealClientWidth, EngineDealClientHeight, "", kHiddenStyle,
     Member<&TForm_EngineDeal::Panel1>},
    {ckStringGrid, "StringGrid1", "Panel1", 16, 16, 608, 320, "", kEngineDealText,
     Member<&TForm_EngineDeal::StringGrid1>},
    {ckBMPButtonlong, "dxButton5", "Panel1", 16, 356, 116, 25, "Start Negotiation", kPlainStyle,
     Member<&TForm_EngineDeal::dxButton5>, Click<&TForm_EngineDeal::dxButton5Click>},
};

// Binds an up-down to its edit field with limits and a step. For the weeks field the limits are 26
// and 104 with a step of 4, so clicking up from 26 gives 30, 34 and so on.
void SetupUpDown(TUpDown& upDown, TEdit& edit, int minimum, int maximum, int step)
{
    upDown.SetThousands(false);
    upDown.SetWrap(false);
    upDown.SetMin(minimum);
    upDown.SetMax(maximum);
    upDown.SetIncrement(step);
    upDown.SetAssociate(&edit);
}

} // namespace

TForm_EngineDeal::TForm_EngineDeal(TWorld& world)
    : TForm("Form_EngineDeal", "Engine Deal"), world_(world)
{
    SetBorderStyle(TBorderStyle::bsSingle);
    SetPosition(TPosition::poMainFormCenter);
    resize(EngineDealClientWidth, EngineDealClientHeight);
    // This has to come first: it fills the member pointers named in the layout, and the lines
    // below dereference them.
    BuildControls(*this, kEngineDealLayout);

    // The limits are set before the value, so the starting price of 10000 is already the lowest
    // one allowed.
    KxSpinEdit1->SetMinValue(10000);
    KxSpinEdit1->SetMaxValue(1000000);
    KxSpinEdit1->SetIncrement(5000);
    KxSpinEdit1->SetValue(10000);
    SetupUpDown(*UpDown1, *Edit1, 0, 10, 1);
    UpDown1->SetPosition(0);
    SetupUpDown(*UpDown2, *Edit2, 26, 104, 4);
    UpDown2->SetPosition(26);
    RichEdit1->setReadOnly(true);
    // The thumbs are drawn at the size of their image controls and against the window colour. Both
    // controls share one spot on the form, so at most one should be visible at a time.
    Image_up->SetPicture(ThumbPicture(Image_up->width(), true, palette().window().color()));
    Image_down->SetPicture(ThumbPicture(Image_down->width(), false, palette().window().color()));
    StringGrid1->SetColCount(4);
    StringGrid1->SetFixedRows(1);
    StringGrid1->SetDefaultRowHeight(EngineDealGridRowHeight);

    // The handlers are attached after the starting values are set, so the setup above does not
    // count as an edit by the player.
    KxSpinEdit1->OnChange = [this] { TermsChanged(); };
    UpDown1->OnClick = [this](TUDBtnType) { TermsChanged(); };
    UpDown2->OnClick = [this](TUDBtnType) { TermsChanged(); };
    // Qt emits textEdited only for typing by the user, not for text set by code. Clicks on the
    // arrows therefore need the OnClick handlers above.
    connect(Edit1, &QLineEdit::textEdited, this, [this] { TermsChanged(); });
    connect(Edit2, &QLineEdit::textEdited, this, [this] { TermsChanged(); });
}

std::span<const TControlSpec> TForm_EngineDeal::Layout() const
{
    return kEngineDealLayout;
}

void TForm_EngineDeal::ShowCandidates()
{
    // The list is kept because dxButton5Click looks the chosen game up in it by grid row. Grid and
    // list must be refilled together and in the same order.
    candidates_ = EngineDealCandidates(world_);
    // One extra row holds the header, so an empty list still leaves a grid with its header row.
    StringGrid1->SetRowCount(static_cast<int>(candidates_.size()) + 1);
    const char* header[] = {"Game", "Release", "Year", "Row"};
    for (int col = 0; col < 4; ++col)
        StringGrid1->SetCells(col, 0, header[col]);
    for (size_t i = 0; i < candidates_.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        StringGrid1->SetCells(0, row, candidates_[i].Title);
        StringGrid1->SetCells(1, row, candidates_[i].ReleaseDate);
        StringGrid1->SetCells(2, row, std::to_string(candidates_[i].Year));
        StringGrid1->SetCells(3, row, std::to_string(candidates_[i].Row));
    }
    StringGrid1->SetColWidths(0, 300);
    StringGrid1->SetColWidths(1, 100);
    StringGrid1->Refresh();
    // Year and row are written to the grid but hidden from the player; the selection is resolved
    // through candidates_, not by reading these cells.
    StringGrid1->setColumnHidden(2, true);
    StringGrid1->setColumnHidden(3, true);
    Panel1->show();
    // Raising the panel puts it above the negotiation controls, which stay where they are
    // underneath.
    Panel1->raise();
}

void TForm_EngineDeal::dxButton5Click()
{
    const int row = StringGrid1->Row();
    // Row 0 is the header, so with three candidates rows 1 to 3 are valid and row 3 picks
    // candidates_[2]. With an empty list every row is refused.
    if (row < 1 || row > static_cast<int>(candidates_.size()))
        return;
    const TEngineDealCandidate& chosen = candidates_[static_cast<size_t>(row - 1)];
    Panel1->hide();
    OpenEngineDeal(chosen.Year, chosen.Row, chosen.Platform, chosen.Genre);
}

void TForm_EngineDeal::OpenEngineDeal(int32_t year, int32_t row, int32_t platform, int32_t genre)
{
    // Starting from a new state drops the terms and the verdict of an earlier negotiation.
    Deal = TEngineDealState{};
    Deal.EngineDealGameYear = year;
    Deal.EngineDealGameRow = row;
    Deal.EngineDealPlatform = platform;
    Deal.EngineDealGenre = genre;
    ShowEngineDealTerms();
    Image_up->hide();
    Image_down->hide();
    Deal.EngineDealLimit = ComputeEngineDealPrice(world_, Deal);
    // Deal was handed to the price computation, so the terms are shown again to keep the controls
    // in step with what it holds now.
    ShowEngineDealTerms();

    const TEngineDealFacts facts = EngineDealFacts(world_, year, row);
    const TFontSpec label{"Courier New", 9, clBlack, true};
    // The colour is in blue, green, red byte order, which makes this a dark blue.
    const TFontSpec value{"Arial", 9, 0x00800000, false};
    RichEdit1->SetText("");
    const std::pair<const char*, std::string> lines[] = {
        {"Deveolper : ", facts.Developer},
        {"Game      : ", facts.Title},
        {"Game Preview score : ", facts.PreviewScore},
        {"Game release date  : ", facts.ReleaseDate},
    };
    for (const auto& [caption, text] : lines) {
        RichEditWrite(*RichEdit1, caption, label, TRichEditWriteMode::Append);
        RichEditWrite(*RichEdit1, text + "\r\n", value, TRichEditWriteMode::Append);
    }
    // No offer has been judged for this game yet, so there is nothing to agree on.
    dxButton4->setEnabled(false);
    if (Deal.EngineDealInterested == 0) {
        LBL_verdict->SetCaption("We are not interrested");
        Image_down->show();
        // With "Suggest" disabled, "Make Deal" stays disabled too, because only a judged offer can
        // enable it. The other branch has to enable "Suggest" again, as the form is reused for
        // later games.
        dxButton1->setEnabled(false);
    } else {
        LBL_verdict->SetCaption("What is you offer ?");
        dxButton1->setEnabled(true);
        UpDown1->setEnabled(true);
        UpDown2->setEnabled(true);
    }
    // When the player comes from the candidate list the form is already on screen, and a second
    // modal loop must not be started.
    if (!isVisible())
        ShowModal();
}

void TForm_EngineDeal::ShowEngineDealTerms()
{
    // While this flag is set TermsChanged returns at once, so change events raised by filling the
    // controls are not taken for edits by the player.
    filling_ = true;
    KxSpinEdit1->SetValue(Deal.EngineDealPrice);
    UpDown1->SetPosition(Deal.EngineDealPercent);
    UpDown2->SetPosition(Deal.EngineDealWeeks);
    filling_ = false;
}

void TForm_EngineDeal::TermsChanged()
{
    if (filling_)
        return;
    // The last verdict covered other terms, so the offer has to be suggested again. The verdict
    // text and thumb stay as they are until then.
    dxButton4->setEnabled(false);
}

void TForm_EngineDeal::dxButton1Click()
{
    // The value is rounded to the nearest whole dollar, halves away from zero: 12500.5 becomes
    // 12501. The top price of 1000000 fits easily in 32 bits.
    Deal.EngineDealPrice = static_cast<int32_t>(std::llround(KxSpinEdit1->Value()));
    // The cap is written back to the control, so the player sees the percentage that is really
    // judged.
    if (UpDown1->Position() > 10)
        UpDown1->SetPosition(10);
    Deal.EngineDealPercent = UpDown1->Position();
    Deal.EngineDealWeeks = UpDown2->Position();
    const int32_t rating =
        EngineDealFacts(world_, Deal.EngineDealGameYear, Deal.EngineDealGameRow).Rating;
    const bool accepted = EvaluateEngineDealOffer(Deal, rating, Deal.EngineDealPrice,
                                                  Deal.EngineDealPercent, Deal.EngineDealWeeks);
    LBL_verdict->SetCaption(accepted ? "Great, lets make the deal." : "Not on these terms");
    // This is the one place that enables "Make Deal". The two thumbs get opposite states, so
    // exactly one of them shows after each suggestion.
    dxButton4->setEnabled(accepted);
    Image_up->setVisible(accepted);
    Image_down->setVisible(!accepted);
}

void TForm_EngineDeal::dxButton4Click()
{
    const bool ok = ShowBox("Choose a Team Leader",
                            "Choose the team leader for this support project.\r\nThe choosen "
                            "employee will be assigned for this project for " +
                                std::to_string(Deal.EngineDealWeeks) + " Weeks.",
                            false, false);
    // No leader can be chosen for a support project yet, so the deal is
    // never booked.
    if (ok)
        ShowNotice(world_.Run, "Project canceled", "You did not choose a team leader",
                   EngineDealNoticeMs);
    else
        ShowNotice(world_.Run, "Project canceled", "You canceled the project", EngineDealNoticeMs);
    // The form stays open and returns to a freshly read candidate list.
    ShowCandidates();
}

void TForm_EngineDeal::dxButton2Click()
{
    // Deal is left as it is; the next OpenEngineDeal replaces it.
    Close();
}

void TForm_EngineDeal::dxButton3Click()
{
    Close();
}
