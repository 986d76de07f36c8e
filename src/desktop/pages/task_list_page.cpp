/*
 * Turns the player's mouse actions on the task tiles into commands, menus and windows. The tasks
 * area reports clicks and hovers with a task slot; the page stores that slot in the Tag of
 * Task_popup, and the menu handlers and the project view read it back through CurrentTask. The
 * slot must therefore be stored before the menu or the view opens. Page turning goes the other
 * way, from the arrows here to the tasks area. Hovering over a software name fills and places the
 * quality panel, which goes away when the mouse leaves.
 */
#include "desktop/pages/task_list_page.h"

#include <QCursor>
#include <string>

#include "controls/widgets/dd_led_bar.h"
#include "controls/widgets/tr_check_box.h"
#include "controls/widgets/url_transparant_label.h"
#include "desktop/desktop_shell.h"
#include "desktop/pages/page_arrows.h"
#include "development/form_project_progress.h"
#include "engine/commands/task_commands.h"
#include "engine/views/task_details_view.h"
#include "imaging/widgets/texture_panel.h"
#include "model/game_ui.h"
#include "model/world.h"
#include "platform/controls/popup_menu.h"
#include "platform/form.h"
#include "platform/services.h"
#include "platform/std_controls.h"

namespace {

// The same name as the panel in the tasks area's layout, so the arrows and the check box lie on
// that panel and share its coordinates.
constexpr const char* Area = "EZ_Main";
constexpr TColor PanelText = 0xF0F0F0;
constexpr TColor VerdictColour = 0x60E0FF;

constexpr TControlStyle kTaskListName{"Arial", 9, fsBold, clWhite};
constexpr TControlStyle kVerdict{"Arial", 8, fsNone, VerdictColour};
constexpr TControlStyle kTaskListSmall{"Arial", 8, fsNone, PanelText};
constexpr TControlStyle kCheck{"Arial", 8, fsNone, 0xC0C0C0};

// The arrows lie beside each box's page caption (boxes are 232 wide, the
// caption at 160 and the forward picture at 212 within a box).
constexpr TControlSpec kTaskListLayout[] = {
    // kind                 name                     parent     left top  w   h  caption style
    {ckImage, "Image15", Area, 148, 4, 12, 12, "", {}},
    {ckURLtransparantLabel, "URLtransparantLabel32", Area, 148, 4, 12, 12, "", {}},
    {ckURLtransparantLabel, "URLtransparantLabel33", Area, 216, 4, 12, 12, "", {}},
    {ckImage, "Image30", Area, 380, 4, 12, 12, "", {}},
    {ckURLtransparantLabel, "URLtransparantLabel34", Area, 380, 4, 12, 12, "", {}},
    {ckURLtransparantLabel, "URLtransparantLabel35", Area, 448, 4, 12, 12, "", {}},
    {ckImage, "Image28", Area, 612, 4, 12, 12, "", {}},
    {ckURLtransparantLabel, "URLtransparantLabel30", Area, 612, 4, 12, 12, "", {}},
    {ckURLtransparantLabel, "URLtransparantLabel31", Area, 680, 4, 12, 12, "", {}},
    {ckTrCheckBox, "TrCheckBox1", Area, 470, 140, 130, 17, "Hide Status box", kCheck,
     Member<&TTaskListPage::TrCheckBox1>},
    {ckPopupMenu, "Task_popup", "", 0, 0, 0, 0, "", kPlainStyle, Member<&TTaskListPage::Task_popup>,
     On<&TPopupMenu::OnPopup, &TTaskListPage::Task_popupPopup>},
    {ckMenuItem, "Cancelproject1", "Task_popup", 0, 0, 0, 0, "Cancel project", kPlainStyle,
     Member<&TTaskListPage::Cancelproject1>, Click<&TTaskListPage::Cancelproject1Click>},
    {ckMenuItem, "N1", "Task_popup", 0, 0, 0, 0, "-", {}},
    {ckMenuItem, "EditProject1", "Task_popup", 0, 0, 0, 0, "Show/Edit Project", kPlainStyle,
     Member<&TTaskListPage::EditProject1>, Click<&TTaskListPage::EditProject1Click>},
    {ckMenuItem, "N2", "Task_popup", 0, 0, 0, 0, "-", {}},
    {ckMenuItem, "Speedup1", "Task_popup", 0, 0, 0, 0, "Speed up the building process", kPlainStyle,
     Member<&TTaskListPage::Speedup1>, Click<&TTaskListPage::Speedup1Click>},
    {ckMenuItem, "N3", "Task_popup", 0, 0, 0, 0, "-", kPlainStyle, Member<&TTaskListPage::N3>},
    {ckMenuItem, "Hypeproduct1", "Task_popup", 0, 0, 0, 0, "Hype product: publisher deals",
     kPlainStyle, Member<&TTaskListPage::Hypeproduct1>},
    {ckMenuItem, "Advertise1", "Task_popup", 0, 0, 0, 0, "Advertise/hype product", kPlainStyle,
     Member<&TTaskListPage::Advertise1>},
    // The quality panel of a game task, shown beside its name.
    {ckEZTexturePanel, "EZT_gameinfo", "", 760, 300, 250, 92, "", kHiddenStyle,
     Member<&TTaskListPage::EZT_gameinfo>},
    {ckLabel, "Label268", "EZT_gameinfo", 8, 4, 234, 16, "", kTaskListName,
     Member<&TTaskListPage::Label268>, Click<&TTaskListPage::HideGameInfo>,
     On<&TLabel::OnMouseLeave, &TTaskListPage::HideGameInfo>},
    {ckLabel, "Label_gameplay", "EZT_gameinfo", 8, 24, 70, 14, "Gameplay", kTaskListSmall},
    {ckDDLedBar, "DDLedBar4", "EZT_gameinfo", 80, 24, 160, 14, "", kPlainStyle,
     Member<&TTaskListPage::DDLedBar4>},
    {ckLabel, "Label286", "EZT_gameinfo", 80, 39, 160, 14, "", kVerdict,
     Member<&TTaskListPage::Label286>},
    {ckLabel, "Label_features", "EZT_gameinfo", 8, 56, 70, 14, "New features", kTaskListSmall},
    {ckDDLedBar, "DDLedBar5", "EZT_gameinfo", 80, 56, 160, 14, "", kPlainStyle,
     Member<&TTaskListPage::DDLedBar5>},
    {ckLabel, "Label285", "EZT_gameinfo", 80, 71, 160, 14, "", kVerdict,
     Member<&TTaskListPage::Label285>},
};

} // namespace

std::span<const TControlSpec> TTaskListPage::Layout()
{
    return kTaskListLayout;
}

// Looks the controls up by name on the shell's form, so they must exist there before this runs.
// The handlers set here capture this, so the page must stay at its address for as long as the
// controls can fire.
TTaskListPage::TTaskListPage(TWorld& world, TDesktopShell& shell, TTaskArea& tasks)
    : shell_(shell), world_(world), tasks_(tasks)
{
    // One row for each box, in the order of Arrows and of boxes below: the back picture, the back
    // link, the forward link. A changed order in one of the three would turn the wrong box's
    // pages.
    const char* names[3][3] = {
        {"Image15", "URLtransparantLabel32", "URLtransparantLabel33"},
        {"Image30", "URLtransparantLabel34", "URLtransparantLabel35"},
        {"Image28", "URLtransparantLabel30", "URLtransparantLabel31"},
    };
    const TTaskBox boxes[3] = {TTaskBox::Software, TTaskBox::Hardware, TTaskBox::Building};
    for (size_t box = 0; box < Arrows.size(); ++box) {
        TPageArrows& arrows = Arrows[box];
        Bind(arrows.BackImage, shell.Form(), names[box][0]);
        Bind(arrows.Back, shell.Form(), names[box][1]);
        Bind(arrows.Forward, shell.Form(), names[box][2]);
        // False draws the arrow for going back; the tasks area passes true for its forward
        // pictures.
        ShowPageArrow(*arrows.BackImage, false);
        // The links lie exactly over the pictures and must be on top to get the mouse. The first
        // box's forward link is at 216, which is where the tasks area puts that box's picture: 4
        // for the box plus 212 within it.
        arrows.Back->raise();
        arrows.Forward->raise();
        ConnectArrows(arrows, boxes[box]);
    }
    BindRows(*this, shell.Form(), Layout());
    for (TDDLedBar* bar : {DDLedBar4, DDLedBar5}) {
        // The bounds are read before the orientation is set and put back afterwards, so the bar
        // keeps the 160 by 14 of its layout row whatever SetOrientation does to its size.
        const QRect bounds = bar->geometry();
        bar->SetOrientation(trHorizontal);
        bar->setGeometry(bounds);
    }
    ConnectTiles();
}

// Software names get a handler of their own because it also hides the quality panel, which only
// they can open. Hardware and building names share the other one.
void TTaskListPage::ConnectTiles()
{
    tasks_.ConnectTiles({
        .NameClicked =
            [this](TTaskBox box, int32_t slot) {
                if (box == TTaskBox::Software)
                    Lbl_1_2Click(slot);
                else
                    lbl_21_2Click(slot);
            },
        .OptionsClicked = [this](int32_t slot) { Lbl_1_3Click(slot); },
        .SoftwareNameHovered = [this](const TTaskNameHover& hover) { Lbl_1_2MouseMove(hover); },
        .SoftwareNameLeft = [this] { HideGameInfo(); },
    });
}

// The handlers keep the box and the back picture by value, so they don't depend on the arrows
// reference after this returns. The back picture is lit directly, while the forward one belongs to
// the tasks area and is lit through it.
void TTaskListPage::ConnectArrows(const TPageArrows& arrows, TTaskBox box)
{
    TImage* back = arrows.BackImage;
    arrows.Back->OnClick = [this, box] { tasks_.TurnPage(box, false); };
    arrows.Forward->OnClick = [this, box] { tasks_.TurnPage(box, true); };
    back->OnClick = [this, box] { tasks_.TurnPage(box, false); };
    arrows.Back->OnMouseEnter = [back] { HighlightPageArrow(*back, true); };
    arrows.Back->OnMouseLeave = [back] { HighlightPageArrow(*back, false); };
    arrows.Forward->OnMouseEnter = [this, box] { tasks_.HighlightForwardArrow(box, true); };
    arrows.Forward->OnMouseLeave = [this, box] { tasks_.HighlightForwardArrow(box, false); };
}

// The one place the selected slot is read from; 0 means that no task is selected.
int TTaskListPage::CurrentTask() const
{
    return ControlTag(*Task_popup);
}

// The slot is stored before ListBox1Click runs, since that method takes no argument and reads
// CurrentTask.
void TTaskListPage::Lbl_1_2Click(int32_t slot)
{
    if (slot <= 0)
        return;
    EZT_gameinfo->hide();
    SetControlTag(*Task_popup, slot);
    ListBox1Click();
}

void TTaskListPage::lbl_21_2Click(int32_t slot)
{
    if (slot <= 0)
        return;
    SetControlTag(*Task_popup, slot);
    ListBox1Click();
}

// Task_popupPopup chooses the menu items from CurrentTask, so the slot is stored before the menu
// opens. The menu is placed in screen coordinates, as QCursor::pos gives them.
void TTaskListPage::Lbl_1_3Click(int32_t slot)
{
    if (slot < 0)
        return;
    SetControlTag(*Task_popup, slot);
    const QPoint at = QCursor::pos();
    Task_popup->Popup(at.x(), at.y());
}

// Fills the quality panel from a view of the task, places it by the name's position on the desktop
// and shows it last, so that it appears complete.
void TTaskListPage::Lbl_1_2MouseMove(const TTaskNameHover& hover)
{
    // Mouse moves arrive one after another while the mouse rests on a name; once the panel is up,
    // the later ones stop here instead of building the view again. The ticked check box turns the
    // panel off altogether.
    if (TrCheckBox1->Checked() || EZT_gameinfo->isVisible())
        return;
    const TGameInfoView view = GameInfoView(world_, hover.Slot, hover.Name);
    if (!view.Shows)
        return;
    Label268->SetCaption(view.Label268);
    for (auto [bar, values] : {std::pair{DDLedBar4, view.DDLedBar4}, {DDLedBar5, view.DDLedBar5}}) {
        bar->SetMaxValue(values.Max);
        bar->SetLowToMidPos(values.LowToMid);
        bar->SetMidToHiPos(values.MidToHi);
        bar->SetPosition(values.Position);
    }
    // The numbers run against the order on the panel: Label285 lies under DDLedBar5 and Label286
    // under DDLedBar4.
    Label285->SetCaption(view.Label285);
    Label286->SetCaption(view.Label286);
    const TPoint2 place = GameInfoPlace(hover.At.x(), hover.At.y());
    EZT_gameinfo->move(place.X, place.Y);
    // Hovering also selects the task, so CurrentTask changes without a click.
    SetControlTag(*Task_popup, hover.Slot);
    EZT_gameinfo->show();
    EZT_gameinfo->raise();
    // Label268 carries the click and mouse leave handlers that hide the panel, so it is kept above
    // the panel's other controls.
    Label268->raise();
}

void TTaskListPage::HideGameInfo()
{
    if (EZT_gameinfo->isVisible())
        EZT_gameinfo->hide();
}

void TTaskListPage::EditProject1Click()
{
    ListBox1Click();
}

// Opens the project view for the selected task and is the common end of a click on a name and of
// the menu's show item. Without a selected task it does nothing.
void TTaskListPage::ListBox1Click()
{
    const int slot = CurrentTask();
    if (slot <= 0)
        return;
    // Runs before the view opens, so the view is shown for the world as this call leaves it.
    TakeGameHype(world_, slot);
    ShowProjectView(slot);
    // ProjectViewPlace works within the desktop form, so the cursor is mapped from the screen into
    // the form and the resulting place is mapped back to the screen for the move.
    const QPoint cursor = shell_.Form().mapFromGlobal(QCursor::pos());
    const TPoint2 place = ProjectViewPlace({cursor.x(), cursor.y()}, Form_Project_progress->width(),
                                           Form_Project_progress->height(), shell_.Form().height());
    Form_Project_progress->move(shell_.Form().mapToGlobal(QPoint(place.X, place.Y)));
}

// Runs when the menu pops up and sets each item's visibility again, so nothing stays behind from
// the task the menu was last opened for.
void TTaskListPage::Task_popupPopup()
{
    const TTaskPopupItems items = TaskPopupItems(world_, CurrentTask());
    Cancelproject1->SetVisible(items.Cancelproject1);
    EditProject1->SetVisible(items.EditProject1);
    Speedup1->SetVisible(items.Speedup1);
    // The separator shows if at least one of the two items below it does, so the menu doesn't end
    // in a bare line.
    N3->SetVisible(items.Hypeproduct1 || items.Advertise1);
    Hypeproduct1->SetVisible(items.Hypeproduct1);
    Advertise1->SetVisible(items.Advertise1);
}

void TTaskListPage::Cancelproject1Click()
{
    const int slot = CurrentTask();
    // The slot is tested first, so no question is built or asked without a selected task.
    if (slot > 0 && MessageBox("Cancel project ?", CancelTaskQuestion(world_, slot), true)) {
        CancelTask(world_, slot);
        shell_.RefreshDesktop();
    }
    // The selection is cleared whether the player agreed or not, so the slot of a cancelled task
    // isn't used again; ListBox1Click, for one, then returns at once.
    SetControlTag(*Task_popup, 0);
}

void TTaskListPage::Speedup1Click()
{
    // Calling an empty std::function throws, so the item does nothing until a handler has been
    // set.
    if (SpeedUpBuilding)
        SpeedUpBuilding(CurrentTask());
}
