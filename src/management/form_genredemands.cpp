/*
 * Shows genres in a borderless window, each with a demand meter and a short prognosis. The layout
 * table supplies one template row, which the constructor styles and hides; BuildRows clones it
 * into GenreDemandRows the first time the window is filled. FormShow leads to RefreshGenreDemands,
 * which hides the old rows, asks GenreDemandView for the current ones and copies them into the
 * clones. The template must be styled before any cloning, because the clones read their looks from
 * it just once.
 */
#include "management/form_genredemands.h"

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/q_progress_bar.h"
#include "engine/views/market_reports_view.h"
#include "management/report_windows.h"
#include "model/world.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"

TForm_genredemands* Form_genredemands = nullptr;

namespace {

constexpr int GenreDemandsFormWidth = 540;
constexpr int GenreDemandsFormHeight = 366;
constexpr int GenreDemandsRowHeight = 28;
constexpr int RowGap = 3;
constexpr int GenreDemandsAlphaValue = 230;
constexpr int HeaderHeight = 30;

constexpr TColor RowColour = 0x202020;
constexpr TColor MeterColour = 0x00C000;
constexpr TColor MeterFinalColour = 0x00FFFF;

constexpr TControlStyle kHeader{"Arial", 9, fsBold, clBlack, clWhite};
constexpr TControlStyle kDemandHint{
    "Arial", 9,     fsBold, clBlack,
    clWhite, false, false,  "The Meter shows how the genre is doing at the moment."};
constexpr TControlStyle kPrognosisHint{
    "Arial",
    9,
    fsBold,
    clBlack,
    clWhite,
    false,
    false,
    "The Meter shows how the gaming experts see the demand for the genre's in\r\n"
    "the next 1-2 years."};
constexpr TControlStyle kRowTemplate{"Arial", 9, fsBold, clWhite, RowColour, true};
constexpr TControlStyle kCell{"Arial", 9, fsBold, clWhite, RowColour};
constexpr TControlStyle kMeter{"Arial", 8, fsBold, clWhite};

// Panel1 is the template row and sits one row step above the first visible row: 30 + 8 - (28 + 3)
// = 7, so the copy with i = 1 lands at 7 + 31 = 38, eight pixels under the header. Panel2,
// QProgressBar1 and Panel6 are its children, so hiding Panel1 hides them too.
constexpr TControlSpec kGenreDemandsLayout[] = {
    // kind       name             parent   left top  w    h   caption  style
    {ckPanel, "Panel7", "", 0, 0, GenreDemandsFormWidth, HeaderHeight, "", kHeader},
    {ckLabel, "Label1", "Panel7", 14, 7, 150, 16, "Genre", kHeader},
    {ckLabel, "Label2", "Panel7", 176, 7, 200, 16, "Current Demand", kDemandHint},
    {ckLabel, "Label3", "Panel7", 392, 7, 130, 16, "Prognosis", kPrognosisHint},
    {ckPanel, "Panel1", "", 8, HeaderHeight + 8 - (GenreDemandsRowHeight + RowGap),
     GenreDemandsFormWidth - 16, GenreDemandsRowHeight, "", kRowTemplate,
     Member<&TForm_genredemands::Panel1>},
    {ckPanel, "Panel2", "Panel1", 4, 2, 160, GenreDemandsRowHeight - 4, "Genre Name", kCell,
     Member<&TForm_genredemands::Panel2>},
    {ckQProgressBar, "QProgressBar1", "Panel1", 168, 4, 208, GenreDemandsRowHeight - 8, "", kMeter,
     Member<&TForm_genredemands::QProgressBar1>},
    {ckPanel, "Panel6", "Panel1", 384, 2, 136, GenreDemandsRowHeight - 4, "No change", kCell,
     Member<&TForm_genredemands::Panel6>},
    {ckBMPButton, "BMPButton1", "", GenreDemandsFormWidth - 96, GenreDemandsFormHeight - 38, 78, 25,
     "Close", kCancelStyle, Member<&TForm_genredemands::BMPButton1>,
     Click<&TForm_genredemands::BMPButton1Click>},
};

// Clones a template cell into another row. The geometry is relative to the parent, so the copy
// lines up with the template only because each row panel has the size of Panel1. Alignment is set
// to left whatever the source has, and the caption comes from the caller. The Qt parent owns the
// copy and deletes it.
TPanel* CopyCell(const TPanel& source, QWidget& parent, const std::string& caption)
{
    auto* copy = new TPanel(&parent);
    copy->setGeometry(source.geometry());
    copy->setFont(source.font());
    copy->setPalette(source.palette());
    copy->setAutoFillBackground(source.autoFillBackground());
    copy->SetBevelOuter(source.BevelOuter());
    copy->SetBevelInner(source.BevelInner());
    copy->SetAlignment(taLeftJustify);
    copy->SetCaption(caption);
    return copy;
}

// Clones the template meter in the same way, property by property, so a look newly set on
// QProgressBar1 reaches the rows only if it is copied here as well. The maximum is the exception:
// it comes from GenreMeterMaximum, not from the source.
TQProgressBar* CopyMeter(const TQProgressBar& source, QWidget& parent)
{
    auto* meter = new TQProgressBar(&parent);
    meter->setGeometry(source.geometry());
    meter->setFont(source.font());
    meter->setPalette(source.palette());
    meter->SetMaximum(GenreMeterMaximum);
    meter->SetBarKind(source.barKind());
    meter->SetBarLook(source.barLook());
    meter->SetPosition(source.position());
    meter->SetStartColor(source.barColor());
    meter->SetBarColor(source.barColor());
    meter->SetFinalColor(source.finalColor());
    meter->SetBackgroundColor(source.backgroundColor());
    meter->SetShowInactivePos(source.showInactivePos());
    meter->SetInactivePosColor(source.inactivePosColor());
    meter->SetCaptionAlign(source.captionAlign());
    meter->SetCaption(std::to_string(source.position()));
    return meter;
}

} // namespace

TForm_genredemands::TForm_genredemands(TWorld& world)
    : TForm("Form_genredemands", "Genre Demand"), world_(world)
{
    // Without a border there is no title bar to close the window by, hence the Close button and
    // the CloseOnEscape call below.
    SetBorderStyle(TBorderStyle::bsNone);
    SetPosition(TPosition::poMainFormCenter);
    SetAlphaBlend(true);
    SetAlphaBlendValue(GenreDemandsAlphaValue);
    resize(GenreDemandsFormWidth, GenreDemandsFormHeight);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::black);
    setPalette(colours);
    setAutoFillBackground(true);
    BuildControls(*this, kGenreDemandsLayout);
    QProgressBar1->SetBarKind(TQBarKind::bkCylinder);
    QProgressBar1->SetStartColor(MeterColour);
    QProgressBar1->SetFinalColor(MeterFinalColour);
    QProgressBar1->SetBackgroundColor(RowColour);
    QProgressBar1->SetShowInactivePos(true);
    QProgressBar1->SetInactivePosColor(0x505050);
    QProgressBar1->SetCaptionAlign(taCenter);
    CloseOnEscape(*this);
    // Has to follow BuildControls, which sets the Panel1 pointer that FormCreate uses.
    FormCreate();
}

std::span<const TControlSpec> TForm_genredemands::Layout() const
{
    return kGenreDemandsLayout;
}

void TForm_genredemands::FormCreate()
{
    Panel1->hide();
}

// The rows copy the hidden first row; they are made when the window is
// first filled, so start-up does not make fifty rows a player may never see.
void TForm_genredemands::BuildRows()
{
    // The first row's pointer serves as the "already built" mark; that is enough because the loop
    // below fills the whole array in one go.
    if (GenreDemandRows.front().Row != nullptr)
        return;
    for (int i = 1; i <= static_cast<int>(GenreDemandRows.size()); ++i) {
        TDemandRow& row = GenreDemandRows[static_cast<size_t>(i - 1)];
        row.Row = new TPanel(this);
        // Rows step by 28 + 3 = 31 pixels from the template's top of 7: row 1 is at 38, and row 9
        // at 286 ends at 314, above the Close button at 328. Row 10 would start at 317 and reach
        // into the button.
        row.Row->setGeometry(Panel1->x(), Panel1->y() + (Panel1->height() + RowGap) * i,
                             Panel1->width(), Panel1->height());
        row.Row->setFont(Panel1->font());
        row.Row->setPalette(Panel1->palette());
        row.Row->setAutoFillBackground(Panel1->autoFillBackground());
        row.Row->SetBevelOuter(Panel1->BevelOuter());
        row.Row->SetBevelInner(Panel1->BevelInner());
        row.Name = CopyCell(*Panel2, *row.Row, "Genre Name");
        row.Prognosis = CopyCell(*Panel6, *row.Row, "No change");
        row.Meter = CopyMeter(*QProgressBar1, *row.Row);
        // Rows start hidden; RefreshGenreDemands shows just those it has data for.
        row.Row->hide();
    }
    // Qt stacks later siblings on top, so the new rows would lie over the button wherever they
    // overlap it.
    BMPButton1->raise();
}

void TForm_genredemands::FormShow()
{
    RefreshGenreDemands();
}

void TForm_genredemands::BMPButton1Click()
{
    Close();
}

void TForm_genredemands::RefreshGenreDemands()
{
    BuildRows();
    // Hidden first because the new list may be shorter than the last one, and leftover rows would
    // keep showing old genres. This clears the first GenreDemandGenres rows, so the view must not
    // return more than that.
    for (int i = 1; i <= GenreDemandGenres; ++i)
        GenreDemandRows[static_cast<size_t>(i - 1)].Row->hide();
    const std::vector<TGenreDemandRow> rows = GenreDemandView(world_);
    for (size_t j = 0; j < rows.size(); ++j) {
        // Indexed without a check: the view's list has to fit in the array. Its first entry, j =
        // 0, goes to the top row.
        const TDemandRow& row = GenreDemandRows[j];
        const int tag = static_cast<int>(j + 1);
        row.Name->SetCaption(rows[j].Name);
        row.Row->show();
        row.Prognosis->SetCaption(rows[j].Prognosis);
        // The name cell and the row panel both carry the row number counted from 1, the same
        // numbering GenreDemandRow takes, so j = 2 gives tag 3.
        SetControlTag(*row.Name, tag);
        SetControlTag(*row.Row, tag);
        row.Meter->SetPosition(rows[j].MeterPosition);
        row.Meter->SetCaption(rows[j].MeterCaption);
    }
}

// Does nothing while the form pointer is still null.
void ShowGenreDemands()
{
    if (Form_genredemands)
        ShowReportWindow(*Form_genredemands);
}
