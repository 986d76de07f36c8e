/*
 * Builds a modal news box from a constant control table and fills it with a headline and a story.
 * The table places each control and ties the two labels and the button to the form's members,
 * which the constructor then adjusts. Showing the box sets both texts first and then blocks until
 * it closes, by the button or by a plain Return, which runs the same handler.
 */
#include "management/form_breaking_news.h"

#include <QKeyEvent>

#include "controls/widgets/bmp_button.h"
#include "kxcontrols/widgets/kx_label_looks.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"

TForm_Breaking_news* Form_Breaking_news = nullptr;

namespace {

constexpr int BreakingNewsClientWidth = 440;
constexpr int BreakingNewsClientHeight = 340;
constexpr int Opacity = 230;
constexpr TColor BannerColour = 0x002020B0;
constexpr TColor PaperColour = 0x00E8F4F8;

constexpr TControlStyle kBanner{"Arial", 10, fsBold, clWhite};
constexpr TControlStyle kHeadline{"Arial", 12, fsBold, clBlack};
constexpr TControlStyle kStory{"Arial", 10, fsNone, clBlack};

constexpr TControlStyle kNewsPaper{.color = PaperColour};

// The banner takes the top 44 pixels and the paper the other 296 of 340. The button is centred by
// hand: 181 plus half of 78 is 220, half the form's width.
constexpr TControlSpec kBreakingNewsLayout[] = {
    // kind      name             parent         left top  w    h   caption            style
    {ckPanel, "Panel_banner", "", 0, 0, BreakingNewsClientWidth, 44, "", {.color = BannerColour}},
    {ckKxScreenHeadingOnDark, "Label_title", "Panel_banner", 16, 14, 408, 28, "Breaking news !",
     kBanner},
    {ckPanel, "Panel_paper", "", 0, 44, BreakingNewsClientWidth, BreakingNewsClientHeight - 44, "",
     kNewsPaper},
    {ckLabel, "Label_headline", "Panel_paper", 16, 12, 408, 44, "", kHeadline,
     Member<&TForm_Breaking_news::Label_headline>},
    {ckLabel, "Label_news", "Panel_paper", 16, 60, 408, 190, "", kStory,
     Member<&TForm_Breaking_news::Label_news>},
    {ckBMPButton, "BMPButton1", "Panel_paper", 181, 260, 78, 25, "Close", kCancelStyle,
     Member<&TForm_Breaking_news::BMPButton1>, Click<&TForm_Breaking_news::BMPButton1Click>},
};

// The labels break lines at "\n"; the game's texts end lines with "\r\n".
std::string Lines(const std::string& text)
{
    // A text "a\r\nb" comes out as "a\nb"; a lone "\r" is dropped without a break.
    std::string lines;
    for (const char ch : text)
        if (ch != '\r')
            lines += ch;
    return lines;
}

} // namespace

TForm_Breaking_news::TForm_Breaking_news() : TForm("Form_Breaking_news", "")
{
    SetBorderStyle(TBorderStyle::bsDialog);
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetPosition(TPosition::poMainFormCenter);
    SetAlphaBlend(true);
    SetAlphaBlendValue(Opacity);
    resize(BreakingNewsClientWidth, BreakingNewsClientHeight);
    BuildControls(*this, kBreakingNewsLayout);
    // BuildControls sets the member pointers, so the labels can be used only after it.
    Label_headline->SetWordWrap(true);
    Label_headline->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    Label_news->SetWordWrap(true);
    Label_news->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // The panels have no member in the form and are found by their names in the table; a name
    // changed there must change here too.
    for (const char* panel : {"Panel_banner", "Panel_paper"})
        static_cast<TPanel*>(FindControl(*this, panel))->SetBevelOuter(bvNone);
}

std::span<const TControlSpec> TForm_Breaking_news::Layout() const
{
    return kBreakingNewsLayout;
}

void TForm_Breaking_news::Prepare(const std::string& headline, const std::string& text)
{
    Label_headline->SetCaption(Lines(headline));
    Label_news->SetCaption(Lines(text));
}

void TForm_Breaking_news::ShowBreakingNews(const std::string& headline, const std::string& text)
{
    Prepare(headline, text);
    raise();
    ShowModal();
}

void TForm_Breaking_news::BMPButton1Click()
{
    Close();
}

void TForm_Breaking_news::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Enter on the number pad carries the keypad modifier, so that one is masked out; Return with
    // Shift, Ctrl or Alt goes to the base class.
    if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        TForm::keyPressEvent(event);
        return;
    }
    event->accept();
    BMPButton1Click();
}
