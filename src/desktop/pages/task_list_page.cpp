#include "desktop/pages/task_list_page.h"

#include <QCursor>
#include <QImage>
#include <QPainter>
#include <span>
#include <string>

#include "controls/widgets/dd_led_bar.h"
#include "controls/widgets/tr_check_box.h"
#include "controls/widgets/url_transparant_label.h"
#include "desktop/desktop_shell.h"
#include "desktop/pages/task_tiles.h"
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

constexpr const char* Area = "EZ_Main";
constexpr int TaskListArrowSize = 12;
constexpr int TaskListArrowHotSize = 14;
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

// A small arrow pointing left or right, drawn once per picture.
QImage TaskListArrowPicture(bool forward)
{
    QImage picture(TaskListArrowSize, TaskListArrowSize, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFF, 0xC0, 0x60));
    const QPointF right[] = {{3, 1}, {10, 6}, {3, 11}};
    const QPointF left[] = {{9, 1}, {2, 6}, {9, 11}};
    painter.drawPolygon(forward ? right : left, 3);
    return picture;
}

void SetArrowSize(TImage& picture, int size)
{
    picture.resize(size, size);
}

int PagesLastIndex()
{
    return 1;
}

} // namespace

std::span<const TControlSpec> TTaskListPage::Layout()
{
    return kTaskListLayout;
}

TTaskListPage::TTaskListPage(TDesktopShell& shell, TTaskTiles& tiles)
    : shell_(shell), tiles_(tiles)
{
    const char* names[3][5] = {
        {"Image27", "Image15", "Image27", "URLtransparantLabel32", "URLtransparantLabel33"},
        {"Image31", "Image30", "Image31", "URLtransparantLabel34", "URLtransparantLabel35"},
        {"Image29", "Image28", "Image29", "URLtransparantLabel30", "URLtransparantLabel31"},
    };
    for (size_t box = 0; box < Arrows.size(); ++box) {
        TPageArrows& arrows = Arrows[box];
        Bind(arrows.PageImage, shell.Form(), names[box][0]);
        Bind(arrows.BackImage, shell.Form(), names[box][1]);
        Bind(arrows.ForwardImage, shell.Form(), names[box][2]);
        Bind(arrows.Back, shell.Form(), names[box][3]);
        Bind(arrows.Forward, shell.Form(), names[box][4]);
        // The forward picture sits under its link, beside the caption.
        arrows.ForwardImage->move(arrows.Forward->pos());
        arrows.BackImage->SetPicture(TaskListArrowPicture(false));
        arrows.ForwardImage->SetPicture(TaskListArrowPicture(true));
        for (TImage* picture : {arrows.BackImage, arrows.ForwardImage}) {
            picture->SetStretch(true);
            picture->SetTransparent(true);
        }
        arrows.Back->raise();
        arrows.Forward->raise();
        ConnectArrows(arrows);
    }
    BindRows(*this, shell.Form(), Layout());
    for (TDDLedBar* bar : {DDLedBar4, DDLedBar5}) {
        const QRect bounds = bar->geometry();
        bar->SetOrientation(trHorizontal);
        bar->setGeometry(bounds);
    }
    ConnectTiles();
}

void TTaskListPage::ConnectTiles()
{
    TTaskTiles& tiles = tiles_;
    for (TTaskTiles::TTile& tile : tiles.SoftwareTiles) {
        TURLtransparantLabel* name = tile.Name;
        name->OnClick = [this, name] { Lbl_1_2Click(*name); };
        name->OnMouseMove = [this, name](TShiftState, int, int) { Lbl_1_2MouseMove(*name); };
        name->OnMouseLeave = [this] { HideGameInfo(); };
    }
    using TTiles = std::span<TTaskTiles::TTile>;
    for (const TTiles box : {TTiles(tiles.HardwareTiles), TTiles(tiles.ConstructionTiles)})
        for (TTaskTiles::TTile& tile : box) {
            TURLtransparantLabel* name = tile.Name;
            name->OnClick = [this, name] { lbl_21_2Click(*name); };
        }
    for (const TTiles box : {TTiles(tiles.SoftwareTiles), TTiles(tiles.HardwareTiles),
                             TTiles(tiles.ConstructionTiles)})
        for (TTaskTiles::TTile& tile : box) {
            TURLtransparantLabel* options = tile.Options;
            options->OnClick = [this, options] { Lbl_1_3Click(*options); };
        }
}

void TTaskListPage::ConnectArrows(TPageArrows& arrows)
{
    TImage* page = arrows.PageImage;
    TImage* back = arrows.BackImage;
    TImage* forward = arrows.ForwardImage;
    arrows.Back->OnClick = [this, page] { PageBack(*page); };
    arrows.Forward->OnClick = [this, page] { PageForward(*page); };
    back->OnClick = [this, page] { PageBack(*page); };
    forward->OnClick = [this, page] { PageForward(*page); };
    arrows.Back->OnMouseEnter = [back] { SetArrowSize(*back, TaskListArrowHotSize); };
    arrows.Back->OnMouseLeave = [back] { SetArrowSize(*back, TaskListArrowSize); };
    arrows.Forward->OnMouseEnter = [forward] { SetArrowSize(*forward, TaskListArrowHotSize); };
    arrows.Forward->OnMouseLeave = [forward] { SetArrowSize(*forward, TaskListArrowSize); };
}

int TTaskListPage::CurrentTask() const
{
    return ControlTag(*Task_popup);
}

void TTaskListPage::Lbl_1_2Click(QWidget& sender)
{
    if (ControlTag(sender) <= 0)
        return;
    EZT_gameinfo->hide();
    SetControlTag(*Task_popup, ControlTag(sender));
    ListBox1Click();
}

void TTaskListPage::lbl_21_2Click(QWidget& sender)
{
    if (ControlTag(sender) <= 0)
        return;
    SetControlTag(*Task_popup, ControlTag(sender));
    ListBox1Click();
}

void TTaskListPage::Lbl_1_3Click(QWidget& sender)
{
    if (ControlTag(sender) < 0)
        return;
    SetControlTag(*Task_popup, ControlTag(sender));
    const QPoint at = QCursor::pos();
    Task_popup->Popup(at.x(), at.y());
}

void TTaskListPage::Lbl_1_2MouseMove(QWidget& sender)
{
    if (TrCheckBox1->Checked() || EZT_gameinfo->isVisible())
        return;
    const auto* name = qobject_cast<TLabel*>(&sender);
    const TGameInfoView view =
        GameInfoView(World(), ControlTag(sender), name ? name->Caption() : std::string());
    if (!view.Shows)
        return;
    Label268->SetCaption(view.Label268);
    for (auto [bar, values] : {std::pair{DDLedBar4, view.DDLedBar4}, {DDLedBar5, view.DDLedBar5}}) {
        bar->SetMaxValue(values.Max);
        bar->SetLowToMidPos(values.LowToMid);
        bar->SetMidToHiPos(values.MidToHi);
        bar->SetPosition(values.Position);
    }
    Label285->SetCaption(view.Label285);
    Label286->SetCaption(view.Label286);
    const QPoint label = sender.mapTo(&shell_.Form(), QPoint(0, 0));
    const TPoint2 place = GameInfoPlace(label.x(), label.y());
    EZT_gameinfo->move(place.X, place.Y);
    SetControlTag(*Task_popup, ControlTag(sender));
    EZT_gameinfo->show();
    EZT_gameinfo->raise();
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

void TTaskListPage::ListBox1Click()
{
    const int slot = CurrentTask();
    if (slot <= 0)
        return;
    TakeGameHype(World(), slot);
    ShowProjectView(slot);
    const QPoint cursor = shell_.Form().mapFromGlobal(QCursor::pos());
    const TPoint2 place = ProjectViewPlace({cursor.x(), cursor.y()}, Form_Project_progress->width(),
                                           Form_Project_progress->height(), shell_.Form().height());
    Form_Project_progress->move(shell_.Form().mapToGlobal(QPoint(place.X, place.Y)));
}

void TTaskListPage::Task_popupPopup()
{
    const TTaskPopupItems items = TaskPopupItems(World(), CurrentTask());
    Cancelproject1->SetVisible(items.Cancelproject1);
    EditProject1->SetVisible(items.EditProject1);
    Speedup1->SetVisible(items.Speedup1);
    N3->SetVisible(items.Hypeproduct1 || items.Advertise1);
    Hypeproduct1->SetVisible(items.Hypeproduct1);
    Advertise1->SetVisible(items.Advertise1);
}

void TTaskListPage::Cancelproject1Click()
{
    const int slot = CurrentTask();
    if (slot > 0 && MessageBox("Cancel project ?", CancelTaskQuestion(World(), slot), true)) {
        CancelTask(World(), slot);
        shell_.RefreshDesktop();
    }
    SetControlTag(*Task_popup, 0);
}

void TTaskListPage::Speedup1Click()
{
    if (SpeedUpBuilding)
        SpeedUpBuilding(CurrentTask());
}

void TTaskListPage::PageBack(TImage& pageImage)
{
    const int page = ControlTag(pageImage);
    if (page <= 0)
        return;
    SetControlTag(pageImage, page - 1);
    shell_.RefreshDesktop();
}

void TTaskListPage::PageForward(TImage& pageImage)
{
    const int page = ControlTag(pageImage);
    if (page >= PagesLastIndex())
        return;
    SetControlTag(pageImage, page + 1);
    shell_.RefreshDesktop();
}
