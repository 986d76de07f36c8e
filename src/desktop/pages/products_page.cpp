/*
 * Turns presses on the products panel into actions on the game. A press arrives as a line number
 * through the events given to ConnectPanel, the panel makes that line its choice, and the details,
 * menu and task handlers read the choice back as a product. Opening the product screen records
 * which product it shows and whether it was a ready one, and the release relies on that record. A
 * refused command shows a notice and stops. The panel and the tasks area take turns in one place,
 * and home_ remembers where the panel belongs.
 */
#include "desktop/pages/products_page.h"

#include <QCursor>
#include <string>

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/q_progress_bar.h"
#include "controls/widgets/url_transparant_label.h"
#include "desktop/desktop_shell.h"
#include "desktop/pages/page_arrows.h"
#include "desktop/pages/products_panel.h"
#include "desktop/pages/task_area.h"
#include "desktop/screen_opening.h"
#include "development/form_factory_assembly.h"
#include "development/form_newtask_dialog.h"
#include "development/form_product_status.h"
#include "development/form_vx3advertising.h"
#include "engine/commands/product_commands.h"
#include "engine/commands/product_status_commands.h"
#include "engine/views/product_details_view.h"
#include "imaging/widgets/texture_panel.h"
#include "management/form_choose_team.h"
#include "model/code_sets.h"
#include "model/game_ui.h"
#include "model/text_helpers.h"
#include "model/world.h"
#include "platform/controls/edit.h"
#include "platform/controls/label.h"
#include "platform/controls/popup_menu.h"
#include "platform/controls/rich_edit.h"
#include "platform/form.h"
#include "platform/services.h"
#include "platform/std_controls.h"

namespace {

constexpr const char* ProductsPanel = "EZ_Main_products";
constexpr int ProductsNoticeMs = 3000;

// Rows name their parents, and this table creates neither EZ_Main_products nor Popup_factory, so
// both names must match the controls made elsewhere. The two links cover the arrow pictures
// exactly: Image37 at left 660, Image38 at 678. ShowProduct1 gets its click in ConnectHandlers,
// where a check goes with it.
constexpr TControlSpec kProductsLayout[] = {
    // kind                 name                     parent     left top  w   h  caption style
    {ckBMPButton, "BMPButton50", ProductsPanel, 540, 1, 78, 25, "Tasks", kPlainStyle,
     Member<&TProductsPage::BMPButton50>, Click<&TProductsPage::BMPButton50Click>},
    {ckEZTexturePanel, "EZ_main_retired", "", 312, 464, 704, 296, "", kHiddenStyle,
     Member<&TProductsPage::EZ_main_retired>},
    {ckImage, "Image38", ProductsPanel, 678, 120, 12, 12, "", kPlainStyle,
     Member<&TProductsPage::Image38>},
    {ckURLtransparantLabel, "URLtransparantLabel51", ProductsPanel, 660, 120, 12, 12, "",
     kPlainStyle, Member<&TProductsPage::URLtransparantLabel51>,
     Click<&TProductsPage::URLtransparantLabel51Click>},
    {ckURLtransparantLabel, "URLtransparantLabel52", ProductsPanel, 678, 120, 12, 12, "",
     kPlainStyle, Member<&TProductsPage::URLtransparantLabel52>,
     Click<&TProductsPage::URLtransparantLabel52Click>},
    {ckPopupMenu, "released_popup", "", 0, 0, 0, 0, "", kPlainStyle,
     Member<&TProductsPage::released_popup>,
     On<&TPopupMenu::OnPopup, &TProductsPage::released_popupPopup>},
    {ckMenuItem, "ShowProduct1", "released_popup", 0, 0, 0, 0, "Show Product", kPlainStyle,
     Member<&TProductsPage::ShowProduct1>},
    {ckMenuItem, "Advertise3", "released_popup", 0, 0, 0, 0, "Advertise", kPlainStyle,
     Member<&TProductsPage::Advertise3>, Click<&TProductsPage::Advertise3Click>},
    {ckMenuItem, "Lowerproductioncost1", "released_popup", 0, 0, 0, 0, "Lower production cost",
     kPlainStyle, Member<&TProductsPage::Lowerproductioncost1>,
     Click<&TProductsPage::Lowerproductioncost1Click>},
    {ckMenuItem, "Production1", "released_popup", 0, 0, 0, 0, "Production", kPlainStyle,
     Member<&TProductsPage::Production1>, Click<&TProductsPage::Production1Click>},
    {ckMenuItem, "Productionlines1", "Popup_factory", 0, 0, 0, 0, "Production lines", kPlainStyle,
     Member<&TProductsPage::Productionlines1>, Click<&TProductsPage::Production1Click>},
    {ckMenuItem, "N_factory1", "Popup_factory", 0, 0, 0, 0, "-", {}},
    {ckMenuItem, "Advertise2", "Popup_factory", 0, 0, 0, 0, "Advertise", kPlainStyle,
     Member<&TProductsPage::Advertise2>},
    {ckMenuItem, "Lowercostplatform1", "Popup_factory", 0, 0, 0, 0, "Lower cost platform",
     kPlainStyle, Member<&TProductsPage::Lowercostplatform1>},
};

TFontSpec FontOfLabel(const QObject* control)
{
    TFontSpec font;
    const auto* label = qobject_cast<const QWidget*>(control);
    if (!label)
        return font;
    font.name = label->font().family().toStdString();
    font.size = label->font().pointSize();
    font.bold = label->font().bold();
    const QColor colour = label->palette().color(QPalette::WindowText);
    // TColor keeps red in the lowest byte: red 255, green 128 and blue 0 give 0x0080FF.
    font.color = static_cast<TColor>(colour.red() | colour.green() << 8 | colour.blue() << 16);
    return font;
}

// The product screen's controls are found by name, so a screen that lacks
// one simply does not show that figure.
class TProductScreen {
public:
    explicit TProductScreen(TForm& screen) : screen_(screen) {}

    void Text(const char* name, const std::string& text) const
    {
        QObject* control = FindControl(screen_, name);
        if (auto* label = qobject_cast<TLabel*>(control))
            label->SetCaption(text);
        else if (auto* edit = qobject_cast<TEdit*>(control))
            edit->SetText(text);
    }
    void Visible(const char* name, bool visible) const
    {
        if (auto* control = qobject_cast<QWidget*>(FindControl(screen_, name))) {
            control->setVisible(visible);
            control->update();
        }
    }
    void Enabled(const char* name, bool enabled) const
    {
        if (auto* control = qobject_cast<QWidget*>(FindControl(screen_, name))) {
            control->setEnabled(enabled);
            control->update();
        }
    }
    void Hype(const TProductDetailsView& view) const
    {
        auto* meter = qobject_cast<TQProgressBar*>(FindControl(screen_, "QProgressBar2_hypemeter"));
        if (!meter)
            return;
        meter->setVisible(view.HypeVisible);
        // Without a value from the view the meter keeps its last position. The maximum is set
        // first, so that a position of 45 stands for 45 of 100.
        if (view.HypeSet) {
            meter->SetMaximum(100);
            meter->SetPosition(view.QProgressBar2_hypemeter);
        }
    }
    void TextBlock(const std::vector<TTextPiece>& pieces) const
    {
        auto* box = qobject_cast<TRichEdit*>(FindControl(screen_, "RichEdit1"));
        if (!box)
            return;
        box->SetText("");
        // The piece's Font value is the index here: 0 takes LBL_text, 1 LBL_value, 2 lbl_text_bold
        // and 3 lbl_text_header. The order must follow that enumeration, and a new value needs an
        // entry, or the array is read past its end.
        const TFontSpec fonts[] = {FontOfLabel(FindControl(screen_, "LBL_text")),
                                   FontOfLabel(FindControl(screen_, "LBL_value")),
                                   FontOfLabel(FindControl(screen_, "lbl_text_bold")),
                                   FontOfLabel(FindControl(screen_, "lbl_text_header"))};
        for (const TTextPiece& piece : pieces)
            RichEditWrite(*box, piece.Text, fonts[static_cast<int>(piece.Font)],
                          TRichEditWriteMode::Append);
    }

private:
    TForm& screen_;
};

} // namespace

std::span<const TControlSpec> TProductsPage::Layout()
{
    return kProductsLayout;
}

TProductsPage::TProductsPage(TWorld& world, TDesktopShell& shell, TProductsPanel& panel,
                             TTaskArea& tasks)
    : shell_(shell), world_(world), panel_(panel), tasks_(tasks)
{
    BindRows(*this, shell.Form(), Layout());
    ShowPageArrow(*Image38, true);
    // The links lie on the same spots as the arrow pictures and have to be above them to get the
    // mouse.
    URLtransparantLabel51->raise();
    URLtransparantLabel52->raise();
    ConnectHandlers();
}

void TProductsPage::ConnectHandlers()
{
    // The panel keeps these handlers and they capture this page, so the page must live as long as
    // the panel can still call them.
    panel_.ConnectPanel({.ProductsAsked = [this] { BMPButton51Click(); },
                         .ReadyClicked = [this](int line) { Ready_lbl_1Click(line); },
                         .ReleasedClicked = [this](int line) { dxContainer3MouseDown(line); },
                         .ReleasedOptionsClicked = [this](int line) { option_LBL_1Click(line); }},
                        *released_popup);
    // The back arrow's picture belongs to the panel and is reached through it, while the forward
    // arrow is this page's own control.
    URLtransparantLabel51->OnMouseEnter = [this] { panel_.HighlightBackArrow(true); };
    URLtransparantLabel51->OnMouseLeave = [this] { panel_.HighlightBackArrow(false); };
    URLtransparantLabel52->OnMouseEnter = [this] { HighlightPageArrow(*Image38, true); };
    URLtransparantLabel52->OnMouseLeave = [this] { HighlightPageArrow(*Image38, false); };
    ShowProduct1->OnClick = [this] {
        if (panel_.HasChosenReleased())
            ListBox4Click();
    };
}

// The products panel takes the tasks area's place; "Tasks" gives it back.
void TProductsPage::BMPButton51Click()
{
    // The panel's place is saved only while the tasks show. A second press finds them hidden and
    // must not store the enlarged place in home_, or the panel could not shrink back.
    if (tasks_.Shown()) {
        // The panel grows over the tasks' place down to its own bottom, so
        // no empty hole is left where the tasks were.
        home_ = panel_.Place();
        const QRect tasks = tasks_.Place();
        // QRect's bottom is y + height - 1, hence the + 1. A panel at y 464 and 296 high has its
        // bottom at 759; with the tasks at y 100 the new height is 760 - 100 = 660.
        panel_.SetPlace(QRect(tasks.x(), tasks.y(), home_.width(), home_.bottom() + 1 - tasks.y()));
    }
    EZ_main_retired->setGeometry(panel_.Place());
    tasks_.Hide();
    EZ_main_retired->hide();
    panel_.ShowOnTop();
}

void TProductsPage::BMPButton50Click()
{
    // While the tasks show, home_ may still be the empty rectangle it starts as, and applying it
    // would collapse the panel.
    if (tasks_.Shown())
        return;
    panel_.SetPlace(home_);
    tasks_.ShowOnTop();
}

// Unlike the two tile handlers, this one passes -1 on to the list; the Exists test in
// ListBox2Click then decides whether a screen opens.
void TProductsPage::Ready_lbl_1Click(int line)
{
    panel_.ChooseReady(line);
    ListBox2Click();
}

void TProductsPage::dxContainer3MouseDown(int line)
{
    if (line == -1)
        return;
    panel_.ChooseReleased(line);
    ListBox4Click();
}

void TProductsPage::option_LBL_1Click(int line)
{
    if (line == -1)
        return;
    // The line is chosen before the menu opens, because released_popupPopup and the items'
    // handlers work on the panel's choice, not on a line passed to them.
    panel_.ChooseReleased(line);
    const QPoint at = QCursor::pos();
    released_popup->Popup(at.x(), at.y());
}

void TProductsPage::URLtransparantLabel51Click()
{
    panel_.TurnReleasedPage(false);
}

void TProductsPage::URLtransparantLabel52Click()
{
    panel_.TurnReleasedPage(true);
}

void TProductsPage::ListBox2Click()
{
    const int32_t product = panel_.ChosenReady();
    const TProductDetailsView view = ReadyProductView(world_, product);
    if (!view.Exists)
        return;
    // Recorded only for a product that exists, so a failed opening keeps the earlier record.
    // ReleaseProduct1Click reads both values later.
    shownProduct_ = product;
    shownReady_ = true;
    OpenProductScreen(view);
}

void TProductsPage::ListBox4Click()
{
    const int32_t product = SelectedReleased();
    const TProductDetailsView view = ReleasedProductView(world_, product);
    if (!view.Exists)
        return;
    shownProduct_ = product;
    // With this false, ReleaseProduct1Click returns at once, so a released product cannot be
    // released again.
    shownReady_ = false;
    OpenProductScreen(view);
}

// Fills the product screen in two steps: figures, buttons and position before ShowProductStatus,
// the text block and the panels' visibility after it. Without the form only ShowProductStatus is
// called.
void TProductsPage::OpenProductScreen(const TProductDetailsView& view)
{
    if (Form_product_status) {
        Form_product_status->OnRelease = [this] { ReleaseProduct1Click(); };
        const TProductScreen screen(*Form_product_status);
        screen.Text("Label_projectName", view.Label_projectName);
        screen.Text("LBL_expence", view.LBL_expence);
        screen.Text("LBL_sales", view.LBL_sales);
        screen.Text("LBL_Earn", view.LBL_Earn);
        screen.Text("LBL_price", view.LBL_price);
        screen.Text("lbl_hw_cost", view.lbl_hw_cost);
        screen.Text("Edit1", view.Edit1);
        screen.Hype(view);
        screen.Visible("BMPButton2", view.BMPButton2);
        screen.Visible("dxButton2", view.dxButton2);
        screen.Enabled("dxbutton3", view.dxbutton3Enabled);
        screen.Enabled("BMPButtonbig1", view.BudgetEnabled);
        screen.Enabled("BMPButtonbig4", view.BudgetEnabled);
        // The place is worked out in the main form's coordinates, so the cursor is mapped into
        // them first and the result is mapped back to the screen for the move.
        const QPoint cursor = shell_.Form().mapFromGlobal(QCursor::pos());
        const TScreenPlace place = ProductViewPlace(
            view.CentreOnDesktop, cursor.x(), cursor.y(), Form_product_status->width(),
            Form_product_status->height(), 0, shell_.Form().height());
        Form_product_status->move(shell_.Form().mapToGlobal(QPoint(place.X, place.Y)));
        ShowProductStatus(view.Key, view.Row);
        screen.TextBlock(view.RichEdit1);
        // The screen places its panels when it opens; which of them show is
        // the product's.
        screen.Visible("dxContainer3", view.dxContainer3);
        screen.Visible("dxContainer4", view.dxContainer4);
        screen.Visible("dxContainer5", view.dxContainer5);
        // The lookup may find nothing, so raising needs a valid pointer as well as the view's
        // consent. It puts the charts above any sibling on the same spot.
        if (auto* charts =
                qobject_cast<QWidget*>(FindControl(*Form_product_status, "dxContainer5"));
            charts && view.dxContainer5)
            charts->raise();
        return;
    }
    ShowProductStatus(view.Key, view.Row);
}

int32_t TProductsPage::SelectedReleased() const
{
    return panel_.ChosenReleased();
}

void TProductsPage::released_popupPopup()
{
    // Without a choice the items keep the visibility they had before.
    if (!panel_.HasChosenReleased())
        return;
    const TReleasedPopupItems items = ReleasedPopupItems(world_, SelectedReleased());
    ShowProduct1->SetVisible(items.ShowProduct1);
    Advertise3->SetVisible(items.Advertise3);
    Lowerproductioncost1->SetVisible(items.Lowerproductioncost1);
    Production1->SetVisible(items.Production1);
}

void TProductsPage::Advertise3Click()
{
    const int32_t platform = ProductPlatform(world_, SelectedReleased());
    const TCommandResult allowed = BeginPlatformAdvertising(world_, platform, 0);
    if (!allowed.Ok) {
        ShowNotice(world_.Run, allowed.Caption, allowed.Text, ProductsNoticeMs);
        return;
    }
    if (form_vx3advertising)
        OpenScreen(*form_vx3advertising, false);
}

void TProductsPage::Lowerproductioncost1Click()
{
    // Asked before the first box, so the player does not answer questions for a task that is
    // refused from the start.
    const TCommandResult allowed = LowerCostAllowed(world_);
    if (!allowed.Ok) {
        ShowNotice(world_.Run, allowed.Caption, allowed.Text, ProductsNoticeMs);
        return;
    }
    const std::string line = panel_.ChosenReleasedLine();
    if (line.empty())
        return;
    const std::string name = TrimChar(line, ' ');
    const int32_t platform = ProductPlatform(world_, SelectedReleased());
    // Zero or less means the chosen product has no platform whose cost could be lowered.
    if (platform <= 0)
        return;
    if (!ShowBox("Task : Lower production cost",
                 "Would you like to try and lower the production cost of " + name, true, false))
        return;
    int32_t reserved = 0, weeks = 0;
    if (!AskTaskDuration(reserved, weeks, "Cost reduction of : " + name, "Weeks"))
        return;
    // The team is asked for after the duration, because the choice takes the number of weeks as
    // input.
    const int32_t team = ChooseTeam(weeks, 0, 0, 0, pkPlatform, psLowerCost, platform, true, 0);
    int32_t slot = 0;
    // The start can still be refused after the earlier check, so its result is tested as well.
    const TCommandResult started = StartLowerCostTask(world_, platform, weeks, team, slot);
    if (!started.Ok) {
        ShowNotice(world_.Run, started.Caption, started.Text, ProductsNoticeMs);
        return;
    }
    shell_.RefreshDesktop();
}

// Serves the Production and Production lines menu items and also ReleaseProduct1Click, so it must
// not depend on a chosen product.
void TProductsPage::Production1Click()
{
    // The assembly lines screen, opened with no product chosen.
    if (Form_factory_assembly) {
        Form_factory_assembly->Prepare();
        ReopenScreen(*Form_factory_assembly);
    }
}

void TProductsPage::ReleaseProduct1Click()
{
    if (!shownReady_ || shownProduct_ <= 0)
        return;
    // Copied so that the questions and the release concern one product, even if shownProduct_
    // changes while a box is open.
    const int32_t product = shownProduct_;
    const TReleaseQuestion question = ReleaseStockQuestion(world_, product);
    if (question.Kind == TReleaseQuestion::TKind::NoGameUnits &&
        !ShowBox(question.Caption, question.Text, true, true))
        return;
    // A yes opens the assembly lines; with either answer the release goes on to the confirmation.
    // Only the NoGameUnits question above can end it.
    if (question.Kind == TReleaseQuestion::TKind::NoPlatformUnits &&
        MessageBox(question.Caption, question.Text, true))
        Production1Click();
    // An empty text means there is nothing to confirm, and no box is shown.
    const std::string confirmation = ReleaseConfirmation(world_, product);
    if (!confirmation.empty() && !MessageBox("Release Product", confirmation, true))
        return;
    const TReleaseOutcome outcome = ReleaseProduct(world_, product);
    if (!outcome.Result.Ok) {
        ShowNotice(world_.Run, outcome.Result.Caption, outcome.Result.Text, ProductsNoticeMs);
        return;
    }
    // Cleared only after success: a second press on the still open screen then does nothing, while
    // a refused release can be tried again.
    shownReady_ = false;
    ShowNotice(world_.Run, outcome.NoticeCaption, outcome.NoticeText, outcome.NoticeMs);
    shell_.RefreshDesktop();
}
