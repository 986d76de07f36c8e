/*
 * Shows the sales chart as a fixed stack of rows, narrowed by platform, genre and region. The
 * constructor builds the controls and calls FormCreate once, which clones a hidden template row
 * for every chart place. Each showing refreshes the date and the platform and genre lists, resets
 * the three filters and fills the chart; after that a change in any combo box fills it again.
 * FillSalesChart turns the choices into a query for the core's view and overwrites the texts and
 * colours of the existing rows, so no panels are created after start-up.
 */
#include "management/form_sales_charts.h"

#include <QPalette>

#include "controls/widgets/bmp_button.h"
#include "engine/turn/turn_driver.h"
#include "engine/views/sales_chart_view.h"
#include "management/report_windows.h"
#include "model/world.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/controls/scroll_box.h"
#include "platform/cursors.h"
#include "platform/text_codec.h"

TForm_salesCharts* Form_salesCharts = nullptr;

namespace {

constexpr int SalesChartsFormWidth = 800;
constexpr int SalesChartsFormHeight = 640;
constexpr int TopBarHeight = 100;
constexpr int SalesChartsRowHeight = 38;
// Together with the row height this gives a step of 46 pixels from one row to the next.
constexpr int SalesChartsRowGap = 8;
constexpr int RowWidth = 760;
// The template row sits one step above the box, so row 1 starts at its top.
constexpr int FirstRowTop = 6;

// A slate blue on which black, red and aqua texts all stand out.
constexpr TColor SalesChartsRowColour = 0x8C7D6E;
constexpr TColor TitleRed = 0x0000FF;   // RGB 255, 0, 0
constexpr TColor MarkerAqua = 0xFFFF00; // RGB 0, 255, 255

constexpr TControlStyle kBar{"Arial", 8, fsNone, clBlack, clWhite};
constexpr TControlStyle kSalesChartsCaption{"Arial", 8, fsBold, clBlack};
constexpr TControlStyle kSalesChartsDate{"Arial", 10, fsBold, clBlack, clWhite};
constexpr TControlStyle kSalesChartsHidden{"Arial", 8, fsUnderline, clBlue, clDefault, true};
constexpr TControlStyle kSalesChartsRowTemplate{"Arial", 8, fsNone, clBlack, SalesChartsRowColour,
                                                true};
constexpr TControlStyle kSalesChartsCell{"Arial", 9, fsNone, clBlack, SalesChartsRowColour};
constexpr TControlStyle kPositionCell{"Arial", 14, fsBold, clBlack, SalesChartsRowColour};
constexpr TControlStyle kTitleCell{"Arial", 10, fsBold, clBlack, SalesChartsRowColour};
constexpr TControlStyle kLastWeekHeading{
    "Arial",   8,     fsBold, clBlack,
    clDefault, false, false,  "Last week position (Calculated in All genre all Platforms)"};
constexpr TControlStyle kWeeksHeading{"Arial",   8,     fsBold, clBlack,
                                      clDefault, false, false,  "Number of weeks on chart"};

// Heading and cell columns, relative to the row: the box adds its frame.
constexpr int HeadingTop = 80;
// Made up of the row's left edge of 6 inside the box and 2 for the frame. A publisher cell at 124
// thus appears at 132, and its heading at 126 + 8 = 134, two pixels inside the cell. Moving the
// template row or a cell means moving the headings too.
constexpr int ColumnShift = 8;

// Panel1 and the panels inside it are only a pattern for FormCreate. Its top is 6 - (38 + 8) =
// -40, one step above the visible area, so that a row's place is simply the template's top plus
// its position times 46.
constexpr TControlSpec kSalesChartsLayout[] = {
    // kind      name          parent       left top  w    h   caption  style
    {ckPanel, "Panel9", "", 0, 0, SalesChartsFormWidth, TopBarHeight, "", kBar},
    {ckPanel, "Panel10", "Panel9", 10, 10, 200, 28, "", kSalesChartsDate},
    {ckLabel, "Label7", "Panel10", 6, 5, 188, 18, "", kSalesChartsDate,
     Member<&TForm_salesCharts::Label7>},
    {ckLabel, "Label1", "Panel9", 230, 8, 160, 16, "Platform", kSalesChartsCaption},
    {ckComboBox, "ComboBox1", "Panel9", 230, 26, 176, 22, "", kBar,
     Member<&TForm_salesCharts::ComboBox1>,
     On<&TComboBox::OnChange, &TForm_salesCharts::ComboBox1Change>},
    {ckLabel, "Label2", "Panel9", 414, 8, 160, 16, "Genre", kSalesChartsCaption},
    {ckComboBox, "ComboBox2", "Panel9", 414, 26, 176, 22, "", kBar,
     Member<&TForm_salesCharts::ComboBox2>,
     On<&TComboBox::OnChange, &TForm_salesCharts::ComboBox2Change>},
    {ckLabel, "Label3", "Panel9", 598, 8, 160, 16, "Continent", kSalesChartsCaption},
    {ckComboBox, "ComboBox3", "Panel9", 598, 26, 140, 22, "", kBar,
     Member<&TForm_salesCharts::ComboBox3>,
     On<&TComboBox::OnChange, &TForm_salesCharts::ComboBox3Change>},
    {ckLabel, "Label4", "Panel9", 10, 52, 200, 16, "Show Best of all times", kSalesChartsHidden},
    {ckBMPButton, "BMPButton1", "Panel9", 712, 52, 78, 25, "Close", kCancelStyle, kNoMember,
     Closes<TForm_salesCharts>},
    {ckLabel, "Label5", "Panel9", 4 + ColumnShift, HeadingTop, 40, 16, "Pos", kSalesChartsCaption},
    {ckLabel, "Label6", "Panel9", 52 + ColumnShift, HeadingTop, 30, 16, "LW", kLastWeekHeading},
    {ckLabel, "Label8", "Panel9", 88 + ColumnShift, HeadingTop, 30, 16, "NW", kWeeksHeading},
    {ckLabel, "Label9", "Panel9", 126 + ColumnShift, HeadingTop, 200, 16, "Publisher",
     kSalesChartsCaption},
    {ckLabel, "Label10", "Panel9", 412 + ColumnShift, HeadingTop, 160, 16, "Platform",
     kSalesChartsCaption},
    {ckLabel, "Label11", "Panel9", 590 + ColumnShift, HeadingTop, 160, 16, "Genre",
     kSalesChartsCaption},
    {ckScrollBox, "ScrollBox1", "", 0, TopBarHeight, SalesChartsFormWidth,
     SalesChartsFormHeight - TopBarHeight, "", kPlainStyle, Member<&TForm_salesCharts::ScrollBox1>},
    {ckPanel, "Panel1", "ScrollBox1", 6, FirstRowTop - (SalesChartsRowHeight + SalesChartsRowGap),
     RowWidth, SalesChartsRowHeight, "", kSalesChartsRowTemplate,
     Member<&TForm_salesCharts::Panel1>},
    {ckPanel, "Panel2", "Panel1", 2, 2, 44, SalesChartsRowHeight - 4, "0", kPositionCell},
    {ckPanel, "Panel3", "Panel1", 124, 20, 284, 16, "Publisher", kSalesChartsCell},
    {ckPanel, "Panel4", "Panel1", 410, 20, 176, 16, "Platform", kSalesChartsCell},
    {ckPanel, "Panel5", "Panel1", 588, 20, 168, 16, "Genre", kSalesChartsCell},
    {ckPanel, "Panel6", "Panel1", 124, 2, 632, 18, "Game Name", kTitleCell},
    {ckPanel, "Panel7", "Panel1", 50, 20, 34, 16, "-", kSalesChartsCell},
    {ckPanel, "Panel8", "Panel1", 86, 20, 34, 16, "-", kSalesChartsCell},
};

// The template cells in chart column order.
constexpr const char* kTemplateCells[7] = {"Panel2", "Panel3", "Panel4", "Panel5",
                                           "Panel6", "Panel7", "Panel8"};

// Changes a copy of the control's palette and sets it back, so the background the cell took from
// the template is kept and only the text colour differs.
void SetTextColour(QWidget& control, TColor colour)
{
    QPalette colours = control.palette();
    colours.setColor(QPalette::WindowText, ToQColor(colour));
    control.setPalette(colours);
}

// Leaving the switch through Plain gives black, and so would a value without a case of its own.
TColor MarkColour(TChartMark mark)
{
    switch (mark) {
    case TChartMark::PlayerGame:
        return TitleRed;
    case TChartMark::EarnsPlayerMoney:
        return MarkerAqua;
    case TChartMark::Plain:
        break;
    }
    return clBlack;
}

// A panel with the template's place, look and bevels under a new parent.
TPanel* CopyPanel(const TPanel& source, QWidget& parent, TAlignment alignment)
{
    // The parent owns the copy and deletes it, so nobody else has to. Neither the caption nor the
    // child panels are taken over, which is why FormCreate copies the cells one by one and writes
    // their texts itself.
    auto* copy = new TPanel(&parent);
    // The place is relative to the parent, so a cell keeps its offset within the row when it moves
    // to a new one.
    copy->setGeometry(source.geometry());
    copy->setFont(source.font());
    copy->setPalette(source.palette());
    copy->setAutoFillBackground(source.autoFillBackground());
    copy->setMinimumSize(source.minimumSize());
    copy->setMaximumSize(source.maximumSize());
    copy->SetBevelOuter(source.BevelOuter());
    copy->SetBevelInner(source.BevelInner());
    copy->SetAlignment(alignment);
    return copy;
}

} // namespace

TForm_salesCharts::TForm_salesCharts(TWorld& world)
    : TForm("Form_salesCharts", "Sales Charts"), world_(world)
{
    SetBorderStyle(TBorderStyle::bsSingle);
    SetPosition(TPosition::poMainFormCenter);
    resize(SalesChartsFormWidth, SalesChartsFormHeight);
    BuildControls(*this, kSalesChartsLayout);
    for (TComboBox* box : {ComboBox1, ComboBox2, ComboBox3})
        box->SetStyle(csDropDownList);
    // The regions are filled once here because they do not depend on the world; platforms and
    // genres do and are rebuilt on each showing.
    for (const std::string& region : SalesChartRegionItems())
        ComboBox3->Items().Add(region);
    CloseOnEscape(*this);
    // Comes after BuildControls, since it needs Panel1, ScrollBox1 and the named template cells to
    // exist.
    FormCreate();
}

std::span<const TControlSpec> TForm_salesCharts::Layout() const
{
    return kSalesChartsLayout;
}

// Builds the rows and stores them in ChartCells for FillSalesChart. The column order is that of
// kTemplateCells: position, publisher, platform, genre, title, last week, weeks on chart. Both
// methods address the cells by these numbers, so a change of order has to be made in both.
void TForm_salesCharts::FormCreate()
{
    Panel1->hide();
    std::array<TPanel*, 7> templates{};
    for (size_t cell = 0; cell < templates.size(); ++cell) {
        Bind(templates[cell], *this, kTemplateCells[cell]);
        // Set on the templates before the loop below, because CopyPanel takes the bevels from its
        // source. Only the position cell looks sunken.
        templates[cell]->SetBevelOuter(cell == 0 ? bvLowered : bvNone);
    }
    QWidget& box = ScrollBox1->ClientArea();
    // Positions count from 1 as shown to the player, while ChartCells starts at 0, hence the minus
    // one.
    for (int position = 1; position <= SalesChartRows; ++position) {
        TChartCells& row = ChartCells[static_cast<size_t>(position - 1)];
        row.Row = CopyPanel(*Panel1, box, taCenter);
        // Position 1 lands at -40 + 46 = 6 and position 2 at -40 + 92 = 52.
        row.Row->move(Panel1->x(), Panel1->y() + (Panel1->height() + SalesChartsRowGap) * position);
        // Columns 0, 5 and 6 hold short figures and are centred; the names and titles in 1 to 4
        // start at the left.
        for (size_t cell = 0; cell < templates.size(); ++cell)
            row.Cells[cell] = CopyPanel(*templates[cell], *row.Row,
                                        cell == 0 || cell >= 5 ? taCenter : taLeftJustify);
        // The position cell keeps its number for good.
        row.Cells[0]->SetCaption(std::to_string(position));
        row.Cells[1]->SetCaption("Publisher");
        row.Cells[2]->SetCaption("Platform");
        row.Cells[3]->SetCaption("Genre");
        row.Cells[4]->SetCaption("Game Name");
        row.Cells[5]->SetCaption("-");
        row.Cells[6]->SetCaption("-");
        // The cells were added before this call, so they appear with their row and need no show of
        // their own.
        row.Row->show();
    }
    // The rows were placed by hand, so the area is fitted to them once all are in place.
    box.adjustSize();
}

// The filters do not survive a reopening: all three boxes go back to their first entry.
void TForm_salesCharts::FormShow()
{
    Label7->SetCaption(TurnDateText(world_.Run));
    // Emptied before refilling, or every showing would append the same entries again.
    for (TComboBox* box : {ComboBox1, ComboBox2}) {
        box->Items().Clear();
        box->SetText("");
    }
    // Each entry carries its key beside the text, and FillSalesChart looks the key up by index.
    for (const TKeyedItem& item : SalesChartPlatformItems(world_))
        ComboBox1->AddItem(item.Text, item.Key);
    for (const TKeyedItem& item : SalesChartGenreItems(world_))
        ComboBox2->AddItem(item.Text, item.Key);
    ComboBox1->SetItemIndex(0);
    ComboBox2->SetItemIndex(0);
    ComboBox3->SetItemIndex(0);
    // Runs once, after all three boxes are set, because the fill also reads ComboBox3 for the
    // region.
    FillSalesChart(ComboBox1->ItemIndex(), ComboBox2->ItemIndex());
}

void TForm_salesCharts::ComboBox1Change()
{
    FillSalesChart(ComboBox1->ItemIndex(), ComboBox2->ItemIndex());
}

void TForm_salesCharts::ComboBox2Change()
{
    FillSalesChart(ComboBox1->ItemIndex(), ComboBox2->ItemIndex());
}

// The region is not passed along; FillSalesChart takes it from ComboBox3 itself.
void TForm_salesCharts::ComboBox3Change()
{
    FillSalesChart(ComboBox1->ItemIndex(), ComboBox2->ItemIndex());
}

// Takes list indexes, not keys. Index 0, or -1 for no selection, leaves that part of the choice at
// its default, so the first entry of either list sets no filter.
void TForm_salesCharts::FillSalesChart(int platformChoice, int genreChoice)
{
    setCursor(Screen().Cursors(crHourGlass));
    TSalesChartChoice choice;
    // The index is translated through the stored key: choosing entry 3 filters by the key kept
    // with entry 3, which need not be 3.
    if (platformChoice > 0)
        choice.Platform = static_cast<int32_t>(ComboBox1->ItemData(platformChoice));
    if (genreChoice > 0)
        choice.Genre = static_cast<int32_t>(ComboBox2->ItemData(genreChoice));
    // Regions are numbered from 1, so the first entry, index 0, asks for region 1. Unlike the
    // other two lists, the first entry here is passed on as a choice.
    choice.Region = ComboBox3->ItemIndex() + 1;
    const TSalesChartView view = SalesChartView(world_, world_.Database.List_Company, choice);
    // Walks the rows and the view side by side, so the view must supply at least as many rows as
    // the form has. Each text is overwritten, which leaves nothing of the previous filter; cell 0
    // is skipped because its number is fixed.
    for (size_t place = 0; place < ChartCells.size(); ++place) {
        const TSalesChartRow& row = view.Rows[place];
        const TChartCells& cells = ChartCells[place];
        cells.Cells[1]->SetCaption(row.Publisher);
        cells.Cells[2]->SetCaption(row.Platform);
        cells.Cells[3]->SetCaption(row.Genre);
        cells.Cells[4]->SetCaption(row.Title);
        cells.Cells[5]->SetCaption(row.LastWeek);
        cells.Cells[6]->SetCaption(row.Weeks);
        // Set on every fill, plain rows included, since a red or aqua mark would otherwise stay on
        // the place after another game had moved into it.
        SetTextColour(*cells.Cells[4], MarkColour(row.TitleMark));
        SetTextColour(*cells.Cells[1], MarkColour(row.PublisherMark));
    }
    unsetCursor();
}

// Does nothing while the form has not been created. The window is shown without waiting for it to
// close, and raise brings it to the front if it is already open behind others.
void ShowSalesCharts()
{
    if (!Form_salesCharts)
        return;
    Form_salesCharts->Show();
    Form_salesCharts->raise();
}
