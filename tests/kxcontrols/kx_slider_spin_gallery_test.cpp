// A picture of the sliders and spin controls in their states, for a person
// to look at: build/test/bin/screens/kx_slider_spin_gallery.png.
#include <gtest/gtest.h>

#include <QFile>
#include <QTest>

#include "kxcontrols/widgets/kx_slider.h"
#include "kxcontrols/widgets/kx_spin_button.h"
#include "kxcontrols/widgets/kx_spin_edit.h"
#include "platform/controls/label.h"
#include "platform/form.h"
#include "test_support.h"

namespace {

// The 88 pixel width ends a caption placed at 8 exactly where the sliders begin, at 96.
void SliderGalleryCaption(TForm& form, int left, int top, const char* text)
{
    auto* label = new TLabel(&form);
    label->SetCaption(text);
    label->setGeometry(left, top, 88, 16);
}

// Returns the slider so that the caller can add the state its caption names. The caption's offset
// of 4 centres its 16 pixels on the slider's 25.
TKxSlider* Slider(TForm& form, int top, int value, const char* caption)
{
    SliderGalleryCaption(form, 8, top + 4, caption);
    auto* slider = new TKxSlider(&form);
    slider->SetBounds(96, top, 225, 25);
    slider->SetColor(clWhite);
    slider->SetValue(value);
    return slider;
}

TEST(KxSliderSpinGallery, RendersEveryState)
{
    TForm form("Form_gallery", "Kx sliders and spin controls");
    form.SetBounds(0, 0, 460, 330);
    Slider(form, 8, 50, "normal 50");
    TKxSlider* focused = Slider(form, 40, 0, "0");
    TKxSlider* pressed = Slider(form, 72, 100, "pressed, focus");
    Slider(form, 104, 30, "disabled 30")->setEnabled(false);
    TKxSlider* bevelled = Slider(form, 136, 70, "lowered bevel");
    // The extra height makes room for the points; the layout tests show an empty tick area at 25
    // high.
    bevelled->SetBounds(96, 136, 225, 40);
    bevelled->SetBevelStyle(bvLowered);
    bevelled->SetOptions(soShowPoints);
    auto* upright = new TKxSlider(&form);
    upright->SetBounds(340, 8, 150, 40);
    upright->SetOrientation(soVertical);
    // Set again after the orientation change, so the final 45 x 170 does not depend on what that
    // change does to the size.
    upright->SetBounds(340, 8, 45, 170);
    upright->SetColor(clWhite);
    upright->SetValue(75);

    SliderGalleryCaption(form, 8, 192, "spin buttons");
    // Button 0 stays idle, 1 and 2 are pressed once the form is active, and 3 is disabled.
    TKxSpinButton* buttons[4];
    for (int i = 0; i < 4; ++i) {
        buttons[i] = new TKxSpinButton(&form);
        buttons[i]->setGeometry(120 + 30 * i, 190, 20, 20);
    }
    buttons[3]->setEnabled(false);

    struct Edit {
        const char* caption;
        TValueType type;
        long double value;
        TSpinButtonKind kind;
        TAlignment alignment;
    };
    const Edit edits[] = {{"int, centred", vtInteger, 1990, bkDiagonal, taCenter},
                          {"float, up-down", vtFloat, 12.5L, bkStandard, taLeftJustify},
                          {"hex, right", vtHex, 255, bkDiagonal, taRightJustify}};
    for (int i = 0; i < 3; ++i) {
        SliderGalleryCaption(form, 8, 224 + 30 * i, edits[i].caption);
        auto* edit = new TKxSpinEdit(&form);
        edit->setGeometry(120, 220 + 30 * i, 121, 21);
        // The type goes in before the value, so the value is set on an edit that already has its
        // final type.
        edit->SetValueType(edits[i].type);
        edit->SetButtonKind(edits[i].kind);
        edit->SetAlignment(edits[i].alignment);
        edit->SetValue(edits[i].value);
    }
    SliderGalleryCaption(form, 260, 304, "disabled");
    auto* disabled = new TKxSpinEdit(&form);
    disabled->setGeometry(260, 280, 121, 21);
    disabled->SetValue(50000);
    disabled->setEnabled(false);

    form.show();
    form.activateWindow();
    // Keyboard focus can only land in an active window, and it may arrive through later events,
    // hence the second wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form, vxtest::GenerousWaitMs));
    focused->setFocus();
    EXPECT_TRUE(vxtest::ProcessEventsUntil([&] { return focused->hasFocus(); }));
    // These presses have no release before the rendering, so the picture shows the buttons held
    // down. The points lie near opposite corners of the 20 x 20 button, and the asserts confirm
    // that they hit different halves.
    QTest::mousePress(buttons[1], Qt::LeftButton, Qt::NoModifier, QPoint(4, 4));
    QTest::mousePress(buttons[2], Qt::LeftButton, Qt::NoModifier, QPoint(16, 16));
    ASSERT_EQ(buttons[1]->DownPart(), dpTop);
    ASSERT_EQ(buttons[2]->DownPart(), dpBottom);
    // The thumb's place depends on the value, here the maximum, so the point is taken from
    // ThumbBox; 12 is about half the slider's height.
    const QPoint thumb(pressed->ThumbBox().Left + 4, 12);
    QTest::mousePress(pressed, Qt::LeftButton, Qt::NoModifier, thumb);
    ASSERT_TRUE(pressed->ThumbPressed());

    // Must run between the press and the release, or the thumb would be drawn unpressed.
    const std::string path = vxtest::RenderToPng(form, "kx_slider_spin_gallery");
    EXPECT_TRUE(QFile::exists(QString::fromStdString(path)));
    QTest::mouseRelease(pressed, Qt::LeftButton, Qt::NoModifier, thumb);
}

} // namespace
