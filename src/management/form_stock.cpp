/*
 * Shows the share list, one company's price graph and the trades in that company. Opening the form
 * fills the grid and then selects a row; the selection stores the Share ID that the trade buttons
 * and both information panels work on. A trade runs through an offer check, a question to the
 * player and the command itself, and a successful one refills the grid and selects the row again.
 * The rules and texts come from the engine's views and commands, while this code places them in
 * controls. The two panels cover the graph, and at most one of them is meant to be seen at a time.
 */
#include "management/form_stock.h"

#include <QHeaderView>
#include <algorithm>
#include <array>

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/dx_button.h"
#include "controls/widgets/sw_string_grid.h"
#include "engine/commands/share_commands.h"
#include "model/game_ui.h"
#include "model/world.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/screen_host.h"

Tform_stock* form_stock = nullptr;

namespace {

constexpr int StockFormWidth = 498;
constexpr int StockFormHeight = 556;
constexpr int StockRowHeight = 18;
constexpr int StockRefusalMs = 2000;
constexpr int SoldMs = 4000;
constexpr const char* QuestionHeader = "Are you sure";
// The column titles broken into lines that fit the narrow percentage columns.
constexpr std::array<const char*, StockGridColumns> kGridTitleLines = {
    "Company", "Share price", "Shares in\nyour\ncompany %", "Your\ncompany\nown %", "Share ID"};

constexpr TControlStyle kStockHeading{"Arial", 11, fsBold};
constexpr TControlStyle kStockText{"Arial", 8};
constexpr TControlStyle kStockBold{"Arial", 8, fsBold};
constexpr TControlStyle kScale{"Arial", 8, fsNone, clGreen};
constexpr TControlStyle kStockPanel{"Arial", 8, fsNone, clDefault, clDefault, true};
// The two hidden buttons share their click handlers with the visible "Sell 5%" and "Buy 5%"
// buttons, so a change to a handler affects both.
constexpr TControlStyle kSellHint{.hidden = true, .hint = "Sell 5% of the company shares"};
constexpr TControlStyle kBuyBackHint{.hidden = true, .hint = "Buy back 5% of you companys shares."};

// Labels beside the graph are placed from the image's top at 44. Label4, for instance, starts at
// 44 + 60 - 8 = 96 and is 16 high, so its middle lies at 104, level with y = 60 inside the graph.
// Panel1 and Panel2 have the same position and size, which is why the handlers hide one before
// showing the other.
constexpr TControlSpec kStockLayout[] = {
    // kind          name          parent    left top  w    h   caption  style
    {ckLabel, "Label1", "", 8, 12, 380, 22, "Company : ", kStockHeading,
     Member<&Tform_stock::Label1>},
    {ckImage, "Image1", "", 8, 44, GraphWidth, GraphHeight, "", kPlainStyle,
     Member<&Tform_stock::Image1>},
    {ckLabel, "Label4", "", 322, 44 + 60 - 8, 60, 16, "", kScale, Member<&Tform_stock::Label4>},
    {ckLabel, "Label3", "", 322, 44 + 120 - 8, 60, 16, "", kScale, Member<&Tform_stock::Label3>},
    {ckLabel, "Label5", "", 8 + 48, 44 + GraphHeight + 3, 60, 16, "", kStockBold,
     Member<&Tform_stock::Label5>},
    {ckLabel, "Label6", "", 8 + 166, 44 + GraphHeight + 3, 132, 16, "", kStockBold,
     Member<&Tform_stock::Label6>},
    {ckBMPButton, "BMPButton1", "", 412, 44, 78, 25, "Sell 5%", kPlainStyle,
     Member<&Tform_stock::BMPButton1>, Click<&Tform_stock::dxButton1Click>},
    {ckBMPButton, "BMPButton2", "", 412, 76, 78, 25, "Buy 5%", kPlainStyle,
     Member<&Tform_stock::BMPButton2>, Click<&Tform_stock::dxButton2Click>},
    {ckBMPButton, "BMPButton3", "", 412, 118, 78, 25, "Company info", kPlainStyle,
     Member<&Tform_stock::BMPButton3>, Click<&Tform_stock::BMPButton3Click>},
    {ckBMPButton, "BMPButton6", "", 412, 150, 78, 25, "Portfolio", kPlainStyle,
     Member<&Tform_stock::BMPButton6>, Click<&Tform_stock::BMPButton6Click>},
    {ckBMPButton, "BMPButton4", "", 412, 198, 78, 25, "Close", kCancelStyle,
     Member<&Tform_stock::BMPButton4>, Click<&Tform_stock::BMPButton4Click>},
    {ckdxButton, "dxButton1", "", 380, 232, 54, 18, "Sell 5%", kSellHint,
     Member<&Tform_stock::dxButton1>, Click<&Tform_stock::dxButton1Click>},
    {ckdxButton, "dxButton2", "", 436, 232, 54, 18, "Buy back 5%", kBuyBackHint,
     Member<&Tform_stock::dxButton2>, Click<&Tform_stock::dxButton2Click>},
    {ckswStringGrid, "swStringGrid1", "", 8, 254, 482, 279, "", kStockText,
     Member<&Tform_stock::swStringGrid1>, Click<&Tform_stock::swStringGrid1Click>},

    {ckPanel, "Panel1", "", 8, 44, 374, GraphHeight, "", kStockPanel, Member<&Tform_stock::Panel1>},
    {ckLabel, "Label7", "Panel1", 10, 12, 230, 16, "Number of hit games by company :", kStockBold},
    {ckLabel, "Label8", "Panel1", 244, 12, 100, 16, "", kStockBold, Member<&Tform_stock::Label8>},
    {ckLabel, "Label9", "Panel1", 10, 38, 300, 16,
     "New and Future games  by company :", kStockBold},
    {ckLabel, "Label10", "Panel1", 10, 58, 354, 80, "", kStockText, Member<&Tform_stock::Label10>},
    {ckBMPButton, "BMPButton5", "Panel1", 286, 146, 78, 25, "Close", kCancelStyle,
     Member<&Tform_stock::BMPButton5>, Click<&Tform_stock::BMPButton5Click>},

    {ckPanel, "Panel2", "", 8, 44, 374, GraphHeight, "", kStockPanel, Member<&Tform_stock::Panel2>},
    {ckLabel, "Label11", "Panel2", 10, 12, 240, 16, "Shares owned by you :", kStockBold},
    {ckLabel, "Label12", "Panel2", 250, 12, 50, 16, "", kStockText, Member<&Tform_stock::Label12>},
    {ckLabel, "Label13", "Panel2", 302, 12, 20, 16, "%", kStockText},
    {ckLabel, "Label14", "Panel2", 10, 36, 240, 16,
     "Average Price you paid for the shares :", kStockBold},
    {ckLabel, "Label15", "Panel2", 250, 36, 110, 16, "", kStockText, Member<&Tform_stock::Label15>},
    {ckLabel, "Label16", "Panel2", 10, 60, 240, 16, "Current share price :", kStockBold},
    {ckLabel, "Label17", "Panel2", 250, 60, 110, 16, "", kStockText, Member<&Tform_stock::Label17>},
    {ckLabel, "Label18", "Panel2", 10, 84, 240, 16, "Share ID", kStockBold},
    {ckLabel, "Label19", "Panel2", 250, 84, 110, 16, "", kStockText, Member<&Tform_stock::Label19>},
    {ckLabel, "Label20", "Panel2", 10, 108, 240, 16, "Latest share Activity :", kStockBold},
    {ckLabel, "Label21", "Panel2", 250, 108, 110, 16, "", kStockText,
     Member<&Tform_stock::Label21>},
    {ckBMPButton, "BMPButton7", "Panel2", 286, 146, 78, 25, "Close", kCancelStyle,
     Member<&Tform_stock::BMPButton7>, Click<&Tform_stock::BMPButton7Click>},
};

// Kept as a plain function with this signature so that it can also be passed to BuyBackShares,
// which puts the question itself.
bool Ask(const std::string& question)
{
    return ShowBox(QuestionHeader, question, true, true);
}

} // namespace

Tform_stock::Tform_stock(TWorld& world) : TForm("form_stock", "The stock exchange"), world_(world)
{
    SetBorderStyle(TBorderStyle::bsDialog);
    SetPosition(TPosition::poMainFormCenter);
    resize(StockFormWidth, StockFormHeight);
    BuildControls(*this, kStockLayout);

    Label10->SetWordWrap(true);
    Label10->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label6->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label12->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The headings must fit the narrow percentage columns.
    swStringGrid1->horizontalHeader()->setFont(QFont("Arial", 7));
    swStringGrid1->SetDefaultRowHeight(StockRowHeight);
    swStringGrid1->SetColCount(StockGridColumns);
    swStringGrid1->SetColumnWidths(StockGridWidths);
}

std::span<const TControlSpec> Tform_stock::Layout() const
{
    return kStockLayout;
}

// Keeps rows_ and the grid in step: grid row 0 holds the titles, so rows_[i] is shown in grid row
// i + 1, and three companies need four grid rows. swStringGrid1Click relies on this offset to find
// the Share ID. The grid is hidden meanwhile, so it is not seen half filled.
void Tform_stock::FillStockGrid()
{
    swStringGrid1->hide();
    rows_ = StockGridRows(world_);
    swStringGrid1->SetRowCount(static_cast<int>(rows_.size()) + 1);
    for (int col = 0; col < StockGridColumns; ++col)
        swStringGrid1->SetCells(col, 0, kGridTitleLines[static_cast<size_t>(col)]);
    for (size_t row = 0; row < rows_.size(); ++row)
        for (int col = 0; col < StockGridColumns; ++col)
            swStringGrid1->SetCells(col, static_cast<int>(row) + 1,
                                    rows_[row].Cells[static_cast<size_t>(col)]);
    swStringGrid1->show();
    // Leaves the player's own company in the graph whatever row is selected. Callers that want the
    // selected company must run swStringGrid1Click afterwards, as FormShow and AfterTrade do.
    DrawSharePriceGraph(OwnCompanyShareId);
}

void Tform_stock::DrawSharePriceGraph(int32_t shareId)
{
    const TSharePriceGraph graph = SharePriceGraphOf(world_, shareId);
    TCanvas& canvas = Image1->Canvas();
    // The canvas keeps what was drawn before, so the old graph is painted over in white first. The
    // price lines come last and therefore lie on top of the year line and the grid lines.
    canvas.Brush.Color = clWhite;
    canvas.FillRect(TRect{0, 0, GraphWidth, GraphHeight});
    canvas.Pen.Color = clRed;
    canvas.MoveTo(GraphYearLineX, 0);
    canvas.LineTo(GraphYearLineX, GraphHeight);
    canvas.Pen.Color = clGreen;
    for (const int y : GraphGridLinesY) {
        canvas.MoveTo(0, y);
        canvas.LineTo(GraphWidth, y);
    }
    canvas.Pen.Color = clBlue;
    for (const TGraphLine& line : graph.Lines) {
        canvas.MoveTo(line.X1, line.Y1);
        canvas.LineTo(line.X2, line.Y2);
    }
    Label3->SetCaption(graph.Label3);
    Label4->SetCaption(graph.Label4);
    Label5->SetCaption(graph.Label5);
    Label6->SetCaption(graph.Label6);
    // Drawing on the canvas changes only the picture; this asks for the repaint that brings it to
    // the screen.
    Image1->update();
}

void Tform_stock::FormShow()
{
    // The row is read before the refill, which may change the number of rows, and is then limited
    // to the company rows. Row 6 in a grid that now has four rows becomes row 3, and row 0, the
    // titles, becomes row 1.
    const int row = swStringGrid1->Row();
    FillStockGrid();
    swStringGrid1->SetRow(std::clamp(row, 1, swStringGrid1->RowCount() - 1));
    swStringGrid1Click();
}

// Makes the clicked row the company that the other buttons act on. The panels are hidden first,
// even if the click selects nothing, because their figures belong to the company chosen before.
void Tform_stock::swStringGrid1Click()
{
    Panel1->hide();
    Panel2->hide();
    const int row = swStringGrid1->Row();
    // The title row and rows beyond the list give Share ID 0. Grid row 3 gives rows_[2].
    const int32_t shareId = row >= 1 && row <= static_cast<int>(rows_.size())
                                ? rows_[static_cast<size_t>(row) - 1].ShareId
                                : 0;
    const TStockSelection selection = StockSelection(world_, shareId);
    // A click that selects no company keeps the earlier selectedShareId_, caption, button states
    // and graph, so the trade buttons still act on the company named in Label1.
    if (!selection.Selected)
        return;
    selectedShareId_ = shareId;
    Label1->SetCaption(selection.Label1);
    // The visible and the hidden sell button get the same state. The buy buttons are not switched
    // here: a purchase that is not possible is refused with a notice after the click.
    BMPButton1->setEnabled(selection.BMPButton1Enabled);
    dxButton1->setEnabled(selection.BMPButton1Enabled);
    BMPButton3->setEnabled(selection.BMPButton3Enabled);
    BMPButton6->setEnabled(selection.BMPButton6Enabled);
    DrawSharePriceGraph(shareId);
}

// One button serves two trades: for the player's own company it issues new shares, for another it
// sells shares the player holds. The offer is checked before the question, so the player is not
// asked about a trade already known to be refused, and answering no leaves the world unchanged.
void Tform_stock::dxButton1Click()
{
    Panel2->hide();
    const bool own = selectedShareId_ == OwnCompanyShareId;
    const TShareOffer offer =
        own ? IssueSharesOffer(world_) : SellSharesOffer(world_, selectedShareId_);
    if (!offer.Check.Ok) {
        ShowNotice(world_.Run, offer.Check.Caption, offer.Check.Text, StockRefusalMs);
        return;
    }
    if (!Ask(offer.Question))
        return;
    const TCommandResult result = own ? IssueShares(world_) : SellShares(world_, selectedShareId_);
    // An issue of own shares reports its result either way, for 4 seconds on success and 2 on
    // refusal. A sale of another company's shares speaks up only when it fails; on success the
    // refilled grid is the answer.
    if (own || !result.Ok)
        ShowNotice(world_.Run, result.Caption, result.Text, result.Ok ? SoldMs : StockRefusalMs);
    if (result.Ok)
        AfterTrade();
}

void Tform_stock::dxButton2Click()
{
    if (selectedShareId_ == OwnCompanyShareId) {
        Panel2->hide();
        // Buying back differs from the other trades: there is no separate offer step here, and the
        // command receives Ask to put its question while it runs.
        const TCommandResult result = BuyBackShares(world_, Ask);
        if (!result.Ok)
            ShowNotice(world_.Run, result.Caption, result.Text, StockRefusalMs);
        else
            AfterTrade();
        return;
    }
    const TShareOffer offer = BuySharesOffer(world_, selectedShareId_);
    Panel2->hide();
    if (!offer.Check.Ok) {
        ShowNotice(world_.Run, offer.Check.Caption, offer.Check.Text, StockRefusalMs);
        return;
    }
    if (!Ask(offer.Question))
        return;
    // The command's own result is checked as well as the offer, and a refusal at this point skips
    // the refresh.
    const TCommandResult result = BuyShares(world_, selectedShareId_);
    if (!result.Ok) {
        ShowNotice(world_.Run, result.Caption, result.Text, StockRefusalMs);
        return;
    }
    AfterTrade();
}

// The row is kept by its number, not by Share ID. The click handler must run after the refill: it
// replaces the player's own graph with that of the selected company, sets the button states anew
// and hides panels that would still show figures from before the trade.
void Tform_stock::AfterTrade()
{
    const int row = swStringGrid1->Row();
    FillStockGrid();
    swStringGrid1->SetRow(std::clamp(row, 1, swStringGrid1->RowCount() - 1));
    swStringGrid1Click();
    RefreshDesktop();
}

// The texts are read once, at this click, and do not follow later changes. Hiding the portfolio
// and raising this panel keeps the two from overlapping in their shared place above the graph.
void Tform_stock::BMPButton3Click()
{
    const TCompanyInfoView view = CompanyInfoView(world_, selectedShareId_);
    Label8->SetCaption(view.Label8);
    Label10->SetCaption(view.Label10);
    Panel2->hide();
    Panel1->show();
    Panel1->raise();
}

// Counterpart of BMPButton3Click for the selected company's holding. Since the figures are a copy
// taken now, both trade handlers hide this panel before they go on.
void Tform_stock::BMPButton6Click()
{
    const TPortfolioView view = PortfolioView(world_, selectedShareId_);
    Label12->SetCaption(view.Label12);
    Label15->SetCaption(view.Label15);
    Label17->SetCaption(view.Label17);
    Label19->SetCaption(view.Label19);
    Label21->SetCaption(view.Label21);
    Panel1->hide();
    Panel2->show();
    Panel2->raise();
}

void Tform_stock::BMPButton4Click()
{
    Close();
}

void Tform_stock::BMPButton5Click()
{
    Panel1->hide();
}

void Tform_stock::BMPButton7Click()
{
    Panel2->hide();
}
