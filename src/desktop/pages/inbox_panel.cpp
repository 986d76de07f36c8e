/*
 * Shows the player's mails in a grid beside a reading pane, and keeps the inbox link and mail
 * counter at the lower left up to date. A click on either link sorts the stored mails, raises the
 * window and reads the mail on the current row. Reading goes through the world's run state and
 * then redraws grid and counter from it, so the screen holds no mail data of its own besides the
 * pane's text. The grid's row number is what picks a mail, so the grid and the stored list must
 * stay in the same order.
 */
#include "desktop/pages/inbox_panel.h"

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/sw_string_grid.h"
#include "controls/widgets/url_transparant_label.h"
#include "desktop/desktop_shell.h"
#include "engine/commands/inbox_commands.h"
#include "engine/views/desktop_status_view.h"
#include "imaging/widgets/texture_panel.h"
#include "model/rules/inbox.h"
#include "model/world.h"
#include "platform/controls/label.h"
#include "platform/controls/memo.h"
#include "platform/controls/panel.h"
#include "platform/form.h"
#include "platform/screen_host.h"
#include "platform/std_controls.h"

namespace {

// Tag the window carries once it is fully open; it is 0 while the window is closed or still being
// prepared.
constexpr int OpenTag = 2;
constexpr TColor LinksColour = 0x00301810;
constexpr TControlStyle kInboxLink{"Arial", 10, fsBold, clWhite};
constexpr TControlStyle kMailCount{"Arial", 9, fsNone, 0x00FFFF00};
constexpr TControlStyle kReadingPane{"Courier New", 9, fsNone, clBlack};

constexpr TControlSpec kInboxLayout[] = {
    // kind             name              parent            left top  w    h   caption style
    {ckEZTexturePanel, "Inbox_panel", "", 8, 472, 700, 290, "", kHiddenStyle,
     Member<&TInboxPanel::Inbox_panel>},
    {ckLabel, "Label_inbox_title", "Inbox_panel", 10, 8, 200, 18, "Inbox", kInboxLink},
    {ckBMPButton,
     "BMPButton18",
     "Inbox_panel",
     526,
     4,
     78,
     25,
     "Delete",
     {.hint = "Delete all mails"},
     Member<&TInboxPanel::BMPButton18>,
     Click<&TInboxPanel::BMPButton18Click>},
    {ckBMPButton, "BMPButton21", "Inbox_panel", 612, 4, 78, 25, " X", kCancelStyle,
     Member<&TInboxPanel::BMPButton21>, Click<&TInboxPanel::BMPButton21Click>},
    {ckEZTexturePanel, "EZTexturePanel7", "Inbox_panel", 6, 34, 688, 250, "", kPlainStyle,
     Member<&TInboxPanel::EZTexturePanel7>},
    {ckswStringGrid, "InboxGrid", "EZTexturePanel7", 4, 4, 392, 242, "", kPlainStyle,
     Member<&TInboxPanel::InboxGrid>, Click<&TInboxPanel::InboxGridClick>},
    {ckMemo, "bodymemo", "EZTexturePanel7", 400, 4, 284, 242, "", kReadingPane,
     Member<&TInboxPanel::bodymemo>},
    // The links of the lower left.
    {ckEZTexturePanel, "Con_inbox_links", "", 8, 564, 148, 52, "", {.color = LinksColour}},
    {ckLabel, "InboxLabel", "Con_inbox_links", 8, 6, 132, 18, "Inbox", kInboxLink,
     Member<&TInboxPanel::InboxLabel>, Click<&TInboxPanel::InboxLabelClick>},
    {ckURLtransparantLabel, "URLtransparantLabel54", "Con_inbox_links", 8, 28, 132, 16,
     "No new mails", kMailCount, Member<&TInboxPanel::URLtransparantLabel54>,
     Click<&TInboxPanel::URLtransparantLabel54Click>},
};

// The three widths add up to 374 of the grid's 392 pixels, so a wider column has to take its room
// from another.
constexpr int DateWidth = 96;
constexpr int ReadWidth = 40;
constexpr int SubjectWidth = 238;

} // namespace

std::span<const TControlSpec> TInboxPanel::Layout()
{
    return kInboxLayout;
}

TInboxPanel::TInboxPanel(TWorld& world, TDesktopShell& shell) : shell_(shell), world_(world)
{
    // Binding fills the control pointers through the Member entries, so it must run before the
    // lines below use them.
    BindRows(*this, shell.Form(), Layout());
    bodymemo->SetReadOnly(true);
    InboxGrid->SetColWidths(InboxDateColumn, DateWidth);
    InboxGrid->SetColWidths(InboxReadColumn, ReadWidth);
    InboxGrid->SetColWidths(InboxSubjectColumn, SubjectWidth);
    // The body is read in the pane, not in the grid.
    InboxGrid->setColumnHidden(InboxBodyColumn, true);
    for (QWidget* link :
         {static_cast<QWidget*>(InboxLabel), static_cast<QWidget*>(URLtransparantLabel54)})
        link->setCursor(Qt::PointingHandCursor);
    // The handler captures this object, so the panel has to live as long as the grid can send
    // mouse events.
    InboxGrid->OnMouseDown = [this](TMouseButton button, TShiftState, int x, int y) {
        InboxGridMouseDown(button, x, y);
    };
}

void TInboxPanel::Refresh(const TInboxCounterView& counter)
{
    InboxGrid->Refresh();
    URLtransparantLabel54->SetCaption(counter.URLtransparantLabel54);
    URLtransparantLabel54->setEnabled(counter.URLtransparantLabel54Enabled);
    InboxLabel->SetCaption(counter.InboxLabel);
}

void TInboxPanel::InboxLabelClick()
{
    SetControlTag(*Inbox_panel, 0);
    Inbox_panel->move(8, 472);
    // Sorting comes before the grid is redrawn and before a mail is read, because InboxGridClick
    // finds the mail by its row number.
    SortInboxForShowing(world_.Run.Inbox);
    InboxGrid->Refresh();
    Inbox_panel->show();
    Inbox_panel->raise();
    SetControlTag(*Inbox_panel, OpenTag);
    Inbox_panel->RefreshTexture();
    EZTexturePanel7->RefreshTexture();
    // Cleared first, since InboxGridClick leaves the pane alone when no mail can be read and an
    // old text would otherwise remain.
    bodymemo->SetText("");
    InboxGridClick();
}

void TInboxPanel::URLtransparantLabel54Click()
{
    InboxLabelClick();
}

void TInboxPanel::InboxGridClick()
{
    const std::optional<std::string> text =
        ReadInboxMail(world_.Run, InboxGrid->Row(), world_.GameState.PlayerName.Str());
    // No mail for this row: pane, counter and selection stay as they are.
    if (!text)
        return;
    bodymemo->SetText(*text);
    // The mail is read now: the grid and the counter show it, as the next
    // desktop refresh would; the rest of the desktop has not changed. The
    // grid shown afresh keeps the mail selected, so the keys move on from it.
    const int row = InboxGrid->Row();
    Refresh(InboxCounterView(world_.Run.Inbox));
    InboxGrid->SetRow(row);
}

void TInboxPanel::InboxGridMouseDown(TMouseButton button, int x, int y)
{
    int col = 0;
    int row = 0;
    // A right click moves the selection to the row under the pointer without reading the mail. Row
    // 0, the header, is passed over.
    if (button == mbRight && InboxGrid->MouseToCell(x, y, col, row) && row > 0)
        InboxGrid->SetRow(row);
}

void TInboxPanel::BMPButton18Click()
{
    // The desktop is redrawn only when the command returns true.
    if (DeleteAllInboxMails(world_.Run))
        RefreshDesktop();
}

void TInboxPanel::BMPButton21Click()
{
    Inbox_panel->hide();
    SetControlTag(*Inbox_panel, 0);
}
