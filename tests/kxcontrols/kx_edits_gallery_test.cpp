// Renders the numeric and currency edits (closed, focused, disabled, with
// the calculator open below one of them) and both calculator layouts into
// screens/kx_edits_gallery.png, for a person to look over.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPainter>

#include "kx_edits_test_support.h"
#include "kxcontrols/widgets/kx_calculator_panel.h"
#include "kxcontrols/widgets/kx_edit_button.h"
#include "kxcontrols/widgets/kx_num_edit.h"
#include "kxcontrols/widgets/kx_popup_calculator.h"
#include "test_support.h"

namespace {

// Builds a read-only, coloured field with bold white text. The parent owns the result, so callers
// must not delete it. The maximum of 250000 is set before the value, and one caller passes 300000
// to show a field given more than its maximum.
TCurrencyEdit* BankField(QWidget& parent, int x, int y, TColor colour, double value)
{
    auto* field = new TCurrencyEdit(&parent);
    field->SetBounds(x, y, 121, 20);
    field->SetColor(colour);
    field->SetFontColor(clWhite);
    // Qt hands out the font as read-only, so a copy is changed and set back.
    QFont bold = field->font();
    bold.setBold(true);
    field->setFont(bold);
    field->SetReadOnly(true);
    field->SetDisplayFormat("00,000.00 $");
    field->SetMaxValue(250000);
    field->SetValue(value);
    return field;
}

TEST(KxEditsGallery, RendersEveryState)
{
    QWidget gallery;
    gallery.resize(420, 330);
    gallery.setAutoFillBackground(true);
    QPalette colours = gallery.palette();
    colours.setColor(QPalette::Window, ToQColor(clBtnFace));
    gallery.setPalette(colours);

    BankField(gallery, 10, 10, clRed, 50000);
    BankField(gallery, 140, 10, clGreen, 300000);
    auto* disabled = BankField(gallery, 270, 10, clRed, 1234.5);
    disabled->setEnabled(false);

    auto* plain = new TCurrencyEdit(&gallery);
    plain->SetBounds(10, 40, 121, 21);
    plain->SetValue(-1234.5);
    auto* focused = new TCustomNumEdit(&gallery);
    focused->SetBounds(140, 40, 121, 21);
    focused->CreatePopupCalculator();
    focused->SetValue(1234.5);
    auto* grayed = new TCustomNumEdit(&gallery);
    grayed->SetBounds(270, 40, 121, 21);
    grayed->CreatePopupCalculator();
    grayed->SetValue(99);
    grayed->setEnabled(false);

    auto* open = new TCustomNumEdit(&gallery);
    open->SetBounds(10, 75, 121, 21);
    open->CreatePopupCalculator();
    open->SetValue(12);

    auto* normal = new TCalculatorPanel(&gallery, plNormal);
    normal->move(150, 110);
    normal->SetBevelOuter(bvRaised);
    // A digit is entered before the memory key is pressed, so there is a value other than zero to
    // store.
    for (char key : std::string("5"))
        normal->CalcKey(key);
    normal->ButtonOfKind(ckMemoryStore)->PressAndClick();

    // The controls are created before this point and so appear together with the gallery.
    ASSERT_TRUE(kxtest::ShowActive(gallery));
    // The focused edit as it looks with the focus (editing text, caret).
    focused->setFocus();
    kxtest::Settle();
    // Has to be taken now: one widget at a time holds the focus, and the next step gives it to the
    // edit with the open calculator.
    const QImage focusedLook = focused->grab().toImage();
    open->setFocus();
    QTest::mouseClick(&open->EditButton(), Qt::LeftButton, {}, QPoint(5, 5));
    // No equals key follows, because it would accept the result and close the drop-down. The
    // display shows the second operand, 30.
    kxtest::Type(*open, "+30");
    kxtest::Settle();
    auto& popup = *static_cast<TPopupCalculator*>(open->Popup());
    ASSERT_TRUE(popup.isVisible());
    ASSERT_EQ(popup.GetPopupText(), "30");

    // The drop-down is a window of its own: paint it where it shows.
    QImage picture = gallery.grab().toImage();
    QPainter painter(&picture);
    painter.drawImage(focused->pos(), focusedLook);
    // A top-level window's position is in screen coordinates and has to be mapped into the
    // gallery's before drawing.
    painter.drawImage(gallery.mapFromGlobal(popup.pos()), popup.grab().toImage());
    // The painter must let go of the picture before it is copied into the label's pixmap.
    painter.end();
    ASSERT_TRUE(popup.isVisible()) << "still open when drawn";

    // The finished picture is put in a label because the PNG helper renders a widget.
    QLabel shown;
    shown.setPixmap(QPixmap::fromImage(picture));
    shown.resize(picture.size());
    const std::string path = vxtest::RenderToPng(shown, "kx_edits_gallery");
    EXPECT_FALSE(path.empty());
    // The open pad sits below its edit, right edges lined up.
    const QPoint padAt = gallery.mapFromGlobal(popup.pos());
    // That is (27, 96) for the 104 wide pad. The pixel check after it proves that the drop-down
    // was really painted into the picture at that point.
    EXPECT_EQ(padAt, QPoint(10 + 121 - 104, 75 + 21));
    EXPECT_EQ(kxtest::PixelAt(picture.convertToFormat(QImage::Format_RGB32), padAt.x(), padAt.y()),
              ColorToRGB(clWindowFrame));
}

} // namespace
