// Renders every class of the button, link and bar controls in its states on
// the desktop's dark background into screens/controls_gallery.png, for a
// person to look over.
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QTest>

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/bmp_button_big.h"
#include "controls/widgets/bmp_button_long.h"
#include "controls/widgets/build_label.h"
#include "controls/widgets/dd_led_bar.h"
#include "controls/widgets/q_progress_bar.h"
#include "controls/widgets/url_label.h"
#include "controls/widgets/url_transparant_label.h"
#include "model/file_helpers.h"
#include "test_support.h"

namespace {

// Sends the enter event straight to the widget, so the hover look appears without moving the real
// pointer. sendEvent is synchronous: the widget has handled the event by the time this returns.
// The one point (1, 1) serves as local, window and global position.
void GalleryEnter(QWidget& widget)
{
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QApplication::sendEvent(&widget, &enter);
}

// The gallery owns the new button as its Qt parent, so the returned pointer stays valid as long as
// the gallery lives and callers must not delete it. Callers use it to put the button into a
// further state.
template <typename Button> Button* PlaceButton(QWidget& gallery, int x, int y, const char* caption)
{
    auto* button = new Button(&gallery);
    button->SetTransparent(true);
    button->SetAutoSize(true);
    button->move(x, y);
    button->SetCaption(caption);
    return button;
}

// Ownership is as in PlaceButton. Each label gets a fixed 120 x 18 box, so neighbours 120 pixels
// apart touch but do not overlap.
template <typename Label> Label* PlaceLabel(QWidget& gallery, int x, int y, const char* caption)
{
    auto* label = new Label(&gallery);
    label->setGeometry(x, y, 120, 18);
    label->SetCaption(caption);
    return label;
}

void AddButtons(QWidget& gallery)
{
    PlaceButton<TBMPButton>(gallery, 10, 10, "Close");
    GalleryEnter(*PlaceButton<TBMPButton>(gallery, 100, 10, "Hover"));
    // A press without a release keeps the button held down until the gallery is rendered.
    QTest::mousePress(PlaceButton<TBMPButton>(gallery, 190, 10, "Pressed"), Qt::LeftButton, {},
                      QPoint(30, 10));
    auto* disabled = PlaceButton<TBMPButton>(gallery, 280, 10, "Cancel");
    disabled->setEnabled(false);
    // Showall comes after the change of the enabled state, so it runs on a button that is already
    // disabled.
    disabled->Showall();
    PlaceButton<TBMPButton>(gallery, 370, 10, "Bold")->SetBoldFont(true);

    PlaceButton<TBMPButtonbig>(gallery, 10, 45, "Hire\\employee");
    // The doubled backslash is a C++ escape: the caption holds a single one. This button is held
    // with the right mouse button, the small one above with the left.
    QTest::mousePress(PlaceButton<TBMPButtonbig>(gallery, 100, 45, " Finish\\project"),
                      Qt::RightButton, {}, QPoint(30, 10));
    PlaceButton<TBMPButtonlong>(gallery, 190, 45, "Cancel");
    GalleryEnter(*PlaceButton<TBMPButtonlong>(gallery, 190, 72, "Close"));

    // A program folder without face files: plain faces.
    vxtest::TempDir empty;
    // The override must be in place before the two plain buttons are made. It is replaced before
    // `empty` goes out of scope, so later tests are not left with this folder's path.
    OverrideAppDir(empty.path());
    PlaceButton<TBMPButton>(gallery, 320, 45, "Plain");
    GalleryEnter(*PlaceButton<TBMPButtonlong>(gallery, 320, 72, "Plain hover"));
    OverrideAppDir("");
}

void AddLabels(QWidget& gallery)
{
    PlaceLabel<TURLtransparantLabel>(gallery, 10, 110, "Next Week");
    auto* over = PlaceLabel<TURLtransparantLabel>(gallery, 130, 110, "Fast forward");
    // The link style is set before the enter event, so the label already has it when it handles
    // the hover.
    over->SetLinkUnderline(true);
    GalleryEnter(*over);
    auto* bordered = PlaceLabel<TURLLabel>(gallery, 250, 110, "Sales charts");
    bordered->SetLinkBorderstyle(true);
    GalleryEnter(*bordered);
    auto* build = new TBuildLabel(&gallery);
    build->setGeometry(370, 110, 120, 18);
}

void AddBars(QWidget& gallery)
{
    auto* flat = new TQProgressBar(&gallery);
    flat->setGeometry(10, 140, 209, 16);
    flat->SetPosition(50);

    auto* glass = new TQProgressBar(&gallery);
    glass->setGeometry(10, 165, 209, 20);
    glass->SetBarKind(TQBarKind::bkCylinder);
    glass->SetBarLook(TQBarLook::blGlass);
    glass->SetStartColor(0x0000FF);
    glass->SetFinalColor(0x00FFFF);
    glass->SetShowInactivePos(true);
    glass->SetBlockSize(6);
    // Blocks of 6 pixels with gaps of 2 repeat every 8 pixels.
    glass->SetSpaceSize(2);
    glass->SetAutoCaption(true);
    glass->SetShowPosAsPct(true);
    glass->SetCaptionAlign(taCenter);
    glass->SetPosition(42);

    auto* metal = new TQProgressBar(&gallery);
    metal->setGeometry(10, 195, 209, 16);
    metal->SetBarKind(TQBarKind::bkCylinder);
    metal->SetShowInactivePos(true);
    metal->SetInvertInactPos(true);
    metal->SetPosition(75);

    auto* vertical = new TQProgressBar(&gallery);
    vertical->setGeometry(230, 140, 64, 20);
    vertical->SetOrientation(TQBarOrientation::boVertical);
    vertical->SetPosition(60);

    // At 4 x 4 pixels there is hardly any room to paint in, which tries the bar's size arithmetic
    // at its lower end.
    auto* tiny = new TQProgressBar(&gallery);
    tiny->setGeometry(10, 220, 4, 4);
    tiny->SetPosition(50);

    auto* led = new TDDLedBar(&gallery);
    // Only moved, not sized: this bar keeps the size its constructor gives it. Position 290 of 700
    // is about 41 percent.
    led->move(270, 140);
    led->SetMaxValue(700);
    led->SetPosition(290);

    auto* row = new TDDLedBar(&gallery);
    row->SetOrientation(trHorizontal);
    row->setGeometry(310, 140, 97, 13);
    // MidToHiPos is set twice, to 10 before LowToMidPos becomes 75 and to 32 after it, so the
    // setters meet the limits in both orders.
    row->SetMidToHiPos(10);
    row->SetLowToMidPos(75);
    row->SetMidToHiPos(32);
    row->SetPosition(80);

    auto* unscaled = new TDDLedBar(&gallery);
    unscaled->SetOrientation(trHorizontal);
    unscaled->setGeometry(310, 160, 97, 13);
    // With a maximum of 0 no share of the range can be worked out, and the position is negative as
    // well; painting has to cope with both.
    unscaled->SetMaxValue(0);
    unscaled->SetPosition(-5);
}

TEST(ControlsGallery, EveryClassInItsStates)
{
    QWidget gallery;
    gallery.resize(470, 300);
    // Qt fills the widget with the palette's Window colour, set just below, before the children
    // paint over it.
    gallery.setAutoFillBackground(true);
    QPalette colors = gallery.palette();
    colors.setColor(QPalette::Window, QColor(24, 30, 48));
    gallery.setPalette(colors);
    AddButtons(gallery);
    AddLabels(gallery);
    AddBars(gallery);

    const std::string path = vxtest::RenderToPng(gallery, "controls_gallery");
    const QImage written(QString::fromStdString(path));
    // Stops here when the file cannot be read back, since the size and pixel checks below need a
    // real image.
    ASSERT_FALSE(written.isNull()) << path;
    EXPECT_EQ(written.size(), gallery.size());
    // The backdrop shows between the controls.
    EXPECT_EQ(written.pixelColor(465, 295), QColor(24, 30, 48));
}

} // namespace
