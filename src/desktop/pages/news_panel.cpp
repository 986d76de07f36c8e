/*
 * Binds the news panel's controls from a layout table and fills its four headline blocks with the
 * texts of one section. The click handlers either show or hide the panel or pass a section number
 * to ShowSection. ShowSection fetches that section's texts for the current world through
 * NewsPanelTexts and hands them to ShowHeadlines, which writes them into the labels.
 */
#include "desktop/pages/news_panel.h"

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/dx_button.h"
#include "controls/widgets/dx_container.h"
#include "controls/widgets/url_transparant_label.h"
#include "desktop/desktop_rows.h"
#include "desktop/desktop_shell.h"
#include "engine/rules/desktop_fillers.h"
#include "model/world.h"
#include "platform/controls/label.h"
#include "platform/form.h"
#include "platform/std_controls.h"

namespace {

// The section numbers go unchanged through ShowSection into NewsPanelTexts, so both sides must
// agree on them.
constexpr int FinancialNews = 1;
constexpr int SoftwareNews = 2;
constexpr int HardwareNews = 3;

constexpr TColor NewsPanelColour = 0x00281408;
constexpr TControlStyle kHeadline{"Arial", 11, fsBold, 0x0000D7FF};
constexpr TControlStyle kNewsText{"Arial", 9, fsNone, clWhite};
constexpr TControlStyle kSectionLink{"Arial", 8, fsNone, 0x00FFFF00};

// The eight news labels carry no Member entry; the constructor binds them by name, so a renamed
// label must also be renamed in kHeadlineNames or kTextNames. The blocks repeat every 128 pixels:
// the first headline is at 48, its text runs from 68 to 172, and the next headline starts at 176.
constexpr TControlSpec kNewsLayout[] = {
    // kind           name                    parent      left top  w    h   caption style
    {ckdxContainer,
     "Con_news",
     "",
     264,
     144,
     496,
     616,
     "",
     {.color = NewsPanelColour, .hidden = true},
     Member<&TNewsPanel::Con_news>},
    {ckdxButton, "dxButton4", "Con_news", 12, 10, 150, 26, "Financial News >>>", kPlainStyle,
     Member<&TNewsPanel::dxButton4>, Click<&TNewsPanel::dxButton4Click>},
    {ckdxButton, "dxButton5_SW", "Con_news", 173, 10, 150, 26, "Software News >>>", kPlainStyle,
     Member<&TNewsPanel::dxButton5_SW>, Click<&TNewsPanel::dxButton5_SWClick>},
    {ckdxButton, "dxButton6", "Con_news", 334, 10, 150, 26, "Hardware News >>>", kPlainStyle,
     Member<&TNewsPanel::dxButton6>, Click<&TNewsPanel::dxButton6Click>},
    {ckLabel, "lbl_news1", "Con_news", 12, 48, 472, 18, "", kHeadline},
    {ckLabel, "lbl_news1_1", "Con_news", 12, 68, 472, 104, "", kNewsText},
    {ckLabel, "lbl_news2", "Con_news", 12, 176, 472, 18, "", kHeadline},
    {ckLabel, "lbl_news2_1", "Con_news", 12, 196, 472, 104, "", kNewsText},
    {ckLabel, "lbl_news3", "Con_news", 12, 304, 472, 18, "", kHeadline},
    {ckLabel, "lbl_news3_1", "Con_news", 12, 324, 472, 104, "", kNewsText},
    {ckLabel, "lbl_news4", "Con_news", 12, 432, 472, 18, "", kHeadline},
    {ckLabel, "lbl_news4_1", "Con_news", 12, 452, 472, 104, "", kNewsText},
    {ckURLtransparantLabel, "URLtransparantLabel63", "Con_news", 12, 566, 150, 16,
     "Go to Financial section -->", kSectionLink, Member<&TNewsPanel::URLtransparantLabel63>,
     Click<&TNewsPanel::URLtransparantLabel63Click>},
    {ckURLtransparantLabel, "URLtransparantLabel64", "Con_news", 12, 584, 150, 16,
     "Go to Software Section -->", kSectionLink, Member<&TNewsPanel::URLtransparantLabel64>,
     Click<&TNewsPanel::URLtransparantLabel64Click>},
    {ckURLtransparantLabel, "URLtransparantLabel65", "Con_news", 173, 566, 150, 16,
     "Go to Hardware section -->", kSectionLink, Member<&TNewsPanel::URLtransparantLabel65>,
     Click<&TNewsPanel::URLtransparantLabel65Click>},
    {ckBMPButton, "BMPButton97", "Con_news", 406, 572, 78, 25, "Close", kCancelStyle,
     Member<&TNewsPanel::BMPButton97>, Click<&TNewsPanel::BMPButton97Click>},
};

// Entry i here and entry i of kTextNames belong to the same block, and the order decides which
// block shows which news item.
constexpr const char* kHeadlineNames[] = {"lbl_news1", "lbl_news2", "lbl_news3", "lbl_news4"};
constexpr const char* kTextNames[] = {"lbl_news1_1", "lbl_news2_1", "lbl_news3_1", "lbl_news4_1"};

// The texts end their first part with CR LF; a label breaks on LF alone.
std::string WithoutCarriageReturns(std::string text)
{
    // Takes out each CR wherever it stands: "A\r\nB" becomes "A\nB". The parameter is a copy, so
    // the caller's text keeps its CRs.
    std::erase(text, '\r');
    return text;
}

} // namespace

std::span<const TControlSpec> TNewsPanel::Layout()
{
    return kNewsLayout;
}

TNewsPanel::TNewsPanel(TWorld& world, TDesktopShell& shell) : shell_(shell), world_(world)
{
    static constexpr auto kHeadlineRows = DesktopElements<&TNewsPanel::Headlines>(kHeadlineNames);
    static constexpr auto kTextRows = DesktopElements<&TNewsPanel::Texts>(kTextNames);
    BindRows(*this, shell.Form(), Layout());
    BindRows(*this, shell.Form(), kHeadlineRows);
    BindRows(*this, shell.Form(), kTextRows);
    for (TLabel* text : Texts) {
        text->SetWordWrap(true);
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
}

// Does nothing, so a panel left open keeps its texts when the world changes until a section is
// chosen or the panel is opened again.
void TNewsPanel::Refresh(const TWorld& /*world*/) {}

void TNewsPanel::ShowHeadlines(const std::array<std::string, 4>& headlines,
                               const std::array<std::string, 4>& texts)
{
    // All four blocks are overwritten, so an empty string blanks its label and no item of the
    // former section stays behind. Only the texts lose their CRs; headlines pass as they are.
    for (size_t i = 0; i < Headlines.size(); ++i) {
        Headlines[i]->SetCaption(headlines[i]);
        Texts[i]->SetCaption(WithoutCarriageReturns(texts[i]));
    }
}

void TNewsPanel::NewsLabelClick()
{
    // Filled before it is shown, so the panel does not appear with the section that was read last.
    // The move puts it back at its layout position, and raise lifts it above sibling panels.
    ShowSection(FinancialNews);
    Con_news->move(264, 144);
    Con_news->show();
    Con_news->raise();
}

void TNewsPanel::DIBImage11Click()
{
    NewsLabelClick();
}

void TNewsPanel::dxButton4Click()
{
    ShowSection(FinancialNews);
}

void TNewsPanel::dxButton5_SWClick()
{
    ShowSection(SoftwareNews);
}

void TNewsPanel::dxButton6Click()
{
    ShowSection(HardwareNews);
}

void TNewsPanel::URLtransparantLabel63Click()
{
    ShowSection(FinancialNews);
}

void TNewsPanel::URLtransparantLabel64Click()
{
    ShowSection(SoftwareNews);
}

void TNewsPanel::URLtransparantLabel65Click()
{
    ShowSection(HardwareNews);
}

void TNewsPanel::BMPButton97Click()
{
    // Only hides the panel; the labels keep their texts, and the next opening replaces them with
    // the financial news.
    Con_news->hide();
}

void TNewsPanel::ShowSection(int kind)
{
    const TNewsPanelTexts panel = NewsPanelTexts(world_, kind);
    ShowHeadlines(panel.Headlines, panel.Texts);
}
