// A picture of every dx control in its states, for a person to look at:
// screens/dx_gallery.png.
#include <gtest/gtest.h>

#include <QLabel>
#include <algorithm>

#include "controls/widgets/dx_button.h"
#include "controls/widgets/dx_check_box.h"
#include "controls/widgets/dx_container.h"
#include "controls/widgets/dx_tool_button.h"
#include "dx_test_support.h"
#include "test_support.h"

namespace {

constexpr TColor kFormColor = 0x00F4F0EC;

// A fixed window of 640 by 420 that Add fills with titled controls. Titles and controls are
// children of the window or of a given parent, so the pointers stay valid as long as the gallery
// does.
class Gallery {
public:
    Gallery()
    {
        QPalette colors = window.palette();
        colors.setColor(QPalette::Window, ToQColor(kFormColor));
        colors.setColor(QPalette::WindowText, Qt::black);
        window.setPalette(colors);
        window.resize(640, 420);
    }

    // Puts a small title above the control and forces the draw state, so hot or pressed can be
    // shown without a mouse. The title is placed in window coordinates. The control's bounds count
    // from its parent, which is the window unless another is passed.
    template <typename Control>
    dxtest::StateProbe<Control>* Add(const char* label, int x, int y, int w, int h,
                                     TdxDrawState state, QWidget* parent = nullptr)
    {
        auto* title = new QLabel(label, &window);
        // The title may be wider than its control but gets at least 44 pixels: a tool button of 15
        // would give only 35, while a button of 80 gives 100.
        title->setGeometry(x, y - 14, std::max(w + 20, 44), 13);
        QFont small = title->font();
        small.setPixelSize(10);
        title->setFont(small);
        auto* control = new dxtest::StateProbe<Control>(parent ? parent : &window);
        control->SetBounds(x, y, w, h);
        control->Force(state);
        return control;
    }

    QWidget window;
};

TEST(DxGallery, EveryClassInItsStates)
{
    Gallery g;
    // Pressed with dsHot means the mouse is still over the button, and dsPressed alone that it was
    // dragged off. Disabled has no draw state here: it is 0 like normal and comes from SetEnabled
    // below.
    const std::pair<const char*, TdxDrawState> states[] = {{"normal", 0},
                                                           {"hot", dsHot},
                                                           {"pressed", dsHot | dsPressed},
                                                           {"dragged off", dsPressed},
                                                           {"focused", dsFocused},
                                                           {"disabled", 0}};
    int x = 10;
    for (const auto& [name, state] : states) {
        auto* button = g.Add<TdxButton>(name, x, 24, 80, 21, state);
        button->SetCaption("&Start");
        button->SetShowFocusRect(state == dsFocused);
        // The names are plain character pointers. Without the std::string, the comparison would be
        // between addresses, not texts.
        button->SetEnabled(std::string(name) != "disabled");
        x += 100;
    }
    TBitmap glyph(12, 12, pf24bit);
    // The fill stays visible only in the corners around the green disc. The bottom-left pixel is
    // one of them, and its colour is the one a glyph treats as transparent.
    glyph.Canvas().Brush.Color = clFuchsia;
    glyph.Canvas().FillRect(Rect(0, 0, 12, 12));
    glyph.Canvas().Brush.Color = clGreen;
    glyph.Canvas().Ellipse(Rect(1, 1, 11, 11));
    auto* withGlyph = g.Add<TdxButton>("glyph left", 10, 70, 100, 25, 0);
    withGlyph->SetCaption("Upgrade tool");
    withGlyph->SetGlyph(glyph);
    auto* glyphRight = g.Add<TdxButton>("glyph right", 130, 70, 100, 25, dsHot);
    glyphRight->SetCaption("Next");
    glyphRight->SetLayout(blGlyphRight);
    glyphRight->SetGlyph(glyph);
    auto* greyGlyph = g.Add<TdxButton>("glyph disabled", 250, 70, 100, 25, 0);
    greyGlyph->SetCaption("Close");
    greyGlyph->SetGlyph(glyph);
    greyGlyph->SetEnabled(false);
    auto* longCaption = g.Add<TdxButton>("ellipsis", 370, 70, 80, 17, 0);
    longCaption->SetCaption("A caption far too long");
    // Without wrapping, the caption has to stay on one line. It is too long for 80 pixels and so
    // gets cut.
    longCaption->SetWordWrap(false);
    auto* dense = g.Add<TdxButton>("13 high", 470, 70, 60, 13, 0);
    dense->SetCaption("Stop");

    const std::pair<const char*, TdxDrawState> boxStates[] = {
        {"normal", 0}, {"hot", dsHot}, {"pressed", dsHot | dsPressed}, {"focused", dsFocused}};
    x = 10;
    for (const auto& [name, state] : boxStates) {
        // Each state gives an unchecked box with the state's name above it and a checked one
        // beside it. Eight boxes at steps of 78 put the last at 556, and it ends at 626, inside
        // the 640 wide window.
        for (bool checked : {false, true}) {
            auto* box = g.Add<TdxCheckbox>(checked ? "checked" : name, x, 120, 70, 17, state);
            box->SetCaption(checked ? "Yes" : "No");
            box->SetChecked(checked);
            x += 78;
        }
    }
    auto* disabledBox = g.Add<TdxCheckbox>("disabled", 10, 160, 110, 17, 0);
    disabledBox->SetCaption("Weekends");
    disabledBox->SetChecked(true);
    disabledBox->SetEnabled(false);
    auto* lined = g.Add<TdxCheckbox>("bound lines", 130, 160, 110, 17, 0);
    lined->SetCaption("Framed");
    lined->SetBoundLines(blAll);
    x = 260;
    for (const auto& [name, state] : boxStates) {
        auto* office = g.Add<TdxCheckbox>(name, x, 160, 80, 17, state);
        office->Style().SetTheme(OfficeXP);
        office->SetCaption("Office");
        // Normal has state 0 and stays unchecked, while hot, pressed and focused are drawn
        // checked.
        office->SetChecked(state != 0);
        x += 90;
    }
    auto* tall = g.Add<TdxCheckbox>("33 high, wrapped", 10, 200, 120, 33, 0);
    tall->SetCaption("A caption over two lines");

    // Seven tool kinds at steps of 22 run from 140 to 272 and end at 287, ahead of the state
    // samples that start at 310 in the same row.
    x = 140;
    for (TdxToolType type :
         {ttArrowLeft, ttArrowRight, ttClose, ttMaximize, ttMinimize, ttPopup, ttRestore}) {
        auto* tool = g.Add<TdxToolButton>("", x, 210, 15, 15, 0);
        tool->SetToolType(type);
        x += 22;
    }
    const std::pair<const char*, TdxDrawState> toolStates[] = {
        {"hot", dsHot}, {"pressed", dsHot | dsPressed}, {"dragged", dsPressed}};
    x = 310;
    for (const auto& [name, state] : toolStates) {
        g.Add<TdxToolButton>(name, x, 210, 15, 15, state);
        x += 45;
    }
    auto* green = g.Add<TdxToolButton>("green", 445, 210, 15, 15, 0);
    green->SetToolType(ttMinimize);
    green->SetColor(clGreen);
    auto* greyTool = g.Add<TdxToolButton>("disabled", 490, 210, 15, 15, 0);
    greyTool->SetEnabled(false);
    auto* officeTool = g.Add<TdxToolButton>("office", 530, 210, 15, 15, dsHot);
    officeTool->Style().SetTheme(OfficeXP);

    auto* framed = g.Add<TdxContainer>("four lines, caption", 10, 270, 185, 41, 0);
    framed->SetBoundLines(blAll);
    framed->SetShowCaption(true);
    framed->SetCaption("Framed box");
    auto* row = g.Add<TdxContainer>("bottom line, white", 210, 270, 185, 41, 0);
    row->SetBoundLines(blBottom);
    row->SetColor(clWhite);
    row->SetShowCaption(true);
    row->SetAlignment(taLeftJustify);
    row->SetCaption("List row");
    auto* selected = g.Add<TdxContainer>("selected (black)", 410, 270, 185, 41, 0);
    selected->SetBoundLines(blAll);
    selected->SetBoundColor(clBlack);
    selected->SetShowCaption(true);
    selected->SetAlignment(taRightJustify);
    // Too wide for 185 pixels, so despite the right alignment it is drawn from the left and cut.
    selected->SetCaption("A right-aligned caption too wide for the row");
    auto* parentBox = g.Add<TdxContainer>("children, glyph", 10, 340, 280, 60, 0);
    parentBox->SetBoundLines(blAll);
    parentBox->SetGlyph(glyph);
    parentBox->SetGlyphLayout(glTop);
    // Made directly, not through Add, so it has no title or forced state. Its bounds count from
    // the container: (20, 18) there is (30, 358) in the window.
    auto* inner = new TdxButton(parentBox);
    inner->SetBounds(20, 18, 80, 21);
    inner->SetCaption("Inside");
    auto* innerBox = new TdxCheckbox(parentBox);
    innerBox->SetBounds(110, 20, 120, 17);
    innerBox->SetCaption("Inside too");
    auto* affected = g.Add<TdxContainer>("disabled, affects children", 310, 340, 280, 60, 0);
    affected->SetBoundLines(blAll);
    affected->SetEnabledMode(emAffectChilds);
    auto* off = new TdxButton(affected);
    off->SetBounds(20, 18, 80, 21);
    off->SetCaption("Greyed");
    auto* offBox = new TdxCheckbox(affected);
    offBox->SetBounds(110, 20, 120, 17);
    offBox->SetCaption("Greyed too");
    offBox->SetChecked(true);
    // Comes last, once the mode is set and both children exist. Switching to emAffectChilds
    // enables every child, so doing that after this call would undo the greying.
    affected->setEnabled(false);
    EXPECT_FALSE(off->isEnabled());

    const std::string path = vxtest::RenderToPng(g.window, "dx_gallery");
    QImage saved(QString::fromStdString(path));
    // Stops here if the file can't be read back, since the size and pixel checks below need a
    // loaded image.
    ASSERT_FALSE(saved.isNull()) << path;
    EXPECT_EQ(saved.size(), QSize(640, 420));
    // The first button's border and the first check box's outline are there.
    EXPECT_EQ(ColorFromQRgb(saved.pixel(10, 34)), 0x00733800u);
    // The check box starts at (10, 120) and is 17 high, so row 128 is its middle, and column 12
    // lies two pixels in from its left edge.
    EXPECT_EQ(ColorFromQRgb(saved.pixel(12, 128)), 0x00845118u);
}

} // namespace
