// The desktop's texture panels and pictures as a player meets them through
// the window: a see-through panel shows the desktop picture behind it, the
// pop-up panels follow a drag while the fixed ones stay put, and the two
// pictures with a hover highlight light up under the mouse.

#include <QTest>
#include <QWindow>
#include <cstdlib>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "desktop/pages/inbox_panel.h"
#include "desktop_panels_fixture.h"
#include "imaging/widgets/dib_image_control.h"
#include "imaging/widgets/texture_panel.h"
#include "platform/colors.h"
#include "platform/controls/image.h"
#include "test_support.h"

namespace {

class DesktopTextures : public DesktopPanels {
protected:
    void SetUp() override
    {
        DesktopPanels::SetUp();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(desktop.get(), vxtest::GenerousWaitMs));
        window = desktop->windowHandle();
        ASSERT_NE(window, nullptr);
    }

    // Where a control's point lies in the window.
    QPoint InWindow(const QWidget& control, QPoint at) const
    {
        return control.mapTo(desktop.get(), at);
    }

    QRgb ShownAt(QPoint at) const { return desktop->grab().toImage().pixel(at); }

    // The desktop picture becomes one plain colour.
    void PaintDesktopPicture(QColor colour)
    {
        QImage picture(desktop->size(), QImage::Format_RGB32);
        picture.fill(colour);
        desktop->Image14->SetPicture(picture);
    }

    QWindow* window = nullptr;
};

// The tint over a background pixel, channel by channel.
QRgb Tinted(TEZTexturePanel& panel, QRgb behind)
{
    const int strength = panel.Settings().AlphaBlend();
    const QColor tint = ToQColor(panel.Settings().AlphaBlendColor());
    const auto mix = [strength](int tintChannel, int behindChannel) {
        return (strength * tintChannel + (255 - strength) * behindChannel) / 255;
    };
    return qRgb(mix(tint.red(), qRed(behind)), mix(tint.green(), qGreen(behind)),
                mix(tint.blue(), qBlue(behind)));
}

TEST_F(DesktopTextures, TheInboxShowsTheDesktopPictureBehindItTinted)
{
    TEZTexturePanel& inbox = *desktop->InboxPanel->Inbox_panel;
    // A point of the inbox's title strip that no control of the panel covers
    // and under which the desktop shows only its picture.
    const QPoint probe = inbox.geometry().topLeft() + QPoint(300, 20);
    ASSERT_EQ(desktop->childAt(probe), desktop->Image14);

    for (const QColor behind : {QColor(200, 40, 40), QColor(30, 180, 90)}) {
        SCOPED_TRACE(behind.name().toStdString());
        PaintDesktopPicture(behind);
        ASSERT_TRUE(vxtest::Click(*desktop, "InboxLabel"));
        ASSERT_EQ(desktop->childAt(probe), &inbox);
        EXPECT_EQ(ShownAt(probe), Tinted(inbox, behind.rgb()));
        ASSERT_TRUE(vxtest::Click(*desktop, "BMPButton21"));
    }
}

// A new desktop picture: the see-through panels on screen compose again at
// once; the closed inbox composes only when it opens, and then shows it.
TEST_F(DesktopTextures, ANewPictureRecomposesWhatShowsAndTheRestWhenItOpens)
{
    TEZTexturePanel& inbox = *desktop->InboxPanel->Inbox_panel;
    const QPoint probe = inbox.geometry().topLeft() + QPoint(300, 20);
    vxtest::TempDir dir;
    const auto theme = [&](const char* name, QColor colour) {
        QImage picture(desktop->size(), QImage::Format_RGB32);
        picture.fill(colour);
        const std::string file = dir.file(name);
        EXPECT_TRUE(picture.save(QString::fromStdString(file), "JPG", 100));
        return file;
    };
    const QColor before(200, 40, 40), after(30, 180, 90);
    ASSERT_TRUE(desktop->SetDesktopTheme(theme("before.jpg", before)));
    // The inbox has shown once, so it has a face to keep.
    ASSERT_TRUE(vxtest::Click(*desktop, "InboxLabel"));
    ASSERT_TRUE(vxtest::Click(*desktop, "BMPButton21"));
    ASSERT_FALSE(inbox.isVisible());

    std::map<TEZTexturePanel*, int> composed;
    for (TEZTexturePanel* panel : desktop->findChildren<TEZTexturePanel*>())
        composed[panel] = panel->ComposeCount();
    ASSERT_TRUE(desktop->SetDesktopTheme(theme("after.jpg", after)));
    std::vector<std::string> stale;
    for (const auto& [panel, count] : composed)
        if (panel->Settings().TextureType() == ttBlend && panel->isVisible() &&
            panel->ComposeCount() == count)
            stale.push_back(panel->objectName().toStdString());
    EXPECT_EQ(stale, std::vector<std::string>{}) << "see-through panels on screen kept their face";
    EXPECT_EQ(inbox.ComposeCount(), composed[&inbox]) << "the closed inbox composed at once";

    ASSERT_TRUE(vxtest::Click(*desktop, "InboxLabel"));
    ASSERT_EQ(desktop->childAt(probe), &inbox);
    // The picture went through JPEG: a channel may be off by a little.
    const QRgb shown = ShownAt(probe), expected = Tinted(inbox, after.rgb());
    EXPECT_LE(std::abs(qRed(shown) - qRed(expected)), 4);
    EXPECT_LE(std::abs(qGreen(shown) - qGreen(expected)), 4);
    EXPECT_LE(std::abs(qBlue(shown) - qBlue(expected)), 4);
}

struct DragCase {
    const char* name;
    const char* opener; // nullptr: the panel always shows
    const char* panel;
    QPoint grab; // a point of the panel's own face
    bool moves;
};

void PrintTo(const DragCase& c, std::ostream* out)
{
    *out << c.name;
}

class DraggingPanels : public DesktopTextures, public ::testing::WithParamInterface<DragCase> {};

TEST_P(DraggingPanels, APopUpFollowsTheMouseAndAFixedPanelStays)
{
    const DragCase& c = GetParam();
    if (c.opener) {
        ASSERT_TRUE(vxtest::Click(*desktop, c.opener));
    }
    auto* panel = qobject_cast<TEZTexturePanel*>(vxtest::FindControlOf(*desktop, c.panel));
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->isVisible());
    const QPoint grab = InWindow(*panel, c.grab);
    ASSERT_EQ(desktop->childAt(grab), panel);
    const QPoint start = panel->pos();
    const QPoint by(-40, -30);

    QTest::mousePress(window, Qt::LeftButton, {}, grab);
    QTest::mouseMove(window, grab + by / 2);
    QTest::mouseMove(window, grab + by);
    QTest::mouseRelease(window, Qt::LeftButton, {}, grab + by);

    EXPECT_EQ(panel->pos(), c.moves ? start + by : start);
    EXPECT_TRUE(panel->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Panels, DraggingPanels,
    ::testing::Values(
        DragCase{"options", "BMPButton1", "EZTexturePanel1", {170, 30}, true},
        DragCase{"inbox", "InboxLabel", "Inbox_panel", {300, 20}, true},
        DragCase{"events", "URLtransparantLabel21", "con_events", {150, 30}, true},
        DragCase{"inbox_settings", "URLtransparantLabel4", "EZinboxsetup", {150, 30}, true},
        DragCase{"tv", nullptr, "EZTexturePanel3", {25, 70}, false}),
    [](const auto& info) { return std::string(info.param.name); });

class HoveredPictures : public DesktopTextures,
                        public ::testing::WithParamInterface<const char*> {};

TEST_P(HoveredPictures, ThePictureLightsUpUnderTheMouseAndDimsWhenItLeaves)
{
    auto* picture = qobject_cast<TDIBImage*>(vxtest::FindControlOf(*desktop, GetParam()));
    ASSERT_NE(picture, nullptr);
    ASSERT_TRUE(picture->isVisible());
    const QPoint over = InWindow(*picture, picture->rect().center());
    const QPoint away(600, 400);
    ASSERT_EQ(desktop->childAt(over), picture);
    ASSERT_NE(desktop->childAt(away), picture);

    QTest::mouseMove(window, away);
    const int resting = picture->Opacity();
    ASSERT_LT(resting, 255);
    const QRgb dim = ShownAt(over);

    QTest::mouseMove(window, over);
    EXPECT_EQ(picture->Opacity(), 255);
    EXPECT_NE(ShownAt(over), dim);

    QTest::mouseMove(window, away);
    EXPECT_EQ(picture->Opacity(), resting);
    EXPECT_EQ(ShownAt(over), dim);
}

INSTANTIATE_TEST_SUITE_P(Desktop, HoveredPictures, ::testing::Values("DIBImage22", "DIBImage24"));

} // namespace
