/*
 * Shows one product's figures, text and graphs, and turns clicks in the window into engine
 * commands. The product is a key and a row kept in the world's Run.ProjectScreens, not in the
 * form: ShowProduct writes them, then Refresh and the button handlers read them. Refresh has the
 * engine work out a view and copies it into controls that BuildControls made from the layout
 * table. A typical handler checks that the command is allowed, asks the player, runs it and then
 * refreshes this window or the desktop. Refusals come back as TCommandResult and appear as a box
 * or as a timed notice.
 */
#include "development/form_product_status.h"

#include <QPalette>
#include <QTextCursor>

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/bmp_button_big.h"
#include "controls/widgets/dx_button.h"
#include "controls/widgets/dx_container.h"
#include "controls/widgets/q_progress_bar.h"
#include "development/form_analyse.h"
#include "development/form_factory_assembly.h"
#include "development/form_newtask_dialog.h"
#include "development/form_vx3advertising.h"
#include "engine/views/product_status_view.h"
#include "management/form_choose_team.h"
#include "management/form_leaderchoose.h"
#include "model/code_sets.h"
#include "model/game_ui.h"
#include "model/project_screens_state.h"
#include "model/rules/project_rules.h"
#include "model/team_dialog_state.h"
#include "model/world.h"
#include "platform/application.h"
#include "platform/canvas.h"
#include "platform/controls/edit.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/rich_edit.h"
#include "platform/screen_host.h"

// Null until the form has been created; ShowProductStatus does nothing while it is.
TForm_product_status* Form_product_status = nullptr;

namespace {

constexpr int ProductStatusClientWidth = 600;
constexpr int ProductStatusClientHeight = 470;
// The engine, release and graph panels share this corner and the size 384 by 140, so they lie over
// one another. The view's flags decide which one is seen.
constexpr int ProductStatusPanelLeft = 8;
constexpr int ProductStatusPanelTop = 72;
// Three seconds, used for refusals shown as notices and for the note that an engine task has
// started.
constexpr int ProductStatusNoticeMs = 3000;
// Pixels below the main window's top edge where FormShow puts a window that stands too high.
constexpr int BelowMainTop = 10;
constexpr TColor ProductStatusBackgroundColour = 0x00402010;
constexpr TColor ProductStatusPanelColour = 0x00301808;
constexpr TColor ProductStatusCaptionColour = 0x00E0E0E0;
constexpr TColor ProductStatusValueColour = 0x0060E0FF;

constexpr TControlStyle kProductStatusText{"Arial", 9, fsNone, ProductStatusCaptionColour};
constexpr TControlStyle kProductStatusValue{"Arial", 9, fsBold, ProductStatusValueColour};
constexpr TControlStyle kName{"Arial", 12, fsBold, clWhite};
constexpr TControlStyle kProductStatusBox{"Courier New", 9, fsNone, ProductStatusCaptionColour,
                                          ProductStatusPanelColour};
constexpr TControlStyle kPanel{.color = ProductStatusPanelColour};
// The three panels start hidden, so none shows before Refresh has applied the view's flags.
constexpr TControlStyle kHiddenPanel{.color = ProductStatusPanelColour, .hidden = true};

// A row with a parent has its position measured from that parent, and the parent's row comes
// first. Some handlers serve two buttons: dxButton7Click runs for BMPButtonbig1 and BMPButtonbig4,
// dxButton5Click for BMPButtonbig2 and BMPButton2, so a change there reaches both. The hidden
// labels LBL_text, LBL_value, lbl_text_bold and lbl_text_header hold the fonts that CopyText
// writes with; changing their style here changes the text box.
constexpr TControlSpec kProductStatusLayout[] = {
    // kind           name                  parent         left top  w    h   caption style
    {ckLabel, "Label_projectName", "", 8, 8, 584, 20, "", kName,
     Member<&TForm_product_status::Label_projectName>},
    {ckLabel, "Label2", "", 8, 34, 90, 16, "Stock :", kProductStatusText},
    {ckLabel, "LBL_stock", "", 100, 34, 90, 16, "0", kProductStatusValue,
     Member<&TForm_product_status::LBL_stock>},
    {ckLabel, "Label3", "", 200, 34, 100, 16, "Current Price :", kProductStatusText},
    {ckLabel, "LBL_price", "", 302, 34, 90, 16, "0", kProductStatusValue,
     Member<&TForm_product_status::LBL_price>},
    {ckLabel, "Label4", "", 400, 34, 100, 16, "Hardware Cost :", kProductStatusText},
    {ckLabel, "lbl_hw_cost", "", 502, 34, 90, 16, "0", kProductStatusValue,
     Member<&TForm_product_status::lbl_hw_cost>},
    {ckLabel, "Label5", "", 8, 52, 90, 16, "Expences", kProductStatusText},
    {ckLabel, "LBL_expence", "", 100, 52, 90, 16, "0", kProductStatusValue,
     Member<&TForm_product_status::LBL_expence>},
    {ckLabel, "Label6", "", 200, 52, 100, 16, "Earnings", kProductStatusText},
    {ckLabel, "LBL_Earn", "", 302, 52, 90, 16, "0", kProductStatusValue,
     Member<&TForm_product_status::LBL_Earn>},
    {ckLabel, "Label7", "", 400, 52, 100, 16, "Sales", kProductStatusText},
    {ckLabel, "LBL_sales", "", 502, 52, 90, 16, "0", kProductStatusValue,
     Member<&TForm_product_status::LBL_sales>},

    // The engine panel.
    {ckdxContainer, "dxContainer3", "", ProductStatusPanelLeft, ProductStatusPanelTop, 384, 140, "",
     kHiddenPanel, Member<&TForm_product_status::dxContainer3>},
    {ckLabel,
     "Label8",
     "dxContainer3",
     10,
     8,
     360,
     16,
     "Initiate Engine Improvements :",
     {"Arial", 9, fsBold, ProductStatusCaptionColour}},
    {ckdxButton, "dxButton2", "dxContainer3", 10, 34, 170, 26, "Upgrade Engine", kPlainStyle,
     Member<&TForm_product_status::dxButton2>, Click<&TForm_product_status::dxButton2Click>},
    {ckdxButton, "dxButton4", "dxContainer3", 200, 34, 170, 26, "Update Engine", kPlainStyle,
     Member<&TForm_product_status::dxButton4>, Click<&TForm_product_status::dxButton4Click>},
    {ckdxButton, "dxButton6", "dxContainer3", 10, 70, 170, 26, "Upgrade Genre", kPlainStyle,
     Member<&TForm_product_status::dxButton6>, Click<&TForm_product_status::dxButton6Click>},
    {ckdxButton, "but_try_sell", "dxContainer3", 200, 70, 170, 26, "Try to Sell Engine",
     kPlainStyle, Member<&TForm_product_status::but_try_sell>,
     Click<&TForm_product_status::but_try_sellClick>},

    // The release panel.
    {ckdxContainer, "dxContainer4", "", ProductStatusPanelLeft, ProductStatusPanelTop, 384, 140, "",
     kHiddenPanel, Member<&TForm_product_status::dxContainer4>},
    {ckBMPButtonbig, "BMPButtonbig2", "dxContainer4", 20, 44, 78, 50, "Release\\game", kPlainStyle,
     Member<&TForm_product_status::BMPButtonbig2>, Click<&TForm_product_status::dxButton5Click>},
    {ckBMPButtonbig, "BMPButtonbig3", "dxContainer4", 142, 44, 78, 50, "Analysis\\Release",
     kPlainStyle, Member<&TForm_product_status::BMPButtonbig3>,
     Click<&TForm_product_status::dxButton8Click>},
    {ckBMPButtonbig, "BMPButtonbig4", "dxContainer4", 264, 44, 78, 50, "Use budget\\pricing",
     kPlainStyle, Member<&TForm_product_status::BMPButtonbig4>,
     Click<&TForm_product_status::dxButton7Click>},

    // The graph panel.
    {ckdxContainer, "dxContainer5", "", ProductStatusPanelLeft, ProductStatusPanelTop, 384, 140, "",
     kHiddenPanel, Member<&TForm_product_status::dxContainer5>},
    {ckLabel, "Label9", "dxContainer5", 8, 4, 206, 16, "Chart Position", kProductStatusText},
    {ckImage, "SW_sales_img", "dxContainer5", 8, 22, 206, 52, "", kPlainStyle,
     Member<&TForm_product_status::SW_sales_img>},
    {ckLabel, "Label10", "dxContainer5", 38, 78, 60, 14, "Week 25", kProductStatusText},
    {ckLabel, "Label11", "dxContainer5", 110, 78, 60, 14, "Week 50", kProductStatusText},
    {ckLabel, "Label12", "dxContainer5", 250, 4, 120, 16, "Weekly income", kProductStatusText},
    {ckImage, "SW_income_img", "dxContainer5", 250, 22, 104, 100, "", kPlainStyle,
     Member<&TForm_product_status::SW_income_img>},

    // The price and the pop-meter.
    {ckLabel, "Label13", "", 404, 80, 188, 16, "Unit price :", kProductStatusText},
    {ckEdit, "Edit1", "", 404, 98, 80, 24, "1000", fsArial10, Member<&TForm_product_status::Edit1>},
    {ckdxButton, "dxbutton3", "", 492, 98, 100, 24, "Set price", kPlainStyle,
     Member<&TForm_product_status::dxbutton3>, Click<&TForm_product_status::dxButton3_oldClick>},
    {ckdxButton, "dxButton3_old", "", 492, 98, 100, 24, "Set new price", kHiddenStyle,
     Member<&TForm_product_status::dxButton3_old>,
     Click<&TForm_product_status::dxButton3_oldClick>},
    {ckBMPButtonbig, "BMPButtonbig1", "", 404, 132, 78, 50, "Budget\\pricing", kPlainStyle,
     Member<&TForm_product_status::BMPButtonbig1>, Click<&TForm_product_status::dxButton7Click>},
    {ckLabel, "Label14", "", 404, 192, 70, 16, "Pop-meter", kProductStatusText},
    {ckQProgressBar, "QProgressBar2_hypemeter", "", 476, 193, 116, 14, "", kPlainStyle,
     Member<&TForm_product_status::QProgressBar2_hypemeter>},

    {ckRichEdit, "RichEdit1", "", 8, 220, 584, 200, "", kProductStatusBox,
     Member<&TForm_product_status::RichEdit1>},
    {ckLabel,
     "LBL_text",
     "",
     8,
     0,
     60,
     14,
     "Text",
     {"Courier New", 9, fsNone, ProductStatusCaptionColour, clDefault, true},
     Member<&TForm_product_status::LBL_text>},
    {ckLabel,
     "LBL_value",
     "",
     70,
     0,
     60,
     14,
     "Value",
     {"Courier New", 9, fsBold, ProductStatusValueColour, clDefault, true},
     Member<&TForm_product_status::LBL_value>},
    {ckLabel,
     "lbl_text_bold",
     "",
     130,
     0,
     60,
     14,
     "Bold",
     {"Courier New", 9, fsBold, ProductStatusCaptionColour, clDefault, true},
     Member<&TForm_product_status::lbl_text_bold>},
    {ckLabel,
     "lbl_text_header",
     "",
     190,
     0,
     60,
     14,
     "Header",
     {"Courier New", 10, fsBold, clWhite, clDefault, true},
     Member<&TForm_product_status::lbl_text_header>},

    {ckBMPButton, "BMPButton1", "", 8, 434, 78, 25, "Close", kCancelStyle,
     Member<&TForm_product_status::BMPButton1>, Click<&TForm_product_status::BMPButton1Click>},
    {ckBMPButton, "BMPButton3", "", 180, 434, 96, 25, " Production", kHiddenStyle,
     Member<&TForm_product_status::BMPButton3>, Click<&TForm_product_status::BMPButton3Click>},
    {ckBMPButton, "BMPButton4", "", 284, 434, 96, 25, "Advertising", kHiddenStyle,
     Member<&TForm_product_status::BMPButton4>, Click<&TForm_product_status::BMPButton4Click>},
    {ckBMPButton, "BMPButton5", "", 388, 434, 96, 25, " Lower cost", kHiddenStyle,
     Member<&TForm_product_status::BMPButton5>, Click<&TForm_product_status::BMPButton5Click>},
    {ckBMPButton, "BMPButton2", "", 514, 434, 78, 25, "Release", kHiddenStyle,
     Member<&TForm_product_status::BMPButton2>, Click<&TForm_product_status::dxButton5Click>},
};

// Shows a command's refusal; a silent refusal has no caption.
bool Refused(const TCommandResult& result)
{
    if (!result.Ok && !result.Caption.empty())
        ShowBox(result.Caption, result.Text, false, false);
    // True also for a refusal without a caption, so the caller stops even though the player saw
    // nothing.
    return !result.Ok;
}

// Works as Refused does, but through a notice that goes away after ProductStatusNoticeMs instead
// of a box the player has to answer.
bool RefusedByNotice(const TGameRun& run, const TCommandResult& result)
{
    if (!result.Ok && !result.Caption.empty())
        ShowNotice(run, result.Caption, result.Text, ProductStatusNoticeMs);
    return !result.Ok;
}

// A white graph with its red middle line and green week marks.
void ClearGraph(TImage& image, std::initializer_list<int> weekMarks)
{
    // The fill has to come first, since it wipes the whole image, the last product's lines
    // included. The middle line lies at half the height: y 26 in the 52 pixel sales image and y 50
    // in the 100 pixel income image.
    TCanvas& canvas = image.Canvas();
    const int width = image.width();
    const int height = image.height();
    canvas.Brush.Color = clWhite;
    canvas.FillRect({0, 0, width, height});
    canvas.Pen.Color = clRed;
    canvas.MoveTo(0, height / 2);
    canvas.LineTo(width, height / 2);
    canvas.Pen.Color = clGreen;
    for (int x : weekMarks) {
        canvas.MoveTo(x, 0);
        canvas.LineTo(x, height);
    }
}

// The segments are taken as image pixels and nothing is scaled here. Each one brings both its
// ends, so a line may have gaps. Call it after ClearGraph, which would paint over it.
void DrawLine(TImage& image, const std::vector<TGraphSegment>& line, TColor colour)
{
    TCanvas& canvas = image.Canvas();
    canvas.Pen.Color = colour;
    for (const TGraphSegment& segment : line) {
        canvas.MoveTo(segment.X1, segment.Y1);
        canvas.LineTo(segment.X2, segment.Y2);
    }
}

} // namespace

TForm_product_status::TForm_product_status(TWorld& world)
    : TForm("Form_product_status", ""), world_(world)
{
    SetBorderStyle(TBorderStyle::bsDialog);
    SetPosition(TPosition::poMainFormCenter);
    resize(ProductStatusClientWidth, ProductStatusClientHeight);
    SetColor(ProductStatusBackgroundColour);
    // Fills the control pointers named by Member in the table, so the lines below that use
    // RichEdit1, dxbutton3 and the meter must stay after it.
    BuildControls(*this, kProductStatusLayout);
    BindControls();
    // Keeps the player from typing in the box; CopyText can still write to it.
    RichEdit1->setReadOnly(true);
    dxbutton3->SetWordWrap(false);
    // Makes the view's pop-meter number a position from 0 to 100.
    QProgressBar2_hypemeter->SetMaximum(100);
}

void TForm_product_status::BindControls() {}

std::span<const TControlSpec> TForm_product_status::Layout() const
{
    // The table has static storage, so the span stays valid for as long as the program runs.
    return kProductStatusLayout;
}

void TForm_product_status::Refresh()
{
    // Worked out anew from the world on each call; the form keeps no copy of the figures. A
    // command's effect is therefore seen here only after another Refresh.
    const TProductStatusView view = ProductStatusView(world_, world_.Run.ProjectScreens.ProductKey,
                                                      world_.Run.ProjectScreens.ProductRow);
    Label_projectName->SetCaption(view.Label_projectName);
    LBL_stock->SetCaption(view.LBL_stock);
    LBL_price->SetCaption(view.LBL_price);
    lbl_hw_cost->SetCaption(view.lbl_hw_cost);
    LBL_expence->SetCaption(view.LBL_expence);
    LBL_Earn->SetCaption(view.LBL_Earn);
    LBL_sales->SetCaption(view.LBL_sales);
    // Replaces whatever the player has typed, so a price that was not set yet is lost on a
    // refresh.
    Edit1->SetText(view.Edit1);
    QProgressBar2_hypemeter->SetPosition(view.QProgressBar2_hypemeter);
    dxContainer3->setVisible(view.dxContainer3);
    dxContainer4->setVisible(view.dxContainer4);
    dxContainer5->setVisible(view.dxContainer5);
    dxButton2->setVisible(view.dxButton2);
    BMPButton2->setVisible(view.BMPButton2);
    BMPButton3->setVisible(view.BMPButton3);
    BMPButton4->setVisible(view.BMPButton4);
    BMPButton5->setVisible(view.BMPButton5);
    // This budget button lies outside the panels and so needs its own visibility, which follows
    // the graph panel. Its twin BMPButtonbig4 is a child of the release panel and appears with it.
    // Both take their enabled state from the same flag.
    BMPButtonbig1->setVisible(view.dxContainer5);
    BMPButtonbig1->setEnabled(view.BudgetEnabled);
    BMPButtonbig4->setEnabled(view.BudgetEnabled);
    CopyText(view);
    DrawGraphs(view);
}

void TForm_product_status::CopyText(const TProductStatusView& view)
{
    // The pieces below are appended, so without this the last product's text would stay above the
    // new one.
    RichEdit1->SetText("");
    // Indexed by the number of the piece's style: 0 takes the font of LBL_text, 1 LBL_value, 2
    // lbl_text_bold and 3 lbl_text_header. The order must match the style enumeration, and a new
    // style needs its font added here at the same place.
    const TFontSpec fonts[] = {FontSpecOf(*LBL_text), FontSpecOf(*LBL_value),
                               FontSpecOf(*lbl_text_bold), FontSpecOf(*lbl_text_header)};
    // A piece without EndsLine lets the next one go on in the same line, which is how one line
    // gets two fonts. For example, "Sold: " without EndsLine followed by "500" with it gives the
    // single line "Sold: 500".
    for (const TProductTextPiece& piece : view.RichEdit1)
        RichEditWrite(*RichEdit1, piece.Text + (piece.EndsLine ? "\r\n" : ""),
                      fonts[static_cast<int>(piece.Style)], TRichEditWriteMode::Append);
    // Appending leaves the box at its end; this brings the first line back into view.
    RichEdit1->moveCursor(QTextCursor::Start);
}

void TForm_product_status::DrawGraphs(const TProductStatusView& view)
{
    // With the graph panel hidden the images keep their old drawing, which is not seen. They are
    // cleared and redrawn on the next refresh that shows the panel.
    if (!view.dxContainer5)
        return;
    // The image starts at x 8 in the panel, so the marks at 50 and 122 fall at 58 and 130 there.
    // That is above the labels "Week 25", which spans 38 to 98, and "Week 50", which spans 110 to
    // 170. Move the labels in the layout along with the marks.
    ClearGraph(*SW_sales_img, {50, 122});
    ClearGraph(*SW_income_img, {50});
    DrawLine(*SW_sales_img, view.SW_sales_img, clBlue);
    DrawLine(*SW_income_img, view.SW_income_img, clBlack);
}

void TForm_product_status::FormShow()
{
    // Runs each time the window is shown, so a caller has only to set the key and row before Show.
    Refresh();
    dxContainer4->move(ProductStatusPanelLeft, ProductStatusPanelTop);
    dxContainer5->move(ProductStatusPanelLeft, ProductStatusPanelTop);
    const TApplication* app = Application();
    const TForm* main = app ? app->MainForm() : nullptr;
    // Moves the window only when its top is above the main window's, and keeps its x. With the
    // main window at y 100, a window at y 60 goes to 110, while one at 104 stays. Without a main
    // window, or if this form is the main one, nothing moves.
    if (main && main != this && y() < main->y())
        move(x(), main->y() + BelowMainTop);
}

void TForm_product_status::dxButton3_oldClick()
{
    // After a refusal the box goes back to the price in LBL_price, so that it does not show a
    // number that was not accepted.
    if (RefusedByNotice(world_.Run, CheckPriceSetting(world_.Run.ProjectScreens.ProductRow))) {
        Edit1->SetText(LBL_price->Caption());
        return;
    }
    const TPriceEntry entry = PriceFromText(Edit1->Text());
    // The return value is dropped on purpose: this call just shows the notice, if there is one,
    // and Valid decides below whether to go on.
    RefusedByNotice(world_.Run, PriceEntryNotice(entry));
    if (!entry.Valid)
        return;
    // Puts the text as PriceFromText read it into the box, so the player sees which price is about
    // to be set before any question about it.
    Edit1->SetText(entry.Text);
    const int32_t platform = world_.Run.ProjectScreens.ProductKey;
    // The question comes up for a raise alone, as the second half is not evaluated otherwise.
    // Answering no restores the old price and leaves the world as it was.
    if (IsPriceRaise(world_, platform, entry.Price) &&
        !ShowBox("Higher price ?",
                 "Are you sure you wish to raise the price. This could decrease sales", true,
                 true)) {
        Edit1->SetText(LBL_price->Caption());
        return;
    }
    // Refreshes whether or not the price was refused, so label and box both end up showing what
    // the world holds.
    Refused(SetPlatformPrice(world_, platform, entry.Price));
    Refresh();
}

void TForm_product_status::dxButton5Click()
{
    // The window closes before the release begins. OnRelease is set from outside and may be empty;
    // calling an empty std::function throws, hence the test.
    Close();
    if (OnRelease)
        OnRelease();
}

void TForm_product_status::dxButton7Click()
{
    if (!ShowBox("Switch to budget pricing", "Do you want to switch to budget pricing on this game",
                 true, true))
        return;
    // A refusal returns before the buttons are disabled, so the player can try again.
    if (Refused(SwitchToBudgetPricing(world_, world_.Run.ProjectScreens.ProductKey,
                                      world_.Run.ProjectScreens.ProductRow)))
        return;
    Refresh();
    // Must follow Refresh, which sets both buttons from the view's BudgetEnabled and would undo
    // this. The next Refresh decides anew.
    BMPButtonbig1->setEnabled(false);
    BMPButtonbig4->setEnabled(false);
}

void TForm_product_status::dxButton8Click()
{
    if (!ShowBox("Analysis of release", "Pay 5000$ for an analysis of the next 3 months game sales",
                 true, false))
        return;
    // No amount is passed, so the 5000$ in the question is plain text and has to agree with what
    // this command charges. The desktop is refreshed after the purchase so that it shows the world
    // as the purchase left it.
    BuyReleaseAnalysis(world_);
    RefreshDesktop();
    form_Analyse->ShowGameReleaseAnalysis(world_.Run.ProjectScreens.ProductKey,
                                          world_.Run.ProjectScreens.ProductRow);
}

void TForm_product_status::BMPButton1Click()
{
    Close();
}

void TForm_product_status::BMPButton3Click()
{
    // The key alone names the product here: a platform is shown with its index as the key and 0 as
    // the row.
    Form_factory_assembly->ShowAssemblyLines(ptPlatform, world_.Run.ProjectScreens.ProductKey, 0);
}

void TForm_product_status::BMPButton4Click()
{
    // Runs before the dialog, so that a refusal keeps the advertising screen from opening.
    if (RefusedByNotice(world_.Run,
                        BeginPlatformAdvertising(world_, world_.Run.ProjectScreens.ProductKey,
                                                 world_.Run.ProjectScreens.ProductRow)))
        return;
    form_vx3advertising->ShowModal();
}

void TForm_product_status::BMPButton5Click()
{
    TWorld& world = world_;
    const int32_t platform = world.Run.ProjectScreens.ProductKey;
    // Checked before any question, so the player does not answer dialogs for a task that would be
    // refused. Saying no below, or cancelling the duration, returns before StartLowerCostTask is
    // reached.
    if (RefusedByNotice(world.Run, LowerCostAllowed(world)))
        return;
    if (!ShowBox("Task : Lower production cost", LowerCostQuestion(world, platform), true, false))
        return;
    int32_t reserved = 0;
    int32_t weeks = 0;
    // weeks is written even when the player cancels, so the return value, not weeks, tells whether
    // to go on.
    if (!AskTaskDuration(reserved, weeks, LowerCostDurationHeader(world, platform), "Weeks"))
        return;
    // The weeks go in where StartEngineTaskClick passes the result of EngineTaskWork. The same
    // number then goes to StartLowerCostTask, so team choice and task agree on the length.
    const int32_t team = ChooseTeam(weeks, 0, 0, 0, pkPlatform, psLowerCost, platform, true, 0);
    int32_t slot = 0;
    if (RefusedByNotice(world.Run, StartLowerCostTask(world, platform, weeks, team, slot)))
        return;
    RefreshDesktop();
}

// Shared by the three engine buttons, which differ only in the task they pass. For an engine the
// key is its platform and the row its genre.
void TForm_product_status::StartEngineTaskClick(TEngineTask task)
{
    TWorld& world = world_;
    const int32_t platform = world.Run.ProjectScreens.ProductKey;
    const int32_t genre = world.Run.ProjectScreens.ProductRow;
    if (Refused(EngineTaskAllowed(world, platform, genre, task)))
        return;
    const bool assign = ShowBox("Assign a team leader",
                                "Assign your best employee for the team leader job or hire a new "
                                "employee for this task",
                                true, false);
    // Saying no ends an Upgrade or a GenreUpgrade here, but an Update goes on to the choice of a
    // team all the same.
    if (!assign && task != TEngineTask::Update)
        return;
    // The leader is the leader of the team chosen for the task.
    const int32_t team = ChooseTeam(EngineTaskWork(world, platform, genre, task), 0, 0, 0, pkEngine,
                                    psEngineUpgrade, platform, false, 0);
    int32_t slot = 0;
    // A refusal ends the click before any staff is assigned. On success slot names the started
    // task for AssignChosenStaff below.
    if (Refused(StartEngineTask(world, platform, genre, task, team, 0, 0, slot)))
        return;
    // The chosen team's Members[1] is handed to the dialog as leader. A result below 1 skips the
    // assignment, but the task has already started and stays so.
    if (form_leaderchoose->Show_form(world.GameState.Teams[team].Members[1]) >= 1)
        AssignChosenStaff(world.Program.TeamDialogs.LeaderChosenCount, slot);
    // Comes after both the start and the staffing, so one refresh covers the two changes.
    RefreshDesktop();
    const TNoticeText notice = EngineTaskStartedNotice(task);
    ShowNotice(world_.Run, notice.Caption, notice.Text, ProductStatusNoticeMs);
}

void TForm_product_status::dxButton2Click()
{
    StartEngineTaskClick(TEngineTask::Upgrade);
}

void TForm_product_status::dxButton4Click()
{
    StartEngineTaskClick(TEngineTask::Update);
}

void TForm_product_status::dxButton6Click()
{
    StartEngineTaskClick(TEngineTask::GenreUpgrade);
}

void TForm_product_status::but_try_sellClick() {}

void TForm_product_status::ShowProduct(int32_t key, int32_t row)
{
    // Set before Show, because FormShow refreshes from these two values.
    world_.Run.ProjectScreens.ProductKey = key;
    world_.Run.ProjectScreens.ProductRow = row;
    // Showing a window that is already visible would not run FormShow again. Hiding it first makes
    // a second product replace the first one's figures.
    if (Visible())
        Hide();
    Show();
}

void ShowProductStatus(int32_t key, int32_t row)
{
    // Does nothing as long as the form has not been created.
    if (Form_product_status)
        Form_product_status->ShowProduct(key, row);
}
