// One form with one of each standard control, built from a layout table and
// rendered to screens/standard_controls.png for a person to look at.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QStyle>

#include "platform/canvas.h"
#include "platform/controls/bevel.h"
#include "platform/controls/image.h"
#include "platform/controls/page_control.h"
#include "platform/controls/paint_box.h"
#include "platform/controls/pie_chart.h"
#include "platform/controls/progress_bar.h"
#include "platform/controls/scroll_box.h"
#include "platform/controls/shape.h"
#include "platform/controls/track_bar.h"
#include "platform/controls/up_down.h"
#include "platform/std_controls.h"
#include "platform/string_grid.h"
#include "test_support.h"

namespace {

// Builds a form from a layout table, gives its controls values and drawings through pointers from
// Bind, and renders the form to a picture. The style changes before the form exists, the controls
// are built before they are bound, and the form is shown and its events are handled before
// rendering. The checks cover only that the picture loads and has the expected size; its looks are
// for a person to judge.
constexpr TControlSpec kShowcase[] = {
    {ckLabel, "Label1", "", 12, 12, 60, 16, "Name:", {}},
    {ckEdit, "Edit1", "", 76, 10, 150, 21, "Player One", {}},
    {ckLabel, "Label2", "", 12, 42, 60, 16, "Level:", {}},
    {ckComboBox, "ComboBox1", "", 76, 40, 150, 22, "Easy\nNormal\nHard", {}},
    {ckGroupBox, "GroupBox1", "", 12, 72, 214, 96, "Options", {}},
    {ckCheckBox, "CheckBox1", "GroupBox1", 12, 20, 180, 20, "Play music", {}},
    {ckRadioButton, "RadioButton1", "GroupBox1", 12, 44, 180, 20, "Windowed", {}},
    {ckRadioButton, "RadioButton2", "GroupBox1", 12, 66, 180, 20, "Full screen", {}},
    {ckRadioGroup, "RadioGroup1", "", 12, 176, 214, 70, "Speed\nSlow\nNormal\nFast\nTurbo", {}},
    {ckListBox, "ListBox1", "", 240, 10, 140, 80, "Alpha\nBravo\nCharlie\nDelta\nEcho", {}},
    {ckCheckListBox, "CheckListBox1", "", 240, 98, 140, 70, "Sales\nCosts\nProfit", {}},
    {ckMemo, "Memo1", "", 240, 176, 140, 70, "A memo with\nseveral lines\nof text.", {}},
    {ckTrackBar, "TrackBar1", "", 394, 10, 170, 32, "", {}},
    {ckEdit, "Edit2", "", 394, 50, 80, 21, "", {}},
    {ckUpDown, "UpDown1", "", 0, 0, 16, 21, "", {}},
    {ckProgressBar, "ProgressBar1", "", 394, 80, 170, 18, "", {}},
    {ckShape, "Shape1", "", 394, 106, 50, 40, "", {}},
    {ckShape, "Shape2", "", 452, 106, 50, 40, "", {}},
    {ckPaintBox, "PaintBox1", "", 510, 106, 54, 40, "", {}},
    {ckBevel, "Bevel1", "", 394, 154, 170, 2, "", {}},
    {ckImage, "Image1", "", 394, 164, 82, 82, "", {}},
    {ckPieChart, "PieChart1", "", 482, 164, 82, 82, "", {}},
    {ckPageControl, "PageControl1", "", 12, 256, 260, 130, "", {}},
    {ckTabSheet, "TabSheet1", "PageControl1", 0, 0, 0, 0, "Grid", {}},
    {ckStringGrid, "StringGrid1", "TabSheet1", 4, 4, 244, 90, "", {}},
    {ckTabSheet, "TabSheet2", "PageControl1", 0, 0, 0, 0, "Notes", {}},
    {ckScrollBox, "ScrollBox1", "", 282, 256, 120, 130, "", {}},
    {ckLabel, "Label3", "ScrollBox1", 8, 8, 100, 16, "Scrolled text", {}},
    {ckButton, "Button3", "ScrollBox1", 8, 160, 80, 25, "Far below", {}},
    {ckPanel, "Panel1", "", 412, 256, 152, 88, "Panel caption", {}},
    {ckButton, "Button1", "", 404, 356, 75, 25, "OK", {}},
    {ckButton, "Button2", "", 489, 356, 75, 25, "Cancel", {}},
};

TEST(ControlsShowcase, RendersAClassicDialog)
{
    // The classic look: the plain Windows style in its own grey palette,
    // for this rendering only; the other tests keep the default style.
    struct ClassicStyle {
        ClassicStyle() { QApplication::setStyle("Windows"); }
        // Runs on every way out of the test, including a failed ASSERT. As classic is declared
        // before form, the form is destroyed first and the usual style comes back afterwards.
        ~ClassicStyle() { QApplication::setStyle(usual); }
        // Member initialisers run before the constructor's body, so this holds the name of the
        // style in use before the switch.
        QString usual = QApplication::style()->name();
    } classic;
    QWidget form;
    // Set on the form rather than on the application, so the controls inherit it and nothing
    // outside the form changes.
    form.setPalette(QApplication::style()->standardPalette());
    form.setObjectName("Form_showcase");
    form.resize(576, 394);
    BuildControls(form, kShowcase);

    TComboBox* combo = nullptr;
    Bind(combo, form, "ComboBox1");
    combo->SetStyle(csDropDownList);
    // Indexes start at 0, so 1 selects "Normal".
    combo->SetItemIndex(1);
    TCheckBox* check = nullptr;
    Bind(check, form, "CheckBox1");
    check->SetChecked(true);
    TRadioButton* radio = nullptr;
    Bind(radio, form, "RadioButton1");
    radio->SetChecked(true);
    TRadioGroup* speed = nullptr;
    Bind(speed, form, "RadioGroup1");
    speed->SetColumns(2);
    // "Speed" is the title and not an item, so index 1 is "Normal" here too.
    speed->SetItemIndex(1);
    TListBox* list = nullptr;
    Bind(list, form, "ListBox1");
    list->SetItemIndex(2);
    TCheckListBox* checks = nullptr;
    Bind(checks, form, "CheckListBox1");
    // Checks "Sales" and "Profit" and leaves "Costs" between them unchecked, so both states are in
    // the picture.
    checks->SetChecked(0, true);
    checks->SetChecked(2, true);
    TTrackBar* track = nullptr;
    Bind(track, form, "TrackBar1");
    track->SetPosition(6);
    TEdit* amount = nullptr;
    TUpDown* upDown = nullptr;
    Bind(amount, form, "Edit2");
    Bind(upDown, form, "UpDown1");
    // Raised before the position is set, so that 12500 lies within the range.
    upDown->SetMax(100000);
    upDown->SetAssociate(amount);
    upDown->SetPosition(12500);
    TProgressBar* progress = nullptr;
    Bind(progress, form, "ProgressBar1");
    progress->SetPosition(65);
    TShape* square = nullptr;
    TShape* circle = nullptr;
    Bind(square, form, "Shape1");
    Bind(circle, form, "Shape2");
    square->SetShape(stRoundRect);
    // Colours hold red in the lowest byte, so 0x00C0FF is red 255, green 192 and blue 0, an amber.
    // The circle's 0xFF8000 is therefore a blue, not an orange.
    square->SetBrushColor(0x00C0FF);
    circle->SetShape(stCircle);
    circle->SetBrushColor(0xFF8000);
    TPaintBox* paintBox = nullptr;
    Bind(paintBox, form, "PaintBox1");
    // Captures the pointer by value, and draws whenever the box is painted, not at this point.
    paintBox->OnPaint = [paintBox] {
        TCanvas& canvas = paintBox->Canvas();
        // With a clear brush, Rectangle draws only the outline and leaves the inside unfilled.
        canvas.Brush.Style = bsClear;
        canvas.Rectangle(0, 0, 54, 40);
        // The box is 54 by 40, so this line runs from the bottom left pixel towards the top right
        // corner.
        canvas.MoveTo(0, 39);
        canvas.LineTo(53, 0);
    };
    TImage* image = nullptr;
    Bind(image, form, "Image1");
    // Packs red into the low byte, green into the next and blue into the third: rgb(40, 140, 60)
    // gives 0x3C8C28.
    auto rgb = [](int r, int g, int b) { return TColor(r | g << 8 | b << 16); };
    TCanvas& sky = image->Canvas();
    for (int y = 0; y < 60; ++y) {
        // Multiplies before dividing, because y / 60 alone would be 0 for every row. The colour
        // runs from 40, 90, 200 at y = 0 to 197, 227, 254 at y = 59, so no part exceeds its byte.
        sky.Brush.Color = rgb(40 + y * 160 / 60, 90 + y * 140 / 60, 200 + y * 55 / 60);
        // The right and bottom edges are exclusive, so this fills a single row of pixels. The
        // ground below takes rows 60 to 81 of the 82.
        sky.FillRect(Rect(0, y, 82, y + 1));
    }
    sky.Brush.Color = rgb(40, 140, 60);
    sky.FillRect(Rect(0, 60, 82, 82));
    TPieChart* pie = nullptr;
    Bind(pie, form, "PieChart1");
    // The three values add up to 100, and with red in the low byte the slices are red, green and
    // blue in turn.
    pie->Add(50, 0x0000C0);
    pie->Add(30, 0x00C000);
    pie->Add(20, 0xC00000);
    TStringGrid* grid = nullptr;
    Bind(grid, form, "StringGrid1");
    // The grid gets its size before its cells are filled, to match the 4 by 3 array below.
    grid->SetColCount(3);
    grid->SetRowCount(4);
    const char* cells[4][3] = {{"Product", "Units", "Price"},
                               {"Chair", "12", "40"},
                               {"Table", "3", "120"},
                               {"Lamp", "25", "15"}};
    // The array is indexed by row and then column, but SetCells takes the column first.
    for (int row = 0; row < 4; ++row)
        for (int col = 0; col < 3; ++col)
            grid->SetCells(col, row, cells[row][col]);

    form.show();
    // Handles the events that show() has queued, so the controls are laid out before they are
    // rendered.
    QApplication::processEvents();
    const std::string path = vxtest::RenderToPng(form, "standard_controls");
    const QImage rendered(QString::fromStdString(path));
    ASSERT_FALSE(rendered.isNull()) << path;
    // At a pixel ratio of 1 the picture must be 576 by 394.
    EXPECT_EQ(rendered.size(), form.size() * rendered.devicePixelRatio());
}

} // namespace
