/*
 * Builds one sheet of rich edits in different states, checks some pixels and positions on it and
 * writes it out as a picture. The controls are filled, scrolled and selected while the sheet is
 * still hidden. Then the sheet is shown and one control gets the focus, because whether a
 * selection is drawn can depend on the focus. The checks come last, once the pending events have
 * run.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>
#include <cstdlib>

#include "kxcontrols/widgets/kx_rich_edit.h"
#include "test_support.h"

namespace {

QColor WidgetColourAt(QWidget& widget, QPoint at)
{
    return widget.grab().toImage().pixelColor(at);
}

// Counts the pixels that equal the system highlight colour exactly. Blended edges of selected
// glyphs do not match, so the result is fit for comparing with zero or a low bound, not for
// measuring an area.
int HighlightPixels(QWidget& widget)
{
    const QImage image = widget.grab().toImage();
    const QRgb highlight = ToQColor(ColorToRGB(clHighlight)).rgb();
    int count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            count += image.pixel(x, y) == highlight;
    return count;
}

} // namespace

// The tips pane as the desktop shows it (a paragraph at its top), the "Did
// you know" form's pane, and an editable rich edit with a selection, with
// and without the focus. Written to screens/kx_richedit_gallery.png.
TEST(KxRichEditGallery, PanesInTheirStates)
{
    QWidget sheet;
    sheet.resize(820, 640);
    sheet.setStyleSheet("QWidget#sheet { background: #c0c0c0; }");
    sheet.setObjectName("sheet");

    auto caption = [&](const char* text, int x, int y) {
        auto* label = new QLabel(text, &sheet);
        label->move(x, y);
    };
    const std::string tips = std::string(std::getenv("VX_BIN_DIR")) + "/gfx/dykt.his";

    caption("Tips pane 401x207, scrolled to a paragraph", 8, 2);
    auto* pane = new TKxRichEdit(&sheet, "KxRichEdit1");
    pane->SetBounds(8, 18, 401, 207);
    pane->SetBorderStyle(bsNone);
    pane->SetScrollBars(ssNone);
    pane->SetReadOnly(true);
    pane->setEnabled(false);
    pane->Lines().LoadFromFile(tips);
    int chosen = 0;
    // Finds the third non-empty line that follows an empty one. With the lines "", a, "", b, "", c
    // the count reaches 3 at i = 5. The loop starts at 1, so 0 can stand for not found.
    for (int i = 1, seen = 0; i < pane->Lines().Count(); ++i) {
        if (pane->Lines()[i - 1].empty() && !pane->Lines()[i].empty() && ++seen == 3) {
            chosen = i;
            break;
        }
    }
    ASSERT_GT(chosen, 0);
    pane->SetSelStart(0);
    pane->LineScroll(0, -2000);
    pane->LineScroll(0, chosen);
    ASSERT_EQ(pane->FirstVisibleLine(), chosen);

    caption("\"Did you know ?\" pane 377x273", 420, 2);
    auto* know = new TKxRichEdit(&sheet, "KxRichEdit2");
    know->SetBounds(420, 18, 377, 273);
    know->SetBorderStyle(bsNone);
    know->SetScrollBars(ssNone);
    know->SetReadOnly(true);
    know->setEnabled(false);
    know->Lines().LoadFromFile(tips);

    caption("Selection shown without focus (HideSelection off)", 8, 300);
    auto* focused = new TKxRichEdit(&sheet, "Focused");
    focused->SetBounds(8, 316, 401, 140);
    focused->SetHideSelection(false);
    focused->Lines().SetText("Rich edit with a selection.\nBold, italic and red text below:\n");
    focused->SelectRange(focused->LineIndex(1), focused->LineIndex(1) + 4, false);
    focused->SelAttributes().SetStyle(fsBold);
    focused->SelectRange(focused->LineIndex(1) + 6, focused->LineIndex(1) + 12, false);
    focused->SelAttributes().SetStyle(fsItalic);
    focused->SelAttributes().SetColor(clRed);
    // SelAttributes works on the current selection, so the formats have to be set before this
    // call, which leaves "edit" (5..9) selected for the pixel count below.
    focused->SelectRange(5, 9, false);

    caption("Selection hidden without focus (default)", 420, 300);
    auto* unfocused = new TKxRichEdit(&sheet, "Unfocused");
    unfocused->SetBounds(420, 316, 377, 140);
    unfocused->Lines().SetText("Rich edit with a selection.\nThe selection hides without focus.");
    unfocused->SelectRange(5, 9, false);

    caption("Focused, caret in line 2, scroll bars shown", 8, 466);
    auto* caret = new TKxRichEdit(&sheet, "Caret");
    caret->SetBounds(8, 482, 401, 140);
    caret->SetHideScrollBars(false);
    caret->Lines().LoadFromFile(tips);
    caret->SelectRange(caret->LineIndex(2) + 3, caret->LineIndex(2) + 3, true);

    sheet.show();
    caret->setFocus();
    // Showing and focusing take effect through events, so they must run before the focus and the
    // painted pixels are checked.
    QApplication::processEvents();
    ASSERT_TRUE(caret->hasFocus());
    EXPECT_EQ(pane->FirstVisibleLine(), chosen);
    EXPECT_EQ(caret->CaretPos(), QPoint(3, 2));

    // A selection shows in the highlight colour without the focus only with
    // HideSelection off; the disabled tips pane keeps its white background.
    EXPECT_GT(HighlightPixels(*focused), 50);
    EXPECT_EQ(HighlightPixels(*unfocused), 0);
    // Counted from zero, (400, 206) is the bottom right pixel of the 401x207 pane.
    EXPECT_EQ(WidgetColourAt(*pane, {400, 206}), QColor(Qt::white));

    const std::string png = vxtest::RenderToPng(sheet, "kx_richedit_gallery");
    EXPECT_FALSE(QImage(QString::fromStdString(png)).isNull());
}
