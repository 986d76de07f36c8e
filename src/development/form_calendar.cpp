/*
 * Lists a year's releases week by week in four text panes. FormShow refills the filter boxes from
 * the world and then calls RedrawCalendar, as does every handler except the Close button's. That
 * method empties the panes, turns the year choice into a real year and sends each week to
 * DrawCalendarWeek, which reads the filters through Choice, gets the text runs from CalendarWeek
 * and appends them. The boxes must be filled before a redraw, because Choice takes its keys from
 * their selected items. The file-level flag CalendarDrawing blocks nested drawing.
 */
#include "development/form_calendar.h"

#include <QPalette>
#include <QTextCursor>
#include <algorithm>

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/dx_check_box.h"
#include "controls/widgets/dx_container.h"
#include "model/world.h"
#include "platform/application.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/label.h"
#include "platform/controls/rich_edit.h"

Tform_Calendar* form_Calendar = nullptr;

namespace {

// The panes start at 4, 252, 500 and 748, a step of 248 for a width of 244. The last ends at 748 +
// 244 = 992 inside the 1000 wide container, so a wider pane needs new positions and a wider
// window.
constexpr int CalendarClientWidth = 1016;
constexpr int CalendarClientHeight = 720;
constexpr int PaneWidth = 244;
constexpr int PaneHeight = 586;

// Byte order is blue, green, red, so 0x00FF0000 is pure blue and 0x000000FF pure red.
constexpr TColor DarkBlue = 0x00800000;
constexpr TColor Blue = 0x00FF0000;
constexpr TColor Maroon = 0x00000080;
constexpr TColor Red = 0x000000FF;

constexpr TControlStyle kCalendarText{"Arial", 9, fsNone, clBlack};
constexpr TControlStyle kCalendarBox{"Arial", 9};
// These three colour both the legend and the games in the panes, since the legend labels also lend
// their fonts.
constexpr TControlStyle kMediocre{"Arial", 9, fsBold, clBlack};
constexpr TControlStyle kAverage{"Arial", 9, fsBold, Maroon};
constexpr TControlStyle kGood{"Arial", 9, fsBold, Red};
constexpr TControlStyle kFrame{"Arial", 10, fsBold, DarkBlue};
// Hidden labels that only lend their fonts.
constexpr TControlStyle kWeekFont{"Arial", 9, fsBold, DarkBlue, clDefault, true};
constexpr TControlStyle kPlatformFont{"Arial", 9, fsBold, Blue, clDefault, true};
constexpr TControlStyle kNameFont{"Arial", 9, fsNone, Blue, clDefault, true};

// Set while a week is being written: a drawing call that finds it set
// returns at once.
bool CalendarDrawing = false;

// ComboBox3 and ComboBox4 share the handler ComboBox2Change. The panes start 22 pixels down, which
// leaves room for the container's caption.
constexpr TControlSpec kCalendarLayout[] = {
    // kind       name           parent left top  w    h   caption  style
    {ckLabel, "Label1", "", 8, 12, 34, 16, "Year", kCalendarText},
    {ckComboBox, "ComboBox1", "", 44, 8, 80, 24, "", kCalendarBox,
     Member<&Tform_Calendar::ComboBox1>,
     On<&TComboBox::OnChange, &Tform_Calendar::ComboBox1Change>},
    {ckLabel, "Label2", "", 140, 12, 56, 16, "Platform", kCalendarText},
    {ckComboBox, "ComboBox3", "", 198, 8, 220, 24, "", kCalendarBox,
     Member<&Tform_Calendar::ComboBox3>,
     On<&TComboBox::OnChange, &Tform_Calendar::ComboBox2Change>},
    {ckLabel, "Label3", "", 434, 12, 44, 16, "Genre", kCalendarText},
    {ckComboBox, "ComboBox4", "", 480, 8, 200, 24, "", kCalendarBox,
     Member<&Tform_Calendar::ComboBox4>,
     On<&TComboBox::OnChange, &Tform_Calendar::ComboBox2Change>},
    {ckdxCheckbox, "dxCheckbox1", "", 8, 42, 200, 20, "Show Console Releases", kCalendarText,
     Member<&Tform_Calendar::dxCheckbox1>, Click<&Tform_Calendar::dxCheckbox1Click>},
    {ckdxCheckbox, "dxCheckbox2", "", 216, 42, 190, 20, "Show Game Releases", kCalendarText,
     Member<&Tform_Calendar::dxCheckbox2>, Click<&Tform_Calendar::dxCheckbox2Click>},
    {ckdxCheckbox, "dxCheckbox4", "", 414, 42, 230, 20, "Show Average rated games", kCalendarText,
     Member<&Tform_Calendar::dxCheckbox4>, Click<&Tform_Calendar::dxCheckbox4Click>},
    {ckdxCheckbox, "dxCheckbox3", "", 652, 42, 240, 20, "Show Mediocre rated games", kCalendarText,
     Member<&Tform_Calendar::dxCheckbox3>, Click<&Tform_Calendar::dxCheckbox3Click>},
    {ckdxCheckbox, "dxCheckbox5", "", 900, 42, 100, 20, "", kHiddenStyle,
     Member<&Tform_Calendar::dxCheckbox5>},
    {ckdxContainer, "dxContainer1", "", 8, 72, 1000, 612, "", kFrame,
     Member<&Tform_Calendar::dxContainer1>},
    {ckRichEdit, "RichEdit1", "dxContainer1", 4, 22, PaneWidth, PaneHeight, "", kCalendarBox,
     Member<&Tform_Calendar::RichEdit1>},
    {ckRichEdit, "RichEdit2", "dxContainer1", 252, 22, PaneWidth, PaneHeight, "", kCalendarBox,
     Member<&Tform_Calendar::RichEdit2>},
    {ckRichEdit, "RichEdit3", "dxContainer1", 500, 22, PaneWidth, PaneHeight, "", kCalendarBox,
     Member<&Tform_Calendar::RichEdit3>},
    {ckRichEdit, "RichEdit4", "dxContainer1", 748, 22, PaneWidth, PaneHeight, "", kCalendarBox,
     Member<&Tform_Calendar::RichEdit4>},
    {ckLabel, "LBL_med", "", 8, 694, 200, 16, "Black = Mediocre Rating", kMediocre,
     Member<&Tform_Calendar::LBL_med>},
    {ckLabel, "lbl_average", "", 216, 694, 200, 16, "Moroon = Average Rating", kAverage,
     Member<&Tform_Calendar::lbl_average>},
    {ckLabel, "lbl_good", "", 424, 694, 200, 16, "Red = Good Rating", kGood,
     Member<&Tform_Calendar::lbl_good>},
    {ckLabel, "LBL_week", "", 640, 694, 40, 16, "Week", kWeekFont,
     Member<&Tform_Calendar::LBL_week>},
    {ckLabel, "LBL_blue_bold", "", 690, 694, 40, 16, "Platform", kPlatformFont,
     Member<&Tform_Calendar::LBL_blue_bold>},
    {ckLabel, "LBL_Blue", "", 740, 694, 40, 16, "Name", kNameFont,
     Member<&Tform_Calendar::LBL_Blue>},
    {ckBMPButton, "BMPButton1", "", 930, 690, 78, 25, "Close", kCancelStyle,
     Member<&Tform_Calendar::BMPButton1>, Click<&Tform_Calendar::BMPButton1Click>},
};

} // namespace

Tform_Calendar::Tform_Calendar(TWorld& world)
    : TForm("form_Calendar", "Release Calendar"), world_(world)
{
    SetBorderStyle(TBorderStyle::bsDialog);
    resize(CalendarClientWidth, CalendarClientHeight);
    BuildControls(*this, kCalendarLayout);
    // A drop-down list allows only listed items, so a selection has a key for Choice to read.
    for (TComboBox* box : {ComboBox1, ComboBox3, ComboBox4})
        box->SetStyle(csDropDownList);
    dxCheckbox1->SetChecked(true);
    dxCheckbox2->SetChecked(true);
    dxCheckbox4->SetChecked(true);
    dxCheckbox3->SetChecked(false);
    dxCheckbox5->SetChecked(true);
    dxContainer1->SetShowCaption(true);
    dxContainer1->SetLayout(dxTextTop);
    dxContainer1->SetBoundLines(blAll);
    dxContainer1->SetBoundColor(DarkBlue);
    dxContainer1->SetShowBoundLines(true);
    for (TRichEdit* pane : {RichEdit1, RichEdit2, RichEdit3, RichEdit4}) {
        pane->setReadOnly(true);
        pane->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    }
}

std::span<const TControlSpec> Tform_Calendar::Layout() const
{
    return kCalendarLayout;
}

// Resets the year, platform and genre to their first items at each showing, while the tick boxes
// keep their state.
void Tform_Calendar::FormShow()
{
    // The main window's place and size, but never smaller than the panes
    // and the legend need.
    if (TApplication* app = Application(); app && app->MainForm() && app->MainForm() != this) {
        // With a main window of 1280 x 700 the calendar becomes 1280 x 720: the width is taken
        // over, the height raised to the minimum.
        const QRect main = app->MainForm()->geometry();
        setGeometry(main.left(), main.top(), std::max(main.width(), CalendarClientWidth),
                    std::max(main.height(), CalendarClientHeight));
    }
    FillCalendarFilters();
    RedrawCalendar();
}

void Tform_Calendar::FillCalendarFilters()
{
    filters_ = CalendarFilters(world_);
    const auto fill = [](TComboBox& box, const std::vector<TKeyedItem>& items) {
        box.Items().Clear();
        // The key travels with the item, so Choice does not depend on the order of the list.
        for (const TKeyedItem& item : items)
            box.AddItem(item.Text, item.Key);
        box.SetItemIndex(0);
    };
    fill(*ComboBox3, filters_.ComboBox3);
    fill(*ComboBox4, filters_.ComboBox4);
    fill(*ComboBox1, filters_.ComboBox1);
    dxContainer1->SetCaption(filters_.dxContainer1);
    for (TRichEdit* pane : {RichEdit1, RichEdit2, RichEdit3, RichEdit4})
        pane->SetText("");
}

TCalendarChoice Tform_Calendar::Choice() const
{
    const auto keyOf = [](const TComboBox& box) {
        return static_cast<int32_t>(box.ItemData(box.ItemIndex()));
    };
    TCalendarChoice choice;
    // This key is an offset that RedrawCalendar adds to the current year, not a year itself.
    choice.YearIndex = keyOf(*ComboBox1);
    choice.Platform = keyOf(*ComboBox3);
    choice.Genre = keyOf(*ComboBox4);
    choice.ShowConsoles = dxCheckbox1->Checked();
    choice.ShowGames = dxCheckbox2->Checked();
    // The numbers run against the order on screen: dxCheckbox4 is Average and dxCheckbox3 is
    // Mediocre.
    choice.ShowAverage = dxCheckbox4->Checked();
    choice.ShowMediocre = dxCheckbox3->Checked();
    return choice;
}

void Tform_Calendar::DrawCalendarWeek(TRichEdit& pane, int32_t year, int32_t week)
{
    if (CalendarDrawing)
        return;
    // From here on the flag, the wait cursor and the hidden pane must all be undone at the end. A
    // return added in between would leave the flag set, and each later call would then draw
    // nothing.
    CalendarDrawing = true;
    setCursor(Qt::WaitCursor);
    // Hidden while it is filled, so the pane does not repaint after each run.
    pane.hide();
    const TCalendarChoice choice = Choice();
    for (const TCalendarRun& run : CalendarWeek(world_, year, week, choice)) {
        // Start value for a font that the switch does not list.
        const TLabel* fontLabel = LBL_week;
        switch (run.Font) {
        case TCalendarFont::Week:
            fontLabel = LBL_week;
            break;
        case TCalendarFont::PlatformBold:
            fontLabel = LBL_blue_bold;
            break;
        case TCalendarFont::Mediocre:
            fontLabel = LBL_med;
            break;
        case TCalendarFont::Average:
            fontLabel = lbl_average;
            break;
        case TCalendarFont::Good:
            fontLabel = lbl_good;
            break;
        case TCalendarFont::PlatformName:
            fontLabel = LBL_Blue;
            break;
        }
        RichEditWrite(pane, run.Text, FontSpecOf(*fontLabel), TRichEditWriteMode::Append);
    }
    pane.show();
    unsetCursor();
    CalendarDrawing = false;
}

void Tform_Calendar::RedrawCalendar()
{
    TRichEdit* const panes[CalendarPanes] = {RichEdit1, RichEdit2, RichEdit3, RichEdit4};
    for (TRichEdit* pane : panes)
        pane->SetText("");
    // With a current year of 1990 and key 2 this gives 1992.
    const int32_t year = world_.Run.CurrentYear + Choice().YearIndex;
    // Weeks count from 1 and panes from 0, hence the minus one. At 13 weeks a pane, week 13 gives
    // 12 / 13 = 0, week 14 gives 13 / 13 = 1 and week 52 gives 51 / 13 = 3, the last pane.
    for (int32_t week = 1; week <= CalendarWeeks; ++week)
        DrawCalendarWeek(*panes[(week - 1) / WeeksPerPane], year, week);
    // Brings each pane back to its first week once all the text is in.
    for (TRichEdit* pane : panes)
        pane->moveCursor(QTextCursor::Start);
}

void Tform_Calendar::ComboBox1Change()
{
    RedrawCalendar();
}

// Serves both the platform and the genre box. The filters are not refilled here, as that would
// throw the player's choice away.
void Tform_Calendar::ComboBox2Change()
{
    RedrawCalendar();
}

void Tform_Calendar::dxCheckbox1Click()
{
    RedrawCalendar();
}

void Tform_Calendar::dxCheckbox2Click()
{
    RedrawCalendar();
}

void Tform_Calendar::dxCheckbox3Click()
{
    RedrawCalendar();
}

void Tform_Calendar::dxCheckbox4Click()
{
    RedrawCalendar();
}

void Tform_Calendar::BMPButton1Click()
{
    Close();
}
