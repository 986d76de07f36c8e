/*
 * Shows the factory's assembly lines and lets the player assign, start and stop them, upgrade
 * their output and open the storage screen. The strip controls carry their line number as a tag
 * starting at 1, while the control arrays start at 0. Clicking a line's label remembers the line
 * and opens the product list, and the item picked there is assigned to that line. Prepare fills
 * the whole screen from a view of the world; after a smaller change only the line labels and the
 * worker count are brought up to date.
 */
#include "development/form_factory_assembly.h"

#include <exception>
#include <span>
#include <string>

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/dx_button.h"
#include "controls/widgets/dx_container.h"
#include "controls/widgets/dx_tool_button.h"
#include "controls/widgets/url_label.h"
#include "development/form_storage.h"
#include "engine/commands/production_commands.h"
#include "engine/views/factory_assembly_view.h"
#include "kxcontrols/widgets/kx_gif_animator.h"
#include "model/file_helpers.h"
#include "model/game_ui.h"
#include "model/session_log.h"
#include "model/world.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/controls/panel.h"
#include "platform/screen_host.h"

TForm_factory_assembly* Form_factory_assembly = nullptr;

namespace {

constexpr int AssemblyClientWidth = 720;
constexpr int AssemblyClientHeight = 530;
constexpr int AssemblyNoticeMs = 2000;
// These colours are in blue, green, red byte order: 0x00402010 is blue 0x40, green 0x20 and red
// 0x10.
constexpr TColor AssemblyBackgroundColour = 0x00402010;
constexpr TColor Strip = 0x00503018;
constexpr TColor Header = 0x00301808;
constexpr TColor Text = 0x00E0E0E0;
constexpr TColor AssemblyValueColour = 0x0060E0FF;

constexpr TControlStyle kAssemblyText{"Arial", 9, fsNone, Text};
constexpr TControlStyle kAssemblyValue{"Arial", 9, fsBold, AssemblyValueColour};
constexpr TControlStyle kAssemblyHeading{"Arial", 10, fsBold, clWhite};
constexpr TControlStyle kTitle{"Arial", 14, fsBold, clWhite};
constexpr TControlStyle kHeader{.color = Header};
constexpr TControlStyle kList{"Courier New", 10, fsNone, clBlack, clWhite};

// clang-format off
#define VX_LINE_STRIP(n, top)                                                                      \
    {ckPanel, "Line" #n, "", 8, top, 470, 40, "", {.color = Strip},                               \
     Element<&TForm_factory_assembly::Lines, n - 1>},                                             \
        {ckKxGIFAnimator, "Gifline" #n, "Line" #n, 6, 10, 50, 19, "", {.tag = n},                  \
         Element<&TForm_factory_assembly::Giflines, n - 1>},                                      \
        {ckURLLabel, "lbl_line" #n, "Line" #n, 64, 11, 248, 18, "Assign Product",                 \
         {"Arial", 9, fsBold | fsUnderline, AssemblyValueColour, clDefault, false, false, nullptr, n}, \
         Element<&TForm_factory_assembly::LineLabels, n - 1>,                                     \
         TagClick<&TForm_factory_assembly::lbl_line1Click>},                                      \
        {ckdxButton, "But_line" #n "_start", "Line" #n, 320, 8, 66, 24, "Start", {.tag = n},       \
         kNoMember, TagClick<&TForm_factory_assembly::But_line1_startClick>},                     \
        {ckdxButton, "But_line" #n "_stop", "Line" #n, 394, 8, 66, 24, "Stop", {.tag = n},         \
         kNoMember, TagClick<&TForm_factory_assembly::dxButton1Click>}
// clang-format on

constexpr TControlSpec kAssemblyLayout[] = {
    // kind       name           parent left top  w    h   caption  style
    {ckPanel, "Panel_header", "", 0, 0, AssemblyClientWidth, 56, "", kHeader},
    {ckKxGIFAnimator, "KxGIFAnimator1", "Panel_header", 8, 9, 100, 38, "", kPlainStyle,
     Member<&TForm_factory_assembly::KxGIFAnimator1>},
    {ckLabel, "Label_title", "Panel_header", 120, 16, 400, 24, "Factory Assembly Lines", kTitle},

    {ckLabel, "Label_lines", "", 12, 64, 200, 18, "Assembly Lines", kAssemblyHeading},
    VX_LINE_STRIP(1, 88),
    VX_LINE_STRIP(2, 132),
    VX_LINE_STRIP(3, 176),
    VX_LINE_STRIP(4, 220),
    VX_LINE_STRIP(5, 264),
    VX_LINE_STRIP(6, 308),
    VX_LINE_STRIP(7, 352),
    VX_LINE_STRIP(8, 396),
    VX_LINE_STRIP(9, 440),

    {ckLabel, "Label_info", "", 496, 64, 200, 18, "Info", kAssemblyHeading},
    {ckLabel, "Label4", "", 496, 92, 130, 16, "Total Max. output:", kAssemblyText},
    {ckLabel, "LBL_info1", "", 630, 92, 84, 16, "0", kAssemblyValue,
     Member<&TForm_factory_assembly::LBL_info1>},
    {ckLabel, "Label5", "", 496, 114, 130, 16, "Line output:", kAssemblyText},
    {ckLabel, "LBL_info3", "", 630, 114, 84, 16, "0", kAssemblyValue,
     Member<&TForm_factory_assembly::LBL_info3>},
    {ckBMPButton, "BMPButton3", "", 496, 138, 78, 25, "Upgrade(1)", kPlainStyle,
     Member<&TForm_factory_assembly::BMPButton3>, Click<&TForm_factory_assembly::BMPButton3Click>},
    {ckLabel, "Label6", "", 496, 176, 130, 16, "Number of Workers:", kAssemblyText},
    {ckLabel, "LBL_info2", "", 630, 176, 84, 16, "0", kAssemblyValue,
     Member<&TForm_factory_assembly::LBL_info2>},
    {ckLabel, "Label7", "", 496, 214, 200, 18, "Inventory status", kAssemblyHeading},
    {ckLabel, "Label8", "", 496, 240, 200, 16, "Total storage left :", kAssemblyText},
    {ckLabel, "LBL_storage", "", 496, 260, 218, 16, "0/0", kAssemblyValue,
     Member<&TForm_factory_assembly::LBL_storage>},
    {ckBMPButton, "BMPButton1", "", 496, 286, 78, 25, " View storage", kPlainStyle,
     Member<&TForm_factory_assembly::BMPButton1>, Click<&TForm_factory_assembly::BMPButton1click>},
    {ckBMPButton, "BMPButton2", "", 496, 488, 78, 25, "Close", kCancelStyle,
     Member<&TForm_factory_assembly::BMPButton2>, Click<&TForm_factory_assembly::BMPButton2Click>},

    {ckdxContainer,
     "dxContainer3",
     "",
     60,
     120,
     390,
     300,
     "",
     {.color = Header, .hidden = true},
     Member<&TForm_factory_assembly::dxContainer3>},
    {ckLabel, "Label_choose", "dxContainer3", 8, 8, 330, 18,
     "Choose Product for assembly line :", kAssemblyHeading},
    {ckdxToolButton, "dxToolButton1", "dxContainer3", 366, 8, 15, 15, "", kPlainStyle,
     Member<&TForm_factory_assembly::dxToolButton1>,
     Click<&TForm_factory_assembly::dxToolButton1Click>},
    {ckListBox, "ListBox1", "dxContainer3", 8, 34, 374, 256, "", kList,
     Member<&TForm_factory_assembly::ListBox1>, Click<&TForm_factory_assembly::ListBox1Click>},
};

#undef VX_LINE_STRIP

// The pictures of the header and of every line, in the program folder.
constexpr const char* AssemblyHeaderPicture = "gfx/assembly.gif";
constexpr const char* AssemblyLinePicture = "gfx/assembly_line.gif";

// Gives the animators a picture of the program folder, drawn opaquely. The
// pictures only decorate the screen: a missing or damaged file is logged
// and leaves the animators blank.
void LoadAssemblyPicture(const char* file, std::span<TKxGIFAnimator* const> animators)
{
    // This is done before loading, so it also holds for animators that end up without a picture.
    for (TKxGIFAnimator* animator : animators)
        animator->SetTransparent(false);
    TKxGIFImage picture;
    try {
        picture.LoadFromFile(ResolvePathCase(AppDir() + file));
        // Every frame is decoded now, so a damaged one fails here rather
        // than when the animation reaches it.
        for (int frame = 0; frame < picture.Count(); ++frame)
            picture.Frames(frame).Bitmap();
    } catch (const std::exception& error) {
        LogWrite(std::string("Assembly picture not loaded: ") + file + " (" + error.what() + ")",
                 SessionLog::KindError);
        // Leaving here keeps a picture that failed halfway through its frames from reaching any
        // animator.
        return;
    }
    // The file is read and decoded once, and that one picture serves the whole span, so the line
    // strips do not each load it again.
    for (TKxGIFAnimator* animator : animators)
        animator->SetImage(picture);
}

} // namespace

TForm_factory_assembly::TForm_factory_assembly(TWorld& world)
    : TForm("Form_factory_assembly", "Factory Assembly Lines"), world_(world)
{
    SetBorderStyle(TBorderStyle::bsDialog);
    SetPosition(TPosition::poMainFormCenter);
    resize(AssemblyClientWidth, AssemblyClientHeight);
    // With this on, Qt fills the background with the palette's Window colour, which is set below.
    setAutoFillBackground(true);
    QPalette colours = palette();
    // This is AssemblyBackgroundColour in red, green, blue order, since QColor takes its parts the
    // other way round. The two should be changed together.
    colours.setColor(QPalette::Window, QColor(0x10, 0x20, 0x40));
    setPalette(colours);
    // The controls must exist before the pictures are loaded, because the member pointers used
    // below are filled here.
    BuildControls(*this, kAssemblyLayout);
    // The braces make a span of one element from the address of the single header animator, so the
    // same loader serves one animator or a whole array.
    LoadAssemblyPicture(AssemblyHeaderPicture, {&KxGIFAnimator1, 1});
    LoadAssemblyPicture(AssemblyLinePicture, Giflines);
}

std::span<const TControlSpec> TForm_factory_assembly::Layout() const
{
    return kAssemblyLayout;
}

// Refreshes the screen and opens it modally unless it is already showing, so calling it on the
// open screen is just a refresh. Product type and platform are only remembered; Prepare does not
// use them, and the third argument is ignored.
void TForm_factory_assembly::ShowAssemblyLines(uint8_t productType, int32_t platform, int32_t)
{
    LastProductType = productType;
    LastPlatform = platform;
    Prepare();
    if (!Visible())
        ShowModal();
}

void TForm_factory_assembly::Prepare()
{
    // The workers are counted before the view is built, so the view is taken from a world whose
    // count is up to date.
    RecountLineWorkers(world_);
    const TFactoryAssemblyView view = FactoryAssemblyView(world_);
    BMPButton3->setEnabled(view.BMPButton3Enabled);
    BMPButton3->SetCaption(view.BMPButton3Caption);
    BMPButton3->Showall();
    // This builds a view of its own and handles captions and animations of assigned lines; the
    // loop below only decides which strips are visible.
    RefreshLineLabels();
    LBL_info1->SetCaption(view.LBL_info1);
    LBL_info3->SetCaption(view.LBL_info3);
    LBL_info2->SetCaption(view.LBL_info2);
    LBL_storage->SetCaption(view.LBL_storage);
    for (int line = 0; line < AssemblyLineStrips; ++line)
        Lines[line]->setVisible(view.Lines[line].Visible);
    // The list is rebuilt on each call, so it has to be emptied first or the products would pile
    // up.
    ListBox1->Items().Clear();
    for (const TAssemblyProductItem& item : view.ListBox1)
        ListBox1->AddItem(item.Text, item.Entry);
    ListBox1->SetItemIndex(-1);
}

// A line given a product or stopped changes the workers the lines need.
void TForm_factory_assembly::RecountWorkers()
{
    // The recount also returns the total, so the label can be updated without building a whole
    // view.
    LBL_info2->SetCaption(std::to_string(RecountLineWorkers(world_)));
}

void TForm_factory_assembly::RefreshLineLabels()
{
    // The header animation runs whether or not a line has a product.
    KxGIFAnimator1->SetAnimate(true);
    const TFactoryAssemblyView view = FactoryAssemblyView(world_);
    for (int line = 0; line < AssemblyLineStrips; ++line) {
        // Lines without a product are skipped, not reset. Whoever takes a product off a line must
        // restore its caption and stop its animation, as dxButton1Click does.
        if (!view.Lines[line].Assigned)
            continue;
        Giflines[line]->SetAnimate(true);
        LineLabels[line]->SetCaption(view.Lines[line].Label);
    }
}

void TForm_factory_assembly::lbl_line1Click(int line)
{
    // The product list serves all lines, so the line is remembered here until ListBox1Click reads
    // it. The number starts at 1 and is passed on unchanged.
    SelectedLine = static_cast<uint8_t>(line);
    dxContainer3->show();
    // The list covers heights 120 to 420 of the form and so overlaps the strips from the first (88
    // to 128) to the eighth (396 to 436). It has to be raised above them to be usable.
    dxContainer3->raise();
}

void TForm_factory_assembly::ListBox1Click()
{
    const int index = ListBox1->ItemIndex();
    // A click below the last item picks nothing and keeps the list open.
    if (index < 0 || index >= ListBox1->Items().Count())
        return;
    // The entry must be read before the selection is cleared below, while the index still points
    // at the clicked item.
    const auto entry = static_cast<int32_t>(ListBox1->ItemData(index));
    const TCommandResult result = AssignAssemblyLine(world_, SelectedLine, entry);
    // The selection is cleared whether or not the assignment worked, so the list shows no leftover
    // choice.
    ListBox1->SetItemIndex(-1);
    if (!result.Ok) {
        ShowNotice(world_.Run, result.Caption, result.Text, AssemblyNoticeMs);
        // The list stays open after a refusal, and SelectedLine still holds, so the player can
        // pick another product for the same line.
        return;
    }
    dxContainer3->hide();
    // The assignment is already in the world by now, so the refresh finds the line assigned, shows
    // its label and starts its animation.
    RefreshLineLabels();
    RecountWorkers();
}

void TForm_factory_assembly::dxToolButton1Click()
{
    dxContainer3->hide();
}

void TForm_factory_assembly::dxButton1Click(int line)
{
    // If the stop is refused, the strip keeps its caption and animation.
    if (!StopAssemblyLine(world_, line).Ok)
        return;
    LineLabels[line - 1]->SetCaption(AssignProductCaption);
    Giflines[line - 1]->SetAnimate(false);
    RefreshLineLabels();
    // A stopped line may need no workers any more, so the total is counted again.
    RecountWorkers();
}

void TForm_factory_assembly::But_line1_startClick(int line)
{
    if (line >= 1 && line <= AssemblyLineStrips &&
        world_.GameState.AssemblyLines[line].Platform > 0)
        Giflines[line - 1]->SetAnimate(true);
    RefreshLineLabels();
}

void TForm_factory_assembly::BMPButton3Click()
{
    const int32_t level = world_.GameState.FactoryLineLevel;
    // At the highest level there is nothing to buy, so the player is not asked.
    if (level >= MaxFactoryLineLevel)
        return;
    // The cost depends on the present level, not the one being bought: at level 2 it is the price
    // for going from 2 to 3.
    const int32_t cost = FactoryLineUpgradeCost(level);
    if (!ShowBox("Upgrade Factory lines",
                 "Do you want to upgrade factory lines output level ?\r\nUpgrading from level " +
                     std::to_string(level) + " To level " + std::to_string(level + 1) + "\r\n" +
                     "It will cost you : $" + std::to_string(cost),
                 true, true))
        return;
    // The player's consent does not settle it: the command can still refuse, and its own caption
    // and text then tell why.
    const TCommandResult result = UpgradeFactoryLines(world_);
    if (!result.Ok) {
        ShowNotice(world_.Run, result.Caption, result.Text, AssemblyNoticeMs);
        return;
    }
    // The screen is already open, so this reruns Prepare and brings the upgrade button and output
    // figures up to date without opening a second modal loop.
    ShowAssemblyLines(0, 0, 0);
    RefreshDesktop();
}

void TForm_factory_assembly::BMPButton1click()
{
    // The storage screen may not have been created, and the button then does nothing.
    if (!Form_storage)
        return;
    // Qt applies a change of modality only when a window is shown anew, so an open storage screen
    // is hidden before it is shown in the mode chosen below.
    if (Form_storage->Visible())
        Form_storage->Hide();
    // While this screen runs modally every other window is blocked, so the
    // storage screen then opens as a modal window of its own.
    if (windowModality() == Qt::ApplicationModal)
        Form_storage->ShowModal();
    else
        Form_storage->Show();
}

void TForm_factory_assembly::BMPButton2Click()
{
    Close();
}

void TForm_factory_assembly::dxButton2Click()
{
    Close();
}

void TForm_factory_assembly::dxButton19Click()
{
    BMPButton1click();
}

void TForm_factory_assembly::FormClose()
{
    // RefreshLineLabels starts the header animation again the next time the screen is prepared.
    KxGIFAnimator1->SetAnimate(false);
    Giflines[0]->SetAnimate(false);
}
