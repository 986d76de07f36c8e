/*
 * Lets the player pick a publisher from a grid, bargain over an offer and a minimum number of
 * games, and sign a deal for one platform design. FillPublishers has to run first, because it puts
 * the design's Projects slot into talks_, which the later commands take it from. A click on the
 * grid opens the talks, while Suggest and Make Deal pass talks_ to the command functions. After
 * each successful step RefreshTalks redraws the negotiation panel from talks_, so the panel itself
 * keeps nothing but the offer being entered.
 */
#include "management/form_platform_publisher.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTextCursor>
#include <algorithm>

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/dx_button.h"
#include "controls/widgets/dx_container.h"
#include "controls/widgets/dx_tool_button.h"
#include "controls/widgets/sw_string_grid.h"
#include "engine/rules/publisher_talks.h"
#include "engine/views/platform_publisher_view.h"
#include "kxcontrols/widgets/kx_label_looks.h"
#include "kxcontrols/widgets/kx_spin_edit.h"
#include "management/form_platforms.h"
#include "management/hiring_screen_parts.h"
#include "model/game_ui.h"
#include "model/text_helpers.h"
#include "model/world.h"
#include "platform/controls/edit.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/controls/rich_edit.h"
#include "platform/controls/up_down.h"
#include "platform/screen_host.h"
#include "platform/services.h"

Tform_platformPublisher* form_platformPublisher = nullptr;

namespace {

constexpr int PlatformPublisherFormWidth = 790;
constexpr int PlatformPublisherFormHeight = 520;
constexpr int PlatformPublisherNoticeMs = 2000;
constexpr int GamesNoticeMs = 3000;
constexpr int PlatformPublisherMarkSize = 24;
// Columns of the cells that PublisherGridCells supplies; 0 is the name and 1 the planned count.
// swStringGrid1Click reads publishers back by these numbers, so they must change together with the
// view.
constexpr int ColId = 3;
constexpr int ColHits = 4;
constexpr int ColReleased = 2;

// Byte order is 0x00BBGGRR: 0x00800000 is blue at 128, and 0x000000C0 is red at 192.
constexpr TColor Navy = 0x00800000;
constexpr TColor Green = 0x00008000;
constexpr TColor Olive = 0x00008080;
constexpr TColor Red = 0x000000C0;

constexpr TControlStyle kPlatformPublisherHeading{"Arial", 10, fsBold, clWindowText};
constexpr TControlStyle kPlatformPublisherTitle{"Arial", 9, fsBold};
constexpr TControlStyle kPlatformPublisherText{"Arial", 9};
constexpr TControlStyle kPlatformPublisherGrid{"Arial", 8};
constexpr TControlStyle kAnswer{"Arial", 9, fsNone, Navy};
constexpr TControlStyle kPlatformPublisherMood{"Arial", 9, fsBold};
constexpr TControlStyle kPlatformPublisherHidden{.hidden = true};
constexpr TControlStyle kHiddenText{"Courier New", 9, fsNone, clBlack, clDefault, true};
constexpr TControlStyle kHiddenBlue{"Courier New", 9, fsBold, Navy, clDefault, true};
constexpr TControlStyle kPlatformPublisherPanel{"Arial", 9, fsNone, clDefault, clDefault, true};

// Positions inside a container count from its own corner. dxContainer1 spans 470 to 782 across and
// 36 to 476 down, so while talks are open it covers the list of signed publishers (476 to 776, 112
// to 232) but leaves Close, at 482, reachable. Image1 and Image2 share one spot, as RefreshTalks
// shows at most one of them.
constexpr TControlSpec kPlatformPublisherLayout[] = {
    // kind          name                parent         left top  w    h   caption  style
    {ckKxScreenHeading, "Label1", "", 12, 8, 400, 26, "Publishers deal", kPlatformPublisherHeading},
    {ckswStringGrid, "swStringGrid1", "", 12, 40, 450, 430, "", kPlatformPublisherGrid,
     Member<&Tform_platformPublisher::swStringGrid1>,
     Click<&Tform_platformPublisher::swStringGrid1Click>,
     On<&TswStringGrid::OnHeadClick, &Tform_platformPublisher::swStringGrid1HeadClick>},
    {ckLabel, "Label2", "", 476, 40, 300, 18, "Info", kPlatformPublisherTitle},
    {ckLabel, "Label3", "", 476, 64, 130, 18, "Number of deals", kPlatformPublisherText},
    {ckLabel, "LBL_info1", "", 610, 64, 80, 18, "0/3", kPlatformPublisherTitle,
     Member<&Tform_platformPublisher::LBL_info1>},
    {ckLabel, "Label4", "", 476, 92, 200, 18, "Signed Publishers :", kPlatformPublisherText},
    {ckListBox, "ListBox1", "", 476, 112, 300, 120, "", kPlatformPublisherText,
     Member<&Tform_platformPublisher::ListBox1>},
    {ckBMPButton, "BMPButton1", "", 696, 482, 78, 25, "Close", kCancelStyle,
     Member<&Tform_platformPublisher::BMPButton1>,
     Click<&Tform_platformPublisher::BMPButton1Click>},

    {ckdxContainer, "dxContainer1", "", 470, 36, 312, 440, "", kPlatformPublisherPanel,
     Member<&Tform_platformPublisher::dxContainer1>},
    {ckLabel, "Label5", "dxContainer1", 8, 6, 260, 18, "Negotiation", kPlatformPublisherTitle},
    {ckdxToolButton, "dxToolButton1", "dxContainer1", 284, 4, 15, 15, "X", kCancelStyle,
     Member<&Tform_platformPublisher::dxToolButton1>,
     Click<&Tform_platformPublisher::BMPButton4Click>},
    {ckRichEdit, "RichEdit3", "dxContainer1", 8, 28, 296, 112, "", kPlatformPublisherText,
     Member<&Tform_platformPublisher::RichEdit3>},
    {ckLabel, "Label6", "dxContainer1", 8, 146, 200, 18,
     "Publisher answer :", kPlatformPublisherTitle},
    {ckLabel, "publisher_comment", "dxContainer1", 8, 166, 262, 60, "", kAnswer,
     Member<&Tform_platformPublisher::publisher_comment>},
    {ckImage, "Image1", "dxContainer1", 278, 166, PlatformPublisherMarkSize,
     PlatformPublisherMarkSize, "", kPlatformPublisherHidden,
     Member<&Tform_platformPublisher::Image1>},
    {ckImage, "Image2", "dxContainer1", 278, 166, PlatformPublisherMarkSize,
     PlatformPublisherMarkSize, "", kPlatformPublisherHidden,
     Member<&Tform_platformPublisher::Image2>},
    {ckLabel, "LBL_MOOD", "dxContainer1", 8, 230, 296, 18, "", kPlatformPublisherMood,
     Member<&Tform_platformPublisher::LBL_MOOD>},
    {ckdxContainer, "dxContainer3", "dxContainer1", 4, 254, 304, 120, "", kPlatformPublisherText,
     Member<&Tform_platformPublisher::dxContainer3>},
    {ckLabel, "Label7", "dxContainer3", 6, 4, 200, 18, "Your offer", kPlatformPublisherTitle},
    {ckLabel, "Label8", "dxContainer3", 6, 30, 60, 18, "Offer :", kPlatformPublisherText},
    {ckKxSpinEdit, "KxSpinEdit1", "dxContainer3", 70, 27, 120, 22, "", kPlatformPublisherText,
     Member<&Tform_platformPublisher::KxSpinEdit1>},
    {ckLabel, "Label9", "dxContainer3", 196, 30, 20, 18, "$", kPlatformPublisherText},
    {ckLabel, "Label10", "dxContainer3", 6, 60, 200, 18,
     "Publisher should release at least :", kPlatformPublisherText},
    {ckEdit, "Edit2", "dxContainer3", 208, 57, 40, 22, "1", kPlatformPublisherText,
     Member<&Tform_platformPublisher::Edit2>},
    {ckUpDown, "UpDown1", "dxContainer3", 248, 57, 16, 22, "", kPlainStyle,
     Member<&Tform_platformPublisher::UpDown1>},
    {ckLabel, "Label11", "dxContainer3", 268, 60, 34, 18, "game", kPlatformPublisherText},
    {ckBMPButton, "BMPButton2", "dxContainer3", 6, 88, 78, 25, "Suggest", kPlainStyle,
     Member<&Tform_platformPublisher::BMPButton2>, Click<&Tform_platformPublisher::dxButton3Click>},
    {ckdxButton, "dxButton3", "dxContainer3", 96, 88, 80, 27, "Suggest", kPlatformPublisherHidden,
     Member<&Tform_platformPublisher::dxButton3>, Click<&Tform_platformPublisher::dxButton3Click>},
    {ckBMPButton, "BMPButton3", "dxContainer1", 8, 384, 78, 25, "Make Deal",
     kPlatformPublisherHidden, Member<&Tform_platformPublisher::BMPButton3>,
     Click<&Tform_platformPublisher::BMPButton3Click>},
    {ckBMPButton, "BMPButton4", "dxContainer1", 208, 384, 78, 25, "Cancel", kCancelStyle,
     Member<&Tform_platformPublisher::BMPButton4>,
     Click<&Tform_platformPublisher::BMPButton4Click>},
    {ckdxButton, "dxButton2", "dxContainer1", 208, 412, 96, 24, "Cancel", kPlatformPublisherHidden,
     Member<&Tform_platformPublisher::dxButton2>, Click<&Tform_platformPublisher::BMPButton4Click>},
    {ckLabel, "LBL_normal", "dxContainer1", 8, 412, 60, 16, "", kHiddenText,
     Member<&Tform_platformPublisher::LBL_normal>},
    {ckLabel, "LBL_normal_blue", "dxContainer1", 72, 412, 60, 16, "", kHiddenBlue,
     Member<&Tform_platformPublisher::LBL_normal_blue>},
};

// The information sheet's fonts: those of the hidden template labels.
TFontSpec SheetFont(TColor colour, bool bold)
{
    // The fixed-width font is what lines the sheet up: WritePublisherSheet pads its three one-line
    // captions to 18 characters, so their values start in the same column.
    TFontSpec font;
    font.name = "Courier New";
    font.size = 9;
    font.color = colour;
    font.bold = bold;
    return font;
}

// Reads a whole number back from a cell's text. Text that does not parse counts as 0, and the
// 64-bit result is narrowed, so cells must hold values that fit 32 bits.
int32_t CellNumber(const TswStringGrid& grid, int col, int row)
{
    int64_t value = 0;
    return ParseWholeNumber(grid.Cells(col, row), value) ? static_cast<int32_t>(value) : 0;
}

} // namespace

Tform_platformPublisher::Tform_platformPublisher(TWorld& world)
    : TForm("form_platformPublisher", "Platform publisher deal"), world_(world)
{
    SetBorderStyle(TBorderStyle::bsDialog);
    SetPosition(TPosition::poMainFormCenter);
    resize(PlatformPublisherFormWidth, PlatformPublisherFormHeight);
    // Creates the widgets and binds them to the members named in the layout, so all the settings
    // below must stay after it.
    BuildControls(*this, kPlatformPublisherLayout);

    publisher_comment->SetWordWrap(true);
    publisher_comment->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    RichEdit3->setReadOnly(true);
    Image1->SetPicture(ReplyMark(true, PlatformPublisherMarkSize));
    Image2->SetPicture(ReplyMark(false, PlatformPublisherMarkSize));
    KxSpinEdit1->SetMinValue(PublisherOfferMinimum);
    KxSpinEdit1->SetMaxValue(PublisherOfferMaximum);
    KxSpinEdit1->SetIncrement(PublisherOfferStep);
    // Typing is off, so the user changes the offer in steps of PublisherOfferStep between the two
    // limits.
    KxSpinEdit1->SetEditorEnabled(false);
    KxSpinEdit1->SetValue(PublisherOfferOpening);
    // The user changes the game count through UpDown1 only. Its lower bound is fixed at 1 here,
    // while the upper one depends on the publisher and is set when talks open.
    Edit2->SetReadOnly(true);
    UpDown1->SetAssociate(Edit2);
    UpDown1->SetMin(1);
    UpDown1->SetPosition(1);
    swStringGrid1->SetColCount(5);
    swStringGrid1->SetRowCount(2);
    swStringGrid1->SetDefaultRowHeight(18);
    // Widths for the three visible columns: 220 + 105 + 95 = 420, which leaves 30 of the grid's
    // 450 pixels spare.
    swStringGrid1->SetColumnWidths({220, 105, 95});
    // The id and hits columns are only read back, never shown.
    swStringGrid1->setColumnHidden(ColId, true);
    swStringGrid1->setColumnHidden(ColHits, true);
}

std::span<const TControlSpec> Tform_platformPublisher::Layout() const
{
    return kPlatformPublisherLayout;
}

void Tform_platformPublisher::FillPublishers(int32_t project)
{
    FillReportGrid(*swStringGrid1, PublisherGridHeadings(),
                   PublisherGridCells(PlatformPublisherRows(world_)));
    // FillReportGrid ends with a blank row, which is dropped here. Six publishers give 8 rows, cut
    // to 7: the headings and six names. With none, 2 would become 1, so the maximum keeps one
    // blank row under the headings, and swStringGrid1Click has to recognise it.
    swStringGrid1->SetRowCount(std::max(2, swStringGrid1->RowCount() - 1));
    // Wipes whatever an earlier showing left in the talks. The slot must be stored after the wipe
    // and before RefreshSignedPublishers, which looks up the deals by it.
    talks_ = {};
    talks_.PublisherProject = project;
    dxContainer1->hide();
    RefreshSignedPublishers();
}

void Tform_platformPublisher::RefreshSignedPublishers()
{
    // Rebuilds the list and the deal counter from the world rather than adding to them, so it can
    // be called again after each signing without doubling entries.
    const TSignedPublishersView view = SignedPublishersView(world_, talks_.PublisherProject);
    ListBox1->Items().Clear();
    for (const std::string& item : view.ListBox1)
        ListBox1->Items().Add(item);
    LBL_info1->SetCaption(view.LBL_info1);
}

void Tform_platformPublisher::swStringGrid1Click()
{
    // Row 0 holds the headings, so publishers start at row 1. The blank row kept for an empty list
    // passes the range test and is caught by its empty released cell.
    const int row = swStringGrid1->Row();
    // No publisher under the selection (an empty list): nothing to talk to.
    if (row < 1 || row >= swStringGrid1->RowCount() ||
        TrimChar(swStringGrid1->Cells(ColReleased, row), ' ').empty())
        return;
    // Rebuilt from the cells and not looked up by row number in the view, because a header click
    // reorders the grid and the two orders then differ.
    TPublisherRow publisher;
    publisher.Name = swStringGrid1->Cells(0, row);
    publisher.Planned = CellNumber(*swStringGrid1, 1, row);
    publisher.Released = CellNumber(*swStringGrid1, ColReleased, row);
    publisher.Company = CellNumber(*swStringGrid1, ColId, row);
    publisher.Hits = CellNumber(*swStringGrid1, ColHits, row);
    // Asked before the confirmation, so a publisher that cannot be approached brings up only the
    // notice. Both early returns below leave talks_ and the panel as they were.
    const TCommandResult allowed =
        CheckPublisherTalks(world_, talks_.PublisherProject, publisher.Company);
    if (!allowed.Ok) {
        ShowNotice(world_.Run, allowed.Caption, allowed.Text, PlatformPublisherNoticeMs);
        return;
    }
    if (!MessageBox("Publisher Deal", "try to make a publisher deal with this publisher", true))
        return;
    // Puts the offer controls back to their opening values, or the last publisher's figures would
    // carry over. The sheet is emptied too, since WritePublisherSheet only appends.
    KxSpinEdit1->SetValue(PublisherOfferOpening);
    UpDown1->SetPosition(1);
    Edit2->SetText("1");
    RichEdit3->SetText("");
    OpenPublisherTalks(world_, talks_, publisher);
    // Has to follow OpenPublisherTalks, which prepares talks_ for this publisher. A release count
    // of 4 allows 1 to 4 games; a count of 0 is raised to 1 so that the maximum never falls below
    // the minimum.
    UpDown1->SetMax(std::max(1, talks_.PublisherReleaseCount));
    WritePublisherSheet(publisher);
    RefreshTalks();
    // The sheet opens at its top, the publisher's name first.
    RichEdit3->moveCursor(QTextCursor::Start);
    RichEdit3->verticalScrollBar()->setValue(0);
    // Brings the panel in front of the deal controls that occupy the same area.
    dxContainer1->raise();
}

// Writes caption and value pairs in alternating fonts. The counts come from the clicked row, but
// the top games come from talks_, so the talks must be open before this runs.
void Tform_platformPublisher::WritePublisherSheet(const TPublisherRow& row)
{
    const TFontSpec caption = SheetFont(clBlack, false);
    const TFontSpec value = SheetFont(Navy, true);
    const auto write = [this](const std::string& text, const TFontSpec& font) {
        RichEditWrite(*RichEdit3, text, font, TRichEditWriteMode::Append);
    };
    write("Publisher       : ", caption);
    write(row.Name + "\r\n", value);
    write("Future Releases : ", caption);
    write(std::to_string(row.Planned) + "\r\n", value);
    write("Old Releases    : ", caption);
    write(std::to_string(row.Released) + "\r\n", value);
    write("Top games released by publisher : \r\n", caption);
    write(talks_.PublisherHitsText + "\r\n", value);
}

// Copies in one direction only, from talks_ to the widgets. Code that changes talks_ must call
// this afterwards, or update the panel itself as BMPButton4Click does.
void Tform_platformPublisher::RefreshTalks()
{
    dxContainer1->setVisible(talks_.Open);
    // Disabling the container also disables the controls inside it, so amount, game count and
    // Suggest are locked together.
    dxContainer3->setEnabled(talks_.OfferEnabled);
    BMPButton3->setVisible(talks_.DealAllowed);
    publisher_comment->SetCaption(talks_.Answer);
    // The marks exclude each other; a reply that is neither accepted nor refused hides both.
    Image1->setVisible(talks_.Reply == TPublisherReply::Accepted);
    Image2->setVisible(talks_.Reply == TPublisherReply::Refused);
    LBL_MOOD->SetCaption(talks_.Mood.Caption);
    switch (talks_.Mood.Colour) {
    case TPublisherMoodColour::Green:
        LBL_MOOD->SetFontColor(Green);
        break;
    case TPublisherMoodColour::Yellow:
        LBL_MOOD->SetFontColor(Olive);
        break;
    case TPublisherMoodColour::Red:
        LBL_MOOD->SetFontColor(Red);
        break;
    }
}

void Tform_platformPublisher::swStringGrid1HeadClick(int col)
{
    // One flag serves all columns and survives a refill. It is passed as SortReportGrid's
    // ascending argument, so the first click sorts ascending and the next descending, even on
    // another column.
    PublisherSortDescending = !PublisherSortDescending;
    SortReportGrid(*swStringGrid1, col, PublisherSortDescending);
}

// Serves both Suggest buttons. The game count goes over as the edit's text and the amount as a
// double; the verdict comes back partly in the outcome and partly in talks_, which RefreshTalks
// then shows.
void Tform_platformPublisher::dxButton3Click()
{
    const TSuggestOutcome outcome = SuggestPublisherOffer(
        world_, talks_, Edit2->Text(), static_cast<double>(KxSpinEdit1->Value()));
    if (!outcome.Refusal.Ok) {
        ShowNotice(world_.Run, outcome.Refusal.Caption, outcome.Refusal.Text,
                   PlatformPublisherNoticeMs);
        return;
    }
    // This notice does not stop the suggestion. The count in the outcome replaces the one in the
    // edit, so the user sees the number it reports, and the panel is still refreshed below.
    if (!outcome.NoticeCaption.empty()) {
        ShowNotice(world_.Run, outcome.NoticeCaption, outcome.NoticeText, GamesNoticeMs);
        Edit2->SetText(std::to_string(outcome.Games));
    }
    RefreshTalks();
}

void Tform_platformPublisher::BMPButton3Click()
{
    // A failed deal shows its reason and skips the refreshes, so the panel stays open for another
    // try or Cancel.
    const TCommandResult result = MakePublisherDeal(world_, talks_);
    if (!result.Ok) {
        ShowNotice(world_.Run, result.Caption, result.Text, PlatformPublisherNoticeMs);
        return;
    }
    // A signed deal shows in three places: the panel, the list with its counter, and the desktop.
    // The publisher grid is not refilled and keeps its sort order.
    RefreshTalks();
    RefreshSignedPublishers();
    RefreshDesktop();
}

void Tform_platformPublisher::BMPButton4Click()
{
    // Clearing both flags keeps talks_ in step with the hidden panel. PublisherProject stays, so
    // another publisher can be clicked for the same design.
    talks_.Open = false;
    talks_.DealAllowed = false;
    dxContainer1->hide();
}

void Tform_platformPublisher::BMPButton1Click()
{
    Close();
}

void ShowPlatformPublishers(int32_t project)
{
    if (!form_platformPublisher)
        return;
    // Filling comes first because ShowModal does not return until the screen is closed.
    form_platformPublisher->FillPublishers(project);
    form_platformPublisher->ShowModal();
}
