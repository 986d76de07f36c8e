// The board step of the platform wizard. The chips are DIB images the
// player drags about the board; the model of the board (engine/platform_design)
// holds their rectangles, and the wires, the position check and the heat
// scan all run on that model and on the board's own composed pixels, so the
// test gives one result whatever the screen shows. The test runs at once
// (no waits): the board is repainted with the heat zones up as it ends.

#include "development/platform_wizard/board_step.h"

#include <QPainter>
#include <QPolygon>
#include <string_view>
#include <vector>

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/dx_button.h"
#include "controls/widgets/dx_check_box.h"
#include "controls/widgets/dx_container.h"
#include "development/platform_wizard/board_step_parts.h"
#include "engine/commands/board_test_commands.h"
#include "engine/platform_design/board_connections.h"
#include "engine/platform_design/board_step_view.h"
#include "imaging/widgets/dib_container.h"
#include "imaging/widgets/dib_feature.h"
#include "imaging/widgets/dib_image_container.h"
#include "imaging/widgets/dib_image_control.h"
#include "imaging/widgets/dib_image_list_component.h"
#include "model/file_helpers.h"
#include "model/platform_design.h"
#include "model/random.h"
#include "model/session_log.h"
#include "model/world.h"
#include "platform/colors.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/memo.h"
#include "platform/controls/shape.h"
#include "platform/form.h"
#include "platform/layout.h"
#include "platform/string_grid.h"
#include "platform/timer.h"

namespace {

// TColor holds its bytes as blue, green, red from the high end, so 0x0060D0FF below is red FF,
// green D0, blue 60, a gold. Written in the web order of red first it would come out light blue.
constexpr TColor StepColour = 0x00402818;
constexpr TColor BoardPanelColour = 0x00503420;
constexpr TColor BoardGoldColour = 0x0060D0FF;
constexpr TControlStyle kStep{.color = StepColour};
constexpr TControlStyle kBoardText{"Arial", 9, fsNone, 0x00E0E0E0};
constexpr TControlStyle kBoardTitle{"Arial", 16, fsBold, clWhite};
constexpr TControlStyle kHead{"Arial", 10, fsBold, clWhite};
constexpr TControlStyle kBoardValue{"Arial", 9, fsBold, BoardGoldColour};
constexpr TControlStyle kBoardCheck{"Arial", 9, fsNone, 0x00E0E0E0};
constexpr TControlStyle kTestPanel{"Arial", 9, fsNone, clWhite, BoardPanelColour, true};
constexpr TControlStyle kHiddenButton{"Arial", 8, fsNone, clDefault, clDefault, true};
constexpr TControlStyle kBoardMemo{"Courier New", 9, fsNone, 0x00808000, clBlack};
// One style serves the fourteen heat overlays. They are built hidden at a dummy place and size,
// since ShowHeatZones gives each its bounds before it is shown.
constexpr TControlStyle kHeat{.hidden = true, .tag = HeatZoneTag};

// The same string names the board's own row and is the parent in the rows of the chips, heat
// overlays, Shape1 and Image1. That makes their left and top count from the board's corner, which
// is the frame the model's rectangles use as well.
constexpr const char* BoardName = "DIBImageContainer1";

} // namespace

// The rows name the step's private members and handlers, so they are the
// step's own table.
using Step = THwBoardStep;
// clang-format off
const TControlSpec Step::kRows[] = {
    // kind              name                   parent          left top  w    h   caption                  style
    {ckdxContainer,      "dxContainer5",        "",               0,   0, 1024, 768, "",                     kStep,
     Member<&Step::dxContainer5>},
    {ckLabel,            "Board_heading",       "dxContainer5",  16,  10, 600,  28, "Motherboard Layout",    kBoardTitle},
    // Black frames behind the board and its close-up, two pixels wider on
    // every side.
    {ckDIBContainer,     "DIBContainer2",       "dxContainer5",  10,  50, 304, 449, "",                      {},
     Member<&Step::DIBContainer2>},
    {ckDIBContainer,     "DIBContainer3",       "dxContainer5", 806,  50, 204, 449, "",                      {},
     Member<&Step::DIBContainer3>},
    // The close-up: the middle of the board picture, centred.
    {ckDIBImageContainer, "DIBImageContainer2", "dxContainer5", 808,  52, 200, 445, "",                      {},
     Member<&Step::DIBImageContainer2>},
    {ckDIBImageContainer, BoardName,                "dxContainer5",  12,  52, 300, 445, "",                      {},
     Member<&Step::DIBImageContainer1>, On<&TDIBImageContainer::OnMouseMove, &Step::BoardMouseMove>},
    {ckDIBImage, "DIBImage2",  BoardName,   8,   8,  92,  96, "", {.hint = "CPU Main", .tag = 12},
     Element<&Step::chips_, 0>},
    {ckDIBImage, "DIBImage3",  BoardName,   8, 320,  20,  56, "", {.hint = "RAM chip", .tag = 5},
     Element<&Step::chips_, 1>},
    {ckDIBImage, "DIBImage4",  BoardName,  48, 320,  20,  56, "", {.hint = "RAM chip", .tag = 5},
     Element<&Step::chips_, 2>},
    {ckDIBImage, "DIBImage5",  BoardName,  16, 336,  20,  56, "", {.hint = "RAM chip", .tag = 5},
     Element<&Step::chips_, 3>},
    {ckDIBImage, "DIBImage6",  BoardName,  56, 336,  20,  56, "", {.hint = "RAM chip", .tag = 5},
     Element<&Step::chips_, 4>},
    {ckDIBImage, "DIBImage7",  BoardName,  24, 352,  20,  56, "", {.hint = "RAM chip", .tag = 5},
     Element<&Step::chips_, 5>},
    {ckDIBImage, "DIBImage8",  BoardName,  64, 352,  20,  56, "", {.hint = "RAM chip", .tag = 5},
     Element<&Step::chips_, 6>},
    {ckDIBImage, "DIBImage9",  BoardName, 208, 304,  89,  97, "", {.hint = "CPU 2nd Main", .tag = 10},
     Element<&Step::chips_, 7>},
    {ckDIBImage, "DIBImage10", BoardName, 152, 208, 114,  36, "", {.hint = "SFX chip", .tag = 4},
     Element<&Step::chips_, 8>},
    {ckDIBImage, "DIBImage11", BoardName, 152, 144, 114,  36, "", {.hint = "GFX chip", .tag = 8},
     Element<&Step::chips_, 9>},
    {ckDIBImage, "DIBImage12", BoardName, 144, 312,  28,  86, "", {.hint = "BLT CHIP", .tag = 5},
     Element<&Step::chips_, 10>},
    {ckDIBImage, "DIBImage13", BoardName,  96, 320,  38, 114, "", {.hint = "Vector chip", .tag = 7},
     Element<&Step::chips_, 11>},
    {ckDIBImage, "DIBImage14", BoardName, 152,  24, 106,  54, "", {.hint = "IO chip", .tag = 2},
     Element<&Step::chips_, 12>},
    {ckDIBImage, "DIBImage15", BoardName, 144, 400, 110,  36, "", {.hint = "COProcessor", .tag = 5},
     Element<&Step::chips_, 13>},
    {ckDIBImage, "DIB_Heat1",  BoardName,   0,   0, 200, 200, "", kHeat, Element<&Step::heat_, 0>},
    {ckDIBImage, "DIB_heat3",  BoardName,   0,   0, 200, 200, "", kHeat, Element<&Step::heat_, 1>},
    {ckDIBImage, "DIB_Heat4",  BoardName,   0,   0, 200, 200, "", kHeat, Element<&Step::heat_, 2>},
    {ckDIBImage, "DIB_Heat5",  BoardName,   0,   0, 200, 200, "", kHeat, Element<&Step::heat_, 3>},
    {ckDIBImage, "DIB_Heat6",  BoardName,   0,   0, 200, 200, "", kHeat, Element<&Step::heat_, 4>},
    {ckDIBImage, "DIB_Heat7",  BoardName,   0,   0, 200, 200, "", kHeat, Element<&Step::heat_, 5>},
    {ckDIBImage, "DIB_Heat8",  BoardName,   0,   0, 200, 200, "", kHeat, Element<&Step::heat_, 6>},
    {ckDIBImage, "DIB_Heat2",  BoardName,   0,   0, 200, 200, "", kHeat, Element<&Step::heat_, 7>},
    {ckDIBImage, "DIB_Heat11", BoardName,   0,   0, 200, 200, "", kHeat, Element<&Step::heat_, 8>},
    {ckDIBImage, "DIB_Heat13", BoardName,   0,   0, 200, 200, "", kHeat, Element<&Step::heat_, 9>},
    {ckDIBImage, "DIB_Heat14", BoardName,   0,   0, 200, 200, "", kHeat, Element<&Step::heat_, 10>},
    {ckDIBImage, "DIB_Heat12", BoardName,   0,   0, 200, 200, "", kHeat, Element<&Step::heat_, 11>},
    {ckDIBImage, "DIB_Heat9",  BoardName,   0,   0, 200, 200, "", kHeat, Element<&Step::heat_, 12>},
    {ckDIBImage, "DIB_Heat10", BoardName,   0,   0, 200, 200, "", kHeat, Element<&Step::heat_, 13>},
    {ckShape,            "Shape1",              BoardName,            0,   0,  17,  17, "",                      {.hidden = true},
     Member<&Step::Shape1>},
    {ckImage,            "Image1",              BoardName,            0,   0,  50,  40, "",                      {.hidden = true},
     Member<&Step::Image1>, On<&TImage::OnMouseMove, &Step::PointerMouseMove>},

    // Options.
    {ckLabel,            "Label20",             "dxContainer5", 330,  52, 110,  18, "Miniature Level :",     kBoardText},
    {ckComboBox,         "ComboBox1",           "dxContainer5", 440,  48,  60,  22, "",                      kBoardText,
     Member<&Step::ComboBox1>, On<&TComboBox::OnChange, &Step::SetUpBoardStep>},
    {ckLabel,            "Label43",             "dxContainer5", 510,  52, 200,  18, "",                      kBoardValue,
     Member<&Step::Label43>},
    {ckLabel,            "Label21",             "dxContainer5", 330,  80, 110,  18, "Memory :",              kBoardText},
    {ckComboBox,         "ComboBox2",           "dxContainer5", 440,  76,  60,  22, "",                      kBoardText,
     Member<&Step::ComboBox2>, On<&TComboBox::OnChange, &Step::SetUpBoardStep>},
    {ckLabel,            "Label22",             "dxContainer5", 330, 108, 110,  18, "Board quality :",       kBoardText},
    {ckComboBox,         "ComboBox3",           "dxContainer5", 440, 104, 160,  22, "",                      kBoardText,
     Member<&Step::ComboBox3>, On<&TComboBox::OnChange, &Step::SetUpBoardStep>},
    {ckLabel,            "LBL_cpus",            "dxContainer5", 330, 138, 200,  18, "CPU(s)",                kHead},
    {ckLabel,            "LBL_cpu1",            "dxContainer5", 340, 162, 100,  18, "Primary CPU :",         kBoardText},
    {ckLabel,            "Label40",             "dxContainer5", 440, 162, 170,  18, "",                      kBoardValue,
     Member<&Step::Label40>},
    {ckComboBox,         "ComboBox5",           "dxContainer5", 610, 158, 180,  22, "",                      kBoardText,
     Member<&Step::ComboBox5>, On<&TComboBox::OnChange, &Step::CpuSpeedChange>},
    {ckLabel,            "LBL_cpu2",            "dxContainer5", 340, 188, 100,  18, "Secondary CPU :",       kBoardText},
    {ckLabel,            "Label41",             "dxContainer5", 440, 188, 170,  18, "",                      kBoardValue,
     Member<&Step::Label41>},
    {ckComboBox,         "ComboBox4",           "dxContainer5", 610, 184, 180,  22, "",                      kBoardText,
     Member<&Step::ComboBox4>, On<&TComboBox::OnChange, &Step::CpuSpeedChange>},
    {ckdxCheckbox,       "dxCheckbox1",         "dxContainer5", 340, 212, 200,  20, "Install Secondary CPU", kBoardCheck,
     Member<&Step::dxCheckbox1>, Click<&Step::SetUpBoardStep>},
    {ckLabel,            "Label26",             "dxContainer5", 330, 242, 100,  18, "Gfx Chips",             kHead},
    {ckLabel,            "Label42",             "dxContainer5", 440, 242, 300,  18, "",                      kBoardValue,
     Member<&Step::Label42>},
    {ckLabel,            "Label27",             "dxContainer5", 330, 270, 200,  18, "Extra  chips",          kHead},
    {ckdxCheckbox,       "dxCheckbox2",         "dxContainer5", 340, 292, 120,  20, "Co-Processor",          kBoardCheck,
     Member<&Step::dxCheckbox2>, Click<&Step::SetUpBoardStep>},
    {ckLabel,            "lbl_co",              "dxContainer5", 470, 294, 300,  18, "",                      kBoardText,
     Member<&Step::lbl_co>},
    {ckdxCheckbox,       "dxCheckbox4",         "dxContainer5", 340, 316, 120,  20, "Vector Chip",           kBoardCheck,
     Member<&Step::dxCheckbox4>, Click<&Step::SetUpBoardStep>},
    {ckLabel,            "Label17",             "dxContainer5", 470, 318, 300,  18, "",                      kBoardText,
     Member<&Step::Label17>},
    {ckdxCheckbox,       "dxCheckbox5",         "dxContainer5", 340, 340, 120,  20, "Blt Chip",              kBoardCheck,
     Member<&Step::dxCheckbox5>, Click<&Step::SetUpBoardStep>},
    {ckLabel,            "Label16",             "dxContainer5", 470, 342, 300,  18, "",                      kBoardText,
     Member<&Step::Label16>},
    {ckLabel,            "LBL_extras",          "dxContainer5", 330, 370, 200,  18, "Extra options",         kHead},
    {ckdxCheckbox,       "dxCheckbox3",         "dxContainer5", 340, 392, 120,  20, "Sound Chip",            kBoardCheck,
     Member<&Step::dxCheckbox3>, Click<&Step::SetUpBoardStep>},
    {ckLabel,            "Label37",             "dxContainer5", 470, 394, 300,  18, "",                      kBoardValue,
     Member<&Step::Label37>},
    {ckBMPButton,        "BMPButton1",          "dxContainer5", 330, 420, 78,  25, " Start Design",         {},
     Member<&Step::BMPButton1>, Click<&Step::StartDesignClick>},

    // Connections and the test.
    {ckLabel,            "Label29",             "dxContainer5", 330, 456, 260,  18, "Connection Timing and Cost :", kHead},
    {ckStringGrid,       "StringGrid1",         "dxContainer5", 330, 476, 296, 150, "",                      fsArial8,
     Member<&Step::StringGrid1>},
    {ckLabel,            "Label30",             "dxContainer5", 640, 476, 120,  18, "Layers Required :",     kBoardText},
    {ckLabel,            "Label4",              "dxContainer5", 760, 476,  30,  18, "",                      kBoardValue,
     Member<&Step::Label4>},
    {ckLabel,            "Label31",             "dxContainer5", 640, 498, 150,  18, "Avarage Timing/speed",  kBoardText},
    {ckLabel,            "Label7",              "dxContainer5", 640, 516, 150,  18, "",                      kBoardValue,
     Member<&Step::Label7>},
    {ckLabel,            "LBL_cost",            "dxContainer5", 640, 538,  50,  18, "Cost",                  kBoardText},
    {ckLabel,            "Label8",              "dxContainer5", 700, 538,  90,  18, "",                      kBoardValue,
     Member<&Step::Label8>},
    {ckLabel,            "LBL_test_cost",       "dxContainer5",  12, 510, 150,  18, "Total cost of testing :", kBoardText},
    {ckLabel,            "Label89",             "dxContainer5", 160, 510, 150,  18, "",                      kBoardValue,
     Member<&Step::Label89>},
    {ckBMPButton,        "BMPButton3",          "dxContainer5",  12, 536, 78,  25, "Run Check",             {},
     Member<&Step::BMPButton3>, Click<&Step::RunCheck>},
    {ckdxButton,         "dxButton1",           "dxContainer5",  12, 570, 110,  24, "<---- Run Check",       kHiddenButton,
     Member<&Step::dxButton1>, Click<&Step::RunBoardTest>},
    {ckBMPButton,        "BMPButton7",          "dxContainer5", 600, 625,  78,  25, "Continue",              {},
     Member<&Step::BMPButton7>, Click<&Step::ContinueClick>},
    {ckBMPButton,        "BMPButton2",          "dxContainer5", 700, 625,  78,  25, "Cancel",                kCancelStyle,
     Member<&Step::BMPButton2>, Click<&Step::CancelClick>},

    // The test panel, over the board while a test is up.
    {ckdxContainer,      "dxContainer9",        "dxContainer5", 184,  48, 320, 230, "",                      kTestPanel,
     Member<&Step::dxContainer9>},
    {ckMemo,             "Memo1",               "dxContainer9",   8,   8, 304, 170, "",                      kBoardMemo,
     Member<&Step::Memo1>},
    {ckdxContainer,      "dxContainer3",        "dxContainer9",   8, 184, 304,  38, "",                      kTestPanel,
     Member<&Step::dxContainer3>},
    {ckdxButton /* the speed button's kind, set below */, "KxSpeedButton1",      "dxContainer3",   4,   4, 296,  30, "Test Done, press here", {"Arial", 10, fsBold},
     Member<&Step::KxSpeedButton1>},
    {ckTimer,            "Timer1",              "",               0,   0,   0,   0, "",                      {},
     Member<&Step::Timer1>, On<&TTimer::OnTimer, &Step::BlinkTestDone>},
    {ckDIBImageList,     "Images_chips",        "",               0,   0,   0,   0, "",                      {},
     Member<&Step::Images_chips>},
    {ckDIBImageList,     "Images_Motherboards", "",               0,   0,   0,   0, "",                      {},
     Member<&Step::Images_Motherboards>},
    {ckDIBImageList,     "images_back",         "",               0,   0,   0,   0, "",                      {},
     Member<&Step::images_back>},
};
// clang-format on

namespace {

// Draws the arrow that RunBoardTest puts at the place named by the test result.
QImage PointerPicture()
{
    // A new QImage has undefined pixels, so it is filled before any drawing. The format needs an
    // alpha channel, or the area round the arrow could not stay see-through.
    QImage picture(PointerWidth, PointerHeight, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 2));
    painter.setBrush(QColor(255, 230, 0));
    // An arrow pointing down-left at the picture's bottom-left corner.
    const QPolygon arrow({QPoint(1, 39), QPoint(6, 18), QPoint(12, 26), QPoint(40, 2),
                          QPoint(47, 9), QPoint(19, 32), QPoint(26, 38)});
    // The points reach x 47 and y 39, so a PointerWidth below 48 or a PointerHeight below 40 would
    // cut the arrow off.
    painter.drawPolygon(arrow);
    return picture;
}

// Works on a copy of the control's palette, so its other colours stay. Both roles are set because
// Qt draws the text of edit fields with Text and that of labels with WindowText.
void SetTextColour(QWidget& control, TColor colour)
{
    QPalette colours = control.palette();
    colours.setColor(QPalette::Text, ToQColor(colour));
    colours.setColor(QPalette::WindowText, ToQColor(colour));
    control.setPalette(colours);
}

} // namespace

// Builds the table on the first call and hands out the same one after that. The vector is static
// and is not changed again, so the returned span stays valid after the call.
std::span<const TControlSpec> THwBoardStep::Layout()
{
    static const std::vector<TControlSpec> layout = [] {
        std::vector<TControlSpec> rows(std::begin(kRows), std::end(kRows));
        // The kind of this one row comes from a function call, so it is patched into the copy
        // here. The string_view compares characters, where two plain char pointers would compare
        // addresses. If the row is renamed, this string must change with it, or the button stays
        // an ordinary ckdxButton.
        for (TControlSpec& row : rows)
            if (std::string_view(row.name) == "KxSpeedButton1")
                row.kind = BoardSpeedButtonKind();
        return rows;
    }();
    return layout;
}

// The form becomes the QObject parent and deletes the step with itself. The world, form and design
// are held by reference, so they must outlive the step. The board is not set up here; that waits
// for Enter.
THwBoardStep::THwBoardStep(TWorld& world, TForm& form, TPlatformDesign& design)
    : QObject(&form), world_(world), form_(form), design_(design)
{
    // Must stay first: it ties the step's control pointers to the form's controls, and the calls
    // below go through those pointers.
    BindRows(*this, form_, Layout());
    MakePictures();
    ConnectHandlers();
    background_ = PlainBoardPicture();
    // The list starts at 0 and has no gaps, so an item's index equals the level it shows.
    // ReadOptions relies on this and stores the index as MiniatureLevel.
    for (const char* item : {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"})
        ComboBox1->Items().Add(item);
    // Here index and text differ by one: the entry "3" has index 2, and it is the index that goes
    // into MemoryIndex.
    for (const char* item : {"1", "2", "3"})
        ComboBox2->Items().Add(item);
    ComboBox1->SetItemIndex(design_.MiniatureLevel);
    ComboBox2->SetItemIndex(design_.MemoryIndex);
    // The three columns take the name, rating and cost that BoardAfterPaint writes. Their widths
    // add up to 163 + 64 + 64 = 291, which fits the grid's 296 pixels.
    StringGrid1->SetColCount(3);
    StringGrid1->SetRowCount(ConnectionRows);
    // With no fixed rows or columns, cell (0, 0) is an ordinary cell. BoardAfterPaint puts the
    // first connection there, not a heading.
    StringGrid1->SetFixedRows(0);
    StringGrid1->SetFixedCols(0);
    StringGrid1->SetDefaultRowHeight(18);
    StringGrid1->SetColWidths(0, 163);
    StringGrid1->SetColWidths(1, 64);
    StringGrid1->SetColWidths(2, 64);
    Memo1->SetReadOnly(true);
    Shape1->SetShape(stCircle);
    Shape1->SetPenWidth(3);
    Shape1->SetPenColor(clYellow);
    // The clear brush leaves a bare yellow ring, so what the ring marks can still be seen inside
    // it.
    Shape1->SetBrushClear(true);
    Image1->SetTransparent(true);
    Image1->SetPicture(PointerPicture());
    // A tick every 350 milliseconds, nearly three a second, drives BlinkTestDone. RunCheck
    // switches the timer on and CloseTest switches it off.
    Timer1->SetInterval(350);
    dxContainer9->hide();
    HideHeatZones();
}

THwBoardStep::~THwBoardStep() = default;

// The chip and heat pictures are drawn by the program; the board picture is
// loaded from the program folder when the step is set up.
void THwBoardStep::MakePictures()
{
    // The chip list is filled before the loop below, where ShowOn picks pictures from it by index.
    FillChipPictures(Images_chips->List());
    background_ = LoadBoardPictureInto(Images_Motherboards->List(), "");
    // The board and its close-up share one list and both show entry 0. LoadBoardPicture can
    // therefore change both by refilling the list and asking for a repaint.
    for (TDIBImageContainer* board : {DIBImageContainer1, DIBImageContainer2}) {
        board->SetColor(clWhite);
        board->SetDIBImageList(&Images_Motherboards->List());
        board->SetImageIndex(0);
    }
    DIBImageContainer1->SetTileMethod(TTileMethod::tmTile);
    DIBImageContainer2->SetTileMethod(TTileMethod::tmCenter);
    for (TDIBContainer* frame : {DIBContainer2, DIBContainer3})
        frame->SetColor(clBlack);
    // Chip c and overlay c belong together, as do entry c of board_ and of the heat zones. The
    // element numbers in the layout rows must keep to this order.
    for (int c = 0; c < BoardChipCount; ++c) {
        TDIBImage* chip = chips_[static_cast<size_t>(c)];
        Images_chips->ShowOn(*chip, BoardChipInfo(c).picture);
        // This feature, added by its class name, is what lets the player drag a chip. The overlays
        // get none, so they stay where ShowHeatZones puts them.
        chip->DIBFeatures().Add("TMoveableDIB");
        chip->Loaded();
        TDIBImage* heat = heat_[static_cast<size_t>(c)];
        Images_chips->ShowOn(*heat, HeatPicture);
        // One heat picture serves zones of different sizes, so it has to stretch to whatever
        // bounds ShowHeatZones sets.
        heat->SetStretch(true);
        heat->SetOpacity(static_cast<uint8_t>(HeatZoneOpacity));
        // Overlays never take the mouse from the chips under them.
        heat->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
}

// Runs with each SetUpBoardStep, so changing an option can also change the board picture.
void THwBoardStep::LoadBoardPicture()
{
    static const char* const files[] = {"gfx/mb1.jpg", "gfx/mb3.jpg", "gfx/mb2.jpg"};
    // Both ends of the distribution are included, so the draw is 0, 1 or 2 and fits the three
    // entries. A draw of 1 gives gfx/mb3.jpg. If a file is added to the list, the upper end must
    // grow too.
    const char* file = files[std::uniform_int_distribution<int>(0, 2)(pictureDraws_)];
    // One call fills the list that the screen shows and yields the picture kept in background_,
    // which RunBoardTest passes to the test. Loading them apart could let the test scan another
    // board than the player sees.
    background_ =
        LoadBoardPictureInto(Images_Motherboards->List(), ResolvePathCase(AppDir() + file));
    DIBImageContainer1->update();
    DIBImageContainer2->update();
    // The step's backgrounds; one that is missing leaves its entry empty.
    const std::string backs[] = {ResolvePathCase(AppDir() + "gfx/back_factory.jpg"),
                                 ResolvePathCase(AppDir() + "gfx/bkblue.jpg"),
                                 ResolvePathCase(AppDir() + "gfx/bkgray.jpg")};
    LoadPicturesInto(images_back->List(), backs);
}

// The handlers no row carries: the chips' (each knows whether its chip is
// memory), the board's paint hook and the speed button's click (its class is
// chosen when the layout is read).
void THwBoardStep::ConnectHandlers()
{
    for (int c = 0; c < BoardChipCount; ++c) {
        TDIBImage* chip = chips_[static_cast<size_t>(c)];
        // Worked out once per chip and captured by value, because the handler runs long after this
        // loop has ended.
        const bool memory = IsRamChip(c);
        // The model takes the new places first, then the repaint leads to BoardAfterPaint, which
        // works out the wires and figures again. A RAM chip skips the repaint request but still
        // updates the model. Either way Continue goes off, since an earlier pass was for an
        // earlier layout.
        chip->OnMouseMove = [this, memory](TShiftState, int, int) {
            ReadChipPlaces();
            if (!memory)
                DIBImageContainer1->update();
            DisableContinue();
        };
        // Clamping waits until the button is released, so it does not pull at a chip in the middle
        // of a drag.
        chip->OnMouseUp = [this](TMouseButton, TShiftState, int, int) { ClampChipsToBoard(); };
    }
    // The wires are drawn from this hook because each repaint composes the board afresh, and
    // anything drawn on it earlier would be lost.
    DIBImageContainer1->AfterPaint = [this](QObject*, TAbstractSuperDIB& dib) {
        BoardAfterPaint(dib);
    };
    SetSpeedButtonClick(*KxSpeedButton1, [this] { CloseTest(); });
}

// A change of speed does not go through SetUpBoardStep, so the chips stay where the player put
// them and the board picture is kept. The design has still changed, so the check must be passed
// again.
void THwBoardStep::CpuSpeedChange()
{
    ReadOptions();
    DisableContinue();
}

void THwBoardStep::BoardMouseMove(TShiftState, int, int)
{
    // RunBoardTest disables the board and CloseTest enables it again. While it is disabled, this
    // test keeps the mouse from wiping the heat zones and the panel off a result still being read.
    if (!DIBImageContainer1->isEnabled())
        return;
    HideHeatZones();
    dxContainer9->hide();
}

void THwBoardStep::PointerMouseMove(TShiftState, int, int)
{
    // The arrow gives way as soon as the mouse touches it, which uncovers the chip beneath.
    Image1->hide();
}

void THwBoardStep::StartDesignClick()
{
    // Lays the board out again from the current options. The check button is shown afterwards
    // because RunCheck hides it.
    SetUpBoardStep();
    BMPButton3->show();
}

void THwBoardStep::ContinueClick()
{
    // The options and places are read first, since the connections are computed from design_ and
    // board_. The callback comes last, so whoever handles it finds the design complete.
    ReadOptions();
    ReadChipPlaces();
    // The links' cost and timing go with the design even when the board
    // was never painted (a hidden or minimised window).
    ComputeConnections(board_, design_);
    if (OnContinue)
        OnContinue();
}

void THwBoardStep::CancelClick()
{
    if (OnCancel)
        OnCancel();
}

// Fills the controls from a view of the world and design, then lets SetUpBoardStep read them back
// into the design. A control set after that call would show a value the design does not hold.
void THwBoardStep::Enter()
{
    const TBoardStepView view = BoardStepView(world_, design_);
    Label40->SetCaption(view.Label40);
    // The tick and the enabled state both follow HasSecondCpu. Without a second CPU the box is
    // clear and cannot be ticked, so ReadOptions stores 0 for SecondCpuInstalled.
    dxCheckbox1->SetChecked(view.HasSecondCpu);
    dxCheckbox1->setEnabled(view.HasSecondCpu);
    ComboBox4->setEnabled(view.HasSecondCpu);
    Label41->SetCaption(view.Label41);
    const std::pair<TdxCheckbox*, TLabel*> extras[] = {
        {dxCheckbox5, Label16}, {dxCheckbox4, Label17}, {dxCheckbox2, lbl_co}};
    // Runs in step with the array above: blitter, vector chip, co-processor. Swapping entries in
    // one alone would put a chip's state and text on another chip's box.
    const TExtraChipView* extraViews[] = {&view.BltChip, &view.VectorChip, &view.CoProcessor};
    for (size_t i = 0; i < 3; ++i) {
        extras[i].first->setEnabled(extraViews[i]->Enabled);
        extras[i].second->SetCaption(extraViews[i]->Line);
    }
    Label42->SetCaption(view.Label42);
    Label37->SetCaption(view.Label37);
    ComboBox1->SetItemIndex(view.MiniatureIndex);
    Label43->SetCaption(view.Label43);
    // Cleared before filling, or a second visit to the step would list each quality twice.
    ComboBox3->Items().Clear();
    for (const std::string& item : view.BoardQualities)
        ComboBox3->Items().Add(item);
    ComboBox3->SetItemIndex(0);
    for (TComboBox* list : {ComboBox4, ComboBox5}) {
        list->Items().Clear();
        for (const std::string& item : view.Speeds)
            list->Items().Add(item);
        // Selected after the speeds are added, as the index needs an entry to point at. csDefault
        // is a position in this list, and ReadOptions stores that position as the speed.
        list->SetItemIndex(csDefault);
    }
    dxCheckbox3->SetChecked(true);
    // Blending goes off before the panel is shown and set up, and on again as the last act. An
    // early return added in between would leave it off.
    form_.SetAlphaBlend(false);
    dxContainer5->move(0, 0);
    dxContainer5->show();
    dxContainer5->raise();
    SetUpBoardStep();
    form_.update();
    form_.SetAlphaBlend(true);
}

// The options as the controls show them.
void THwBoardStep::ReadOptions()
{
    // A combo box with nothing selected reports index -1. max(0, -1) gives 0, so the design gets
    // the first entry and no negative index.
    design_.MiniatureLevel = std::max(0, ComboBox1->ItemIndex());
    design_.MemoryIndex = std::max(0, ComboBox2->ItemIndex());
    design_.BoardQualityIndex = std::max(0, ComboBox3->ItemIndex());
    // The speeds fall back to csDefault instead of 0: an index of -1 means no choice was made, not
    // the first speed in the list.
    design_.MainCpuSpeed = ComboBox5->ItemIndex() < 0 ? csDefault : ComboBox5->ItemIndex();
    design_.SecondCpuSpeed = ComboBox4->ItemIndex() < 0 ? csDefault : ComboBox4->ItemIndex();
    design_.SoundChip = dxCheckbox3->Checked();
    design_.VectorChip = dxCheckbox4->Checked();
    design_.BltChip = dxCheckbox5->Checked();
    design_.CoProcessor = dxCheckbox2->Checked();
    design_.SecondCpuInstalled = dxCheckbox1->Checked() ? 1 : 0;
}

// Called wherever the options or the chips change. The button comes back on in RunBoardTest, when
// a run that got as far as the heat test has passed.
void THwBoardStep::DisableContinue()
{
    BMPButton7->setEnabled(false);
    BMPButton7->update();
}

// Shared by the option lists, the check boxes, Start Design and Enter. The order matters:
// ReadOptions fills design_, SetUpBoard turns it into rectangles and a scale in board_, and
// PlaceChipControls then moves the chips to match.
void THwBoardStep::SetUpBoardStep()
{
    DisableContinue();
    BMPButton7->setToolTip("Press \"Run check\" button before you can continue");
    // The total is kept in the design, so setting the board up again does not reset it. A total of
    // 500 shows as $500.
    Label89->SetCaption("$" + std::to_string(design_.TotalTestCost));
    HideHeatZones();
    ReadOptions();
    Label43->SetCaption(MiniatureLevelText(design_.MiniatureLevel));
    LoadBoardPicture();
    SetUpBoard(board_, design_);
    // Scaling and auto-size come before PlaceChipControls, so that the model's rectangle has the
    // last word on each chip's size.
    for (int c = 0; c < BoardChipCount; ++c) {
        TDIBImage* chip = chips_[static_cast<size_t>(c)];
        chip->SetScale(board_.ScalePercent);
        chip->SetAutoSize(true);
        chip->SetStretch(true);
    }
    PlaceChipControls();
    DIBImageContainer1->show();
    dxContainer5->update();
}

// Copies the model to the controls, the reverse of ReadChipPlaces. Chips that are off the board
// are hidden but still get their bounds, so reading the places back later returns the model's own
// values for them.
void THwBoardStep::PlaceChipControls()
{
    for (int c = 0; c < BoardChipCount; ++c) {
        const TChipRect& r = board_[c];
        TDIBImage* chip = chips_[static_cast<size_t>(c)];
        chip->SetBounds(r.Left, r.Top, r.Width, r.Height);
        chip->setVisible(r.OnBoard);
    }
    DIBImageContainer1->update();
}

// The player's drags move the controls; the model takes their places.
void THwBoardStep::ReadChipPlaces()
{
    // Left and Top are taken and nothing else, because a drag moves a chip without resizing it.
    // Code that works on board_ calls this first, or it would use the places from before the last
    // drag.
    for (int c = 0; c < BoardChipCount; ++c) {
        const TDIBImage* chip = chips_[static_cast<size_t>(c)];
        board_[c].Left = chip->Left();
        board_[c].Top = chip->Top();
    }
}

// Goes from controls to model, clamps there, and goes back to the controls. The leading :: picks
// the free function; without it the name would mean this method, which takes no arguments.
void THwBoardStep::ClampChipsToBoard()
{
    ReadChipPlaces();
    ::ClampChipsToBoard(board_);
    PlaceChipControls();
}

void THwBoardStep::HideHeatZones()
{
    for (TDIBImage* heat : heat_)
        heat->hide();
}

void THwBoardStep::ShowHeatZones()
{
    // All overlays are hidden first because the loop skips chips without a visible zone. A chip
    // that was hot in the last test and is cool now would otherwise keep its old zone.
    HideHeatZones();
    const auto zones = HeatZones(board_, design_);
    for (int c = 0; c < BoardChipCount; ++c) {
        const THeatZone& z = zones[static_cast<size_t>(c)];
        if (!z.Visible)
            continue;
        TDIBImage* heat = heat_[static_cast<size_t>(c)];
        heat->SetStretch(true);
        heat->SetBounds(z.Left, z.Top, z.Width, z.Height);
        // The cast keeps the low eight bits, so the zone's opacity must lie within 0 to 255; 256
        // would turn into 0.
        heat->SetOpacity(static_cast<uint8_t>(z.Opacity));
        heat->show();
        // Raised above the chips. Where two zones overlap, the one with the higher index ends up
        // on top.
        heat->raise();
    }
}

// Runs after each paint of the board, which keeps the grid, the totals and the wires in line with
// the chips as drawn. Nothing here may ask the board to repaint, since each paint would then call
// for the next without end.
void THwBoardStep::BoardAfterPaint(TAbstractSuperDIB& dib)
{
    ReadChipPlaces();
    const TBoardConnections links = ComputeConnections(board_, design_);
    // The constructor gave the grid this same number of rows, so row r of the result has a cell
    // row to go to.
    for (int r = 0; r < ConnectionRows; ++r) {
        const TConnectionRow& row = links.Rows[static_cast<size_t>(r)];
        StringGrid1->SetCells(0, r, row.Name);
        StringGrid1->SetCells(1, r, row.Rating);
        StringGrid1->SetCells(2, r, row.Cost);
    }
    Label4->SetCaption(std::to_string(links.Layers));
    Label8->SetCaption(std::to_string(links.Cost));
    Label7->SetCaption(links.AverageText);
    DrawLinks(dib, links);
}

void THwBoardStep::RunCheck()
{
    // Payment comes before the test and does not depend on its result, so a failed check is
    // charged too. The label is refreshed after it to show the new total.
    PayForBoardTest(world_, design_);
    Label89->SetCaption("$" + std::to_string(design_.TotalTestCost));
    form_.SetAlphaBlend(false);
    // Stays hidden until CloseTest or Start Design shows it, so a second check cannot be bought
    // from this button while a result is up.
    BMPButton3->hide();
    // This button's click runs the same test, so it is disabled while the test is under way.
    dxButton1->setEnabled(false);
    RunBoardTest();
    dxButton1->setEnabled(true);
    dxContainer3->show();
    KxSpeedButton1->show();
    dxContainer9->move(184, 48); // over the board, below the heading
    dxContainer9->show();
    // The panel and the board share a parent, so it must be raised to lie over the board.
    dxContainer9->raise();
    Timer1->SetEnabled(true);
    form_.SetAlphaBlend(true);
}

void THwBoardStep::RunBoardTest()
{
    BMPButton7->update();
    Image1->hide();
    // Qt disables child widgets along with their parent, so the chips cannot be dragged away from
    // under the result. CloseTest lifts this.
    DIBImageContainer1->setEnabled(false);
    ReadOptions();
    ReadChipPlaces();
    // The leading :: calls the free function, not this method. It gets the model and the stored
    // board picture, so nothing on the screen can affect the result.
    lastTest_ = ::RunBoardTest(board_, design_, background_);
    if (lastTest_.HeatTested) {
        ShowHeatZones();
        Shape1->hide();
        // repaint() paints at once, where update() would wait for the event loop. The board is
        // therefore drawn with its zones before the memo is filled.
        DIBImageContainer1->repaint();
    }
    Memo1->Lines().Clear();
    for (const std::string& line : lastTest_.Memo)
        Memo1->Lines().Add(line);
    SetTextColour(*Memo1, lastTest_.MemoColour);
    Memo1->show();
    // The ring is raised after the heat zones and the arrow after the ring, so each stays visible
    // above what was placed before it. Their positions count from the board's corner.
    if (lastTest_.ShapeVisible) {
        Shape1->move(lastTest_.ShapeLeft, lastTest_.ShapeTop);
        Shape1->show();
        Shape1->raise();
    }
    if (lastTest_.PointerVisible) {
        Image1->move(lastTest_.PointerLeft, lastTest_.PointerTop);
        Image1->show();
        Image1->raise();
    }
    // A run that stopped before the heat test gives no verdict here, and the button keeps the
    // state it had.
    if (lastTest_.HeatTested)
        BMPButton7->setEnabled(lastTest_.Passed);
    BMPButton7->update();
}

// Undoes what RunCheck and RunBoardTest put up and lets the chips be moved again. Continue is left
// as the test set it, so a pass still counts once the panel is closed.
void THwBoardStep::CloseTest()
{
    DIBImageContainer1->setEnabled(true);
    dxContainer9->hide();
    BMPButton3->show();
    HideHeatZones();
    Shape1->hide();
    Image1->hide();
    Timer1->SetEnabled(false);
    // Brings the model and the controls back in line and asks for a board repaint, which draws the
    // wires again without the heat zones.
    ClampChipsToBoard();
}

void THwBoardStep::BlinkTestDone()
{
    // In Qt a widget counts as visible only while its ancestors are too, so a tick that arrives
    // after dxContainer9 is hidden does nothing.
    if (KxSpeedButton1->isVisible())
        BlinkSpeedButton(*KxSpeedButton1);
}
