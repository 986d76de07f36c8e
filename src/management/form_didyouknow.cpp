/*
 * Shows a tips text in a box with no scroll bars and scrolls it so that a randomly chosen tip
 * stands at the top. At each showing the text is loaded if the box is still empty, the box height
 * is fitted to whole lines, and then a tip is picked. The next button repeats just the last step,
 * so the text has to be in the box by then.
 */
#include "management/form_didyouknow.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <vector>

#include "controls/widgets/dx_button.h"
#include "engine/views/tips_view.h"
#include "kxcontrols/widgets/kx_label_looks.h"
#include "kxcontrols/widgets/kx_rich_edit.h"
#include "management/tips_file.h"
#include "model/file_helpers.h"
#include "platform/controls/label.h"
#include "platform/services.h"

Tform_didyouknow* form_didyouknow = nullptr;

namespace {

constexpr int DidYouKnowFormWidth = 420;
constexpr int DidYouKnowFormHeight = 250;
// Far enough up to reach the top of any tips text.
constexpr int ScrollToTop = 2000;
constexpr int TipsBoxHeight = 168;

constexpr TControlStyle kDidYouKnowHeading{"Arial", 10, fsBold, clWindowText};
constexpr TControlStyle kDidYouKnowText{"Arial", 9};

constexpr TControlSpec kDidYouKnowLayout[] = {
    // kind        name          parent left top  w    h   caption  style
    {ckKxScreenHeading, "Label1", "", 12, 8, 300, 20, "Did you know that.....", kDidYouKnowHeading},
    {ckKxRichEdit, "KxRichEdit1", "", 12, 34, 396, TipsBoxHeight, "", kDidYouKnowText,
     Member<&Tform_didyouknow::KxRichEdit1>},
    {ckdxButton, "dxButton1", "", 224, 212, 88, 26, "Next", kDidYouKnowText,
     Member<&Tform_didyouknow::dxButton1>, Click<&Tform_didyouknow::dxButton1Click>},
    {ckdxButton, "dxButton2", "", 320, 212, 88, 26, "Close", AsCancel(kDidYouKnowText),
     Member<&Tform_didyouknow::dxButton2>, Click<&Tform_didyouknow::dxButton2Click>},
};

} // namespace

Tform_didyouknow::Tform_didyouknow() : TForm("form_didyouknow", "Did you know ?")
{
    SetBorderStyle(TBorderStyle::bsDialog);
    SetPosition(TPosition::poMainFormCenter);
    resize(DidYouKnowFormWidth, DidYouKnowFormHeight);
    BuildControls(*this, kDidYouKnowLayout);
    KxRichEdit1->AutoURLDetect = false;
    KxRichEdit1->AutoVerbMenu = false;
    KxRichEdit1->SetReadOnly(true);
    KxRichEdit1->SetScrollBars(ssNone);
    // A disabled box takes no mouse or keyboard input, so the player can't scroll away from the
    // chosen tip; scrolling from code still works.
    KxRichEdit1->setEnabled(false);
}

std::span<const TControlSpec> Tform_didyouknow::Layout() const
{
    return kDidYouKnowLayout;
}

void Tform_didyouknow::FormShow()
{
    // The tips are the game's tips text, read at each showing.
    if (KxRichEdit1->Lines().Count() == 0)
        LoadTipsFile(KxRichEdit1->Lines(), AppDir() + "gfx/dykt.his");
    // This comes after the load, because the height of a line is measured on the text's first
    // line.
    FitWholeLines();
    ShowRandomTip();
}

void Tform_didyouknow::ShowRandomTip()
{
    std::vector<std::string> lines;
    const int count = KxRichEdit1->Lines().Count();
    for (int line = 0; line < count; ++line)
        lines.push_back(KxRichEdit1->Lines().Strings(line));
    // The chooser gets the lines and a draw from 0 to n - 1. A count of zero or less gives 0,
    // because a uniform distribution whose upper bound is below its lower one is undefined.
    const int32_t tip = ChooseTipLine(lines, [this](int32_t n) {
        return n <= 0 ? 0 : std::uniform_int_distribution<int32_t>(0, n - 1)(random_);
    });
    KxRichEdit1->SetSelStart(0);
    KxRichEdit1->LineScroll(0, -ScrollToTop);
    KxRichEdit1->LineScroll(0, tip);
}

// A tip scrolled to the top starts the text area, and the box is cut to
// whole lines of the tips text (at most its designed height), so its last
// line is never shown in half.
void Tform_didyouknow::FitWholeLines()
{
    QTextDocument& document = *KxRichEdit1->document();
    QTextFrame& root = *document.rootFrame();
    QTextFrameFormat format = root.frameFormat();
    // The margin above the first line would shift every line down by a part of a line. The format
    // is written back only when it differs, so later showings leave the document alone.
    if (format.topMargin() != 0) {
        format.setTopMargin(0);
        root.setFrameFormat(format);
    }
    const QTextBlock first = document.begin();
    // Rounded up so that a fractional height never cuts the last line. Without a laid-out first
    // line the font's height serves, and the minimum of 1 keeps the division below valid.
    const int lineHeight =
        std::max(first.isValid() && first.layout()->lineCount() > 0
                     ? static_cast<int>(std::ceil(first.layout()->lineAt(0).height()))
                     : QFontMetrics(KxRichEdit1->font()).height(),
                 1);
    const int frame = 2 * KxRichEdit1->frameWidth();
    // With a frame of 1 pixel a side and lines of 15, (168 - 2) / 15 gives 11 lines and a box of 2
    // + 165 = 167 pixels. At least one line is kept, however large the font.
    const int lines = std::max((TipsBoxHeight - frame) / lineHeight, 1);
    KxRichEdit1->resize(KxRichEdit1->width(), frame + lines * lineHeight);
}

void Tform_didyouknow::dxButton1Click()
{
    ShowRandomTip();
}

void Tform_didyouknow::dxButton2Click()
{
    Close();
}
