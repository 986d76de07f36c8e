/*
 * Shows a ranked table of platforms with their good and bad points and a score. The constructor
 * sets up an empty grid with one heading row above AnalysisRows data rows. FormShow calls
 * FillAnalysis, which takes a fresh PlatformAnalysisView of the world and rewrites the headings,
 * the date and all the cells. Nothing is kept between openings except the old cell text, which the
 * next filling overwrites.
 */
#include "management/form_platform_analysis.h"

#include "controls/widgets/dx_button.h"
#include "engine/views/market_reports_view.h"
#include "management/report_windows.h"
#include "model/world.h"
#include "platform/controls/label.h"
#include "platform/string_grid.h"

TForm_platform_analysis* Form_platform_analysis = nullptr;

namespace {

constexpr int PlatformAnalysisFormWidth = 760;
constexpr int PlatformAnalysisFormHeight = 420;

constexpr TControlStyle kPlatformAnalysisHeading{"Arial", 12, fsBold};
constexpr TControlStyle kPlatformAnalysisText{"Arial", 8};
constexpr TControlStyle kDate{"Arial", 9, fsBold};

constexpr TControlSpec kPlatformAnalysisLayout[] = {
    // kind       name          parent left top  w    h   caption  style
    {ckLabel, "Label3", "", 12, 8, 400, 22, "Market Analysis", kPlatformAnalysisHeading},
    {ckLabel, "Label1", "", 12, 34, 736, 44,
     "The analysis rates each platform on the market for game sales from its specs and the "
     "number of units sold worldwide, less the piracy amount, adjusted for the units still in "
     "use. The price and the public opinion are shown as positive or negative effects.",
     kPlatformAnalysisText},
    {ckLabel, "Label2", "", 620, 12, 128, 18, "Week 1, 1980", kDate,
     Member<&TForm_platform_analysis::Label2>},
    {ckStringGrid, "StringGrid1", "", 12, 84, 736, 280, "", kPlatformAnalysisText,
     Member<&TForm_platform_analysis::StringGrid1>},
    {ckdxButton, "dxButton1", "", PlatformAnalysisFormWidth - 100, PlatformAnalysisFormHeight - 38,
     88, 27, "Close", AsCancel(kPlatformAnalysisText), Member<&TForm_platform_analysis::dxButton1>,
     Click<&TForm_platform_analysis::dxButton1Click>},
};

} // namespace

TForm_platform_analysis::TForm_platform_analysis(TWorld& world)
    : TForm("Form_platform_analysis", "Market Analysis"), world_(world)
{
    SetBorderStyle(TBorderStyle::bsDialog);
    SetPosition(TPosition::poMainFormCenter);
    resize(PlatformAnalysisFormWidth, PlatformAnalysisFormHeight);
    BuildControls(*this, kPlatformAnalysisLayout);
    // Label1 has no member pointer in the layout table, so it is looked up by name. The cast holds
    // only while the table has a label under exactly that name.
    static_cast<TLabel*>(FindControl(*this, "Label1"))->SetWordWrap(true);
    Label2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    StringGrid1->SetColCount(4);
    // One row more than the data needs, for the headings in row 0.
    StringGrid1->SetRowCount(AnalysisRows + 1);
    StringGrid1->SetDefaultRowHeight(25);
    // One width for each of the four columns; together they make 730, which just fits the grid's
    // width of 736.
    StringGrid1->SetColumnWidths({150, 250, 230, 100});
    CloseOnEscape(*this);
}

std::span<const TControlSpec> TForm_platform_analysis::Layout() const
{
    return kPlatformAnalysisLayout;
}

void TForm_platform_analysis::FillAnalysis()
{
    const TPlatformAnalysisView view = PlatformAnalysisView(world_);
    const char* headings[] = {"Platform", "Positive effects", "Negative effects", "Analysis Score"};
    for (int col = 0; col < 4; ++col)
        StringGrid1->SetCells(col, 0, headings[col]);
    Label2->SetCaption(view.Label2);
    // The rank doubles as the grid row, since row 0 holds the headings, while the view's array
    // counts from 0: rank 3 reads Rows[2] and writes grid row 3.
    for (int rank = 1; rank <= AnalysisRows; ++rank) {
        const TAnalysisRow& row = view.Rows[static_cast<size_t>(rank - 1)];
        StringGrid1->SetCells(0, rank, row.Name);
        StringGrid1->SetCells(1, rank, row.Strengths);
        StringGrid1->SetCells(2, rank, row.Weaknesses);
        // An entry whose Platform is 0 gets an empty score cell. The cell is still written, so a
        // score from an earlier filling cannot remain.
        StringGrid1->SetCells(3, rank, row.Platform != 0 ? row.ScoreText : std::string());
    }
    StringGrid1->Refresh();
}

void TForm_platform_analysis::FormShow()
{
    FillAnalysis();
}

void TForm_platform_analysis::dxButton1Click()
{
    Close();
}

void ShowPlatformAnalysis()
{
    if (!Form_platform_analysis)
        return;
    // An open window is closed first, so that it is shown anew and FormShow fills it with current
    // figures.
    if (Form_platform_analysis->Visible())
        Form_platform_analysis->Close();
    Form_platform_analysis->ShowModal();
}
