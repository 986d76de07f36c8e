// A picture of the shadow labels and speed buttons in their states, for a
// person to look at: build/test/bin/screens/kx_labels_gallery.png.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QFileInfo>
#include <QTest>

#include "kx_test_support.h"
#include "kxcontrols/widgets/kx_label.h"
#include "kxcontrols/widgets/kx_speed_button.h"
#include "platform/font_map.h"
#include "test_support.h"

namespace {

// One row of the picture: the text, its font and size, and the shadow's colour, direction and
// offset.
struct TLabelLook {
    const char* caption;
    const char* font;
    int size;
    TColor text;
    TColor shadow;
    TShadowPosition position;
    int shadowSize;
};

// Builds a label from a row and puts it on the form, which owns it. Font and shadow are set before
// the caption, so the size measured for the caption already includes them.
TKxLabel* AddLabel(QWidget& form, int left, int top, const TLabelLook& look)
{
    auto* label = new TKxLabel(&form);
    label->setFont(MapFont(look.font, look.size, true));
    label->SetFontColor(look.text);
    label->SetShadowColor(look.shadow);
    label->SetShadowPos(look.position);
    label->SetShadowSize(look.shadowSize);
    label->SetTransparent(true);
    // Only the position matters: the label sizes itself, and 10 x 10 is replaced once the caption
    // is set.
    label->SetBounds(left, top, 10, 10);
    label->SetCaption(look.caption);
    return label;
}

// A button with the common size and test glyph. The caller gives it its state afterwards, and the
// form owns it.
TKxSpeedButton* AddButton(QWidget& form, int left, int top, const std::string& caption)
{
    auto* button = new TKxSpeedButton(&form);
    button->SetBounds(left, top, 90, 56);
    button->SetCaption(caption);
    button->SetGlyph(*kxtest::TestGlyph());
    return button;
}

TEST(KxLabelsGallery, ShadowLabelsAndSpeedButtonsInTheirStates)
{
    auto form = kxtest::ShownForm();
    // Wide enough for the last button column, which ends at 330 + 192 + 90 = 612.
    form->resize(620, 440);

    const TLabelLook looks[] = {
        {"Heading: light shadow right-bottom 2", "Arial", 10, clWindowText, 0xD8D8D8, spRightBottom,
         2},
        {"White heading on a dark shadow", "Arial", 10, clWhite, 0x171717, spRightBottom, 2},
        {"Game design heading", "Arial", 18, clBlue, 0x220000, spRightBottom, 4},
        {"1. Ranking line, white shadow 1", "Arial", 9, clBlack, clWhite, spRightBottom, 1},
        {"Red caption, default shadow", "Arial", 10, clRed, clBtnHighlight, spLeftTop, 1},
        {"Yellow caption on a navy shadow", "Arial", 10, clYellow, clNavy, spLeftTop, 1},
        {"Shadow left-bottom 3", "Arial", 12, clBlack, 0x9090FF, spLeftBottom, 3},
        {"Shadow right-top 3", "Arial", 12, clBlack, 0x9090FF, spRightTop, 3},
    };
    int top = 10;
    for (const TLabelLook& look : looks) {
        AddLabel(*form, 12, top, look);
        // Only the size 18 heading needs the larger step. From 10, seven steps of 26 and one of 38
        // put the disabled label at 230 and the opaque one at 256.
        top += look.size > 12 ? 38 : 26;
    }
    TKxLabel* disabled =
        AddLabel(*form, 12, top,
                 {"Disabled, no shadow", "Arial", 10, clBlack, clBtnHighlight, spLeftTop, 0});
    disabled->setEnabled(false);
    TKxLabel* opaque =
        AddLabel(*form, 12, top + 26,
                 {"Opaque white label", "Arial", 10, clBlack, 0xD8D8D8, spRightBottom, 2});
    // AddLabel makes its labels transparent, so this one is switched back before its own colour
    // can show.
    opaque->SetTransparent(false);
    opaque->SetColor(clWhite);

    // Speed buttons, left to right and top to bottom: normal, hot (flat
    // under the mouse), pressed, down in a group, disabled, flat inactive
    // (grey), and the four glyph layouts with a drop-down mark on one.
    const int x0 = 330;
    // Buttons are 90 x 56 on steps of 96 and 62, which leaves 6 pixels between neighbours both
    // ways.
    TKxSpeedButton* normal = AddButton(*form, x0, 10, "Normal");
    TKxSpeedButton* hot = AddButton(*form, x0 + 96, 10, "Hot");
    hot->SetFlat(true);
    TKxSpeedButton* pressed = AddButton(*form, x0 + 192, 10, "Pressed");
    TKxSpeedButton* grouped = AddButton(*form, x0, 72, "Down");
    // The button joins a group and is then set down, which is what the exclusive state checked at
    // the end stands for.
    grouped->SetGroupIndex(1);
    grouped->SetDown(true);
    TKxSpeedButton* off = AddButton(*form, x0 + 96, 72, "Disabled");
    off->setEnabled(false);
    TKxSpeedButton* inactive = AddButton(*form, x0 + 192, 72, "Flat grey");
    inactive->SetFlat(true);
    const std::pair<TButtonLayout, const char*> layouts[] = {{blGlyphLeft, "Left"},
                                                             {blGlyphRight, "Right"},
                                                             {blGlyphTop, "Top"},
                                                             {blGlyphBottom, "Bottom"}};
    // Left lands at 330 and Right at 426 in the third row. Top and Bottom are both created at 522
    // and then moved to 330 and 426 in the fourth, which leaves 522 there for the menu button.
    int layoutX = x0;
    for (auto [layout, caption] : layouts) {
        TKxSpeedButton* button = AddButton(*form, layoutX, 134, caption);
        button->SetLayout(layout);
        layoutX += layout == blGlyphLeft ? 96 : 0;
        if (layout == blGlyphRight)
            layoutX += 96;
        if (layout == blGlyphTop)
            button->move(x0, 196);
        if (layout == blGlyphBottom)
            button->move(x0 + 96, 196);
    }
    // Lives in the test's scope, so it is there while the picture is drawn. Being declared after
    // the form, it is destroyed before it.
    TPopupMenu menu(form.get());
    menu.Add("Item");
    TKxSpeedButton* dropDown = AddButton(*form, x0 + 192, 196, "Menu");
    dropDown->SetLayout(blGlyphLeft);
    dropDown->SetDropDownMenu(&menu);

    // The hardware-design screen's test button: two 39 x 52 images, glyph
    // below a wrapped grey caption, transparent.
    auto testGlyph = std::make_unique<TBitmap>(78, 52, pf32bit);
    for (int y = 0; y < 52; ++y)
        for (int x = 0; x < 78; ++x) {
            // The remainder by 39 gives both images the same box, 27 x 37 pixels. So x = 45 is
            // column 6 of the second image and just inside, while x = 39 is its column 0 and
            // outside.
            const bool inside = (x % 39) >= 6 && (x % 39) <= 32 && y >= 8 && y <= 44;
            // The first image's box is green and the second's grey, so the picture shows which of
            // the two was drawn. The surround is magenta in both.
            testGlyph->SetPixelColor(x, y, inside ? (x < 39 ? 0x00A000 : 0x808080) : 0xFF00FF);
        }
    auto* testDone = new TKxSpeedButton(form.get());
    testDone->SetBounds(x0, 262, 113, 65);
    testDone->setFont(MapFont("MS Sans Serif", 8));
    testDone->SetFontColor(clGray);
    testDone->SetCaption("Test Done, press here");
    testDone->SetNumGlyphs(2);
    testDone->SetGlyph(*testGlyph);
    testDone->SetLayout(blGlyphBottom);
    testDone->SetStyle(bsNew);
    testDone->SetTransparent(true);
    testDone->SetWordWrap(true);
    // The same button again beside the first, but flat, with silver text and without the style set
    // above, so the two can be compared.
    auto* testDoneFlat = new TKxSpeedButton(form.get());
    testDoneFlat->SetBounds(x0 + 120, 262, 113, 65);
    testDoneFlat->setFont(MapFont("MS Sans Serif", 8));
    testDoneFlat->SetFontColor(clSilver);
    testDoneFlat->SetCaption("Test Done, press here");
    testDoneFlat->SetNumGlyphs(2);
    testDoneFlat->SetGlyph(*testGlyph);
    testDoneFlat->SetLayout(blGlyphBottom);
    testDoneFlat->SetTransparent(true);
    testDoneFlat->SetWordWrap(true);
    testDoneFlat->SetFlat(true);

    // Widgets added to a form that is already shown stay hidden until they are shown themselves,
    // so this has to come before the drawing.
    for (QWidget* child : form->findChildren<QWidget*>())
        child->show();
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    // Sent straight to the button, so the hot look does not need the real pointer over it.
    QApplication::sendEvent(hot, &enter);
    // Held down while the picture is drawn and released only afterwards; otherwise the button
    // would appear up.
    QTest::mousePress(pressed, Qt::LeftButton, {}, QPoint(10, 10));
    const std::string path = vxtest::RenderToPng(*form, "kx_labels_gallery");
    QTest::mouseRelease(pressed, Qt::LeftButton, {}, QPoint(10, 10));

    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(path))) << path;
    // The states are checked here, while how they look is left to the person viewing the picture.
    // The pressed button is not among them because it has been released by now.
    EXPECT_EQ(normal->FaceState(), sbsUp);
    EXPECT_TRUE(hot->Hovered());
    EXPECT_EQ(grouped->FaceState(), sbsExclusive);
    EXPECT_EQ(off->FaceState(), sbsDisabled);
}

} // namespace
