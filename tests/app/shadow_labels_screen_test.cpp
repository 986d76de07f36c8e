// The shadow labels on the game's forms: every one stands on its form under
// its name with its stored caption, font and shadow, and a heading draws
// its shadow copy exactly where its shadow settings put it.

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <string>

#include "app/forms.h"
#include "engine/views/game_publisher_view.h"
#include "kxcontrols/widgets/kx_label.h"
#include "platform/font_map.h"
#include "platform/form.h"
#include "platform/layout.h"
#include "platform/text_codec.h"

namespace {

// Compares the shadow labels with a table of expected properties, then renders four of them and
// compares pixels. The forms are created once for the whole suite and shared by both tests, which
// find their labels by form and control name through the same lookup. That lookup searches the
// live forms, so it works only between suite set-up and tear-down. Neither test sets a property on
// a label, so they can run in either order.
class ShadowLabels : public ::testing::Test {
protected:
    static void SetUpTestSuite() { CreateAllForms(); }
    static void TearDownTestSuite() { DestroyAllForms(); }
};

TForm* FormNamed(const std::string& name)
{
    for (TForm* form : AllForms())
        if (FromQt(form->objectName()) == name)
            return form;
    return nullptr;
}

// A missing form and a control of another class both come back as nullptr, since qobject_cast
// yields null on a type mismatch. Callers assert on the result before using it.
TKxLabel* ShadowLabelOn(const char* formName, const char* labelName)
{
    TForm* form = FormNamed(formName);
    if (!form)
        return nullptr;
    return qobject_cast<TKxLabel*>(FindControl(*form, labelName));
}

// Rows are filled by position, so the field order matters: swapping the two colours, or autoSize
// and transparent, would still compile and only change what is expected.
struct TStoredLabel {
    const char* form;
    const char* label;
    std::string caption;
    int pointSize;
    // May be a system colour such as clWindowText; the test resolves it with ColorToRGB before
    // comparing.
    TColor textColor;
    // Compared unresolved, so a system colour such as clBtnHighlight must match as that constant,
    // not as the RGB value it stands for.
    TColor shadowColor;
    int shadowSize;
    TShadowPosition shadowPos;
    bool autoSize;
    bool transparent;
    TAlignment alignment;
};

constexpr TColor HeadingShadow = 0x00D8D8D8;     // RGB(216, 216, 216)
constexpr TColor DarkHeadingShadow = 0x00171717; // RGB(23, 23, 23)
// TColor holds blue in the highest of its three colour bytes and red in the lowest: 0x22 is 34, so
// this is a dark blue, the same colour as qRgb(0, 0, 34) in the pixel test.
constexpr TColor TitleShadow = 0x00220000;       // RGB(0, 0, 34)

// Holds the values most headings share; a heading that differs takes the returned row and
// overwrites single fields, as HeadingOnDark does.
TStoredLabel Heading(const char* form, const char* label, std::string caption)
{
    return {form, label, std::move(caption), 10, clWindowText, HeadingShadow, 2, spRightBottom,
            true, false, taLeftJustify};
}

// A heading on a dark strip: white, with a near-black shadow.
TStoredLabel HeadingOnDark(const char* form, const char* label, std::string caption)
{
    TStoredLabel heading = Heading(form, label, std::move(caption));
    heading.textColor = clWhite;
    heading.shadowColor = DarkHeadingShadow;
    return heading;
}

TStoredLabel WizardTitle(const char* label, const char* caption, TAlignment alignment)
{
    return {"Vx3dev", label,         caption, 18,   clBlue,   TitleShadow,
            4,        spRightBottom, false,   true, alignment};
}

TStoredLabel RankingLine(const char* label, int pointSize)
{
    return {"Form_E3", label,         "",    pointSize, clBlack,      clWhite,
            1,         spRightBottom, false, true,      taLeftJustify};
}

std::vector<TStoredLabel> StoredLabels()
{
    // The caption comes from the engine view's own constant, so a change of wording there needs no
    // edit here.
    TStoredLabel publisherNotice =
        Heading("Form_GamePublisher", "KxLabel1", NoPublishingDepartmentText);
    // The notice keeps the in-house panel's width and wraps inside it.
    publisherNotice.autoSize = false;
    return {
        Heading("Form_platforms", "Label1", "Platforms Sales"),
        Heading("form_cpu", "Label1", "CPU prices"),
        Heading("form_didyouknow", "Label1", "Did you know that....."),
        Heading("vx3_recruiter", "Label1", "Recruitment Agency :"),
        Heading("Form_choose_team", "Label1", ""),
        Heading("form_platformPublisher", "Label1", "Publishers deal"),
        Heading("form_advertising", "Label1", "Marketing"),
        Heading("form_vx3advertising", "Label1", "Advertising"),
        Heading("Form_study", "Label1", "Study Options"),
        Heading("Form_view_employees", "Label1", "Viewing Employees"),
        Heading("Form_EngineDeal", "Label_heading", "Engine Deal"),
        HeadingOnDark("Form_Breaking_news", "Label_title", "Breaking news !"),
        publisherNotice,
        {"Form_storage", "Label_title", "Warehouse", 10, clWhite, DarkHeadingShadow, 2,
         spRightBottom, true, false, taLeftJustify},
        WizardTitle("Label1", "Develope a new game", taCenter),
        WizardTitle("Label16", "Game Core Design", taLeftJustify),
        WizardTitle("Label30", "Develope a new game", taCenter),
        RankingLine("lbl_pos1", 9),
        RankingLine("lbl_pos2", 8),
        RankingLine("lbl_pos3", 8),
        RankingLine("lbl_pos4", 8),
        RankingLine("lbl_pos5", 8),
        {"Form_E3", "KxLabel2", "", 20, clRed, clBtnHighlight, 1, spLeftTop, true, true,
         taLeftJustify},
        {"Form_E3", "Label_booth_title", "Yearly Computer and games show", 16, clYellow, clNavy, 1,
         spLeftTop, true, true, taLeftJustify},
    };
}

TEST_F(ShadowLabels, EachStandsOnItsFormWithItsCaptionFontAndShadow)
{
    for (const TStoredLabel& stored : StoredLabels()) {
        SCOPED_TRACE(std::string(stored.form) + "." + stored.label);
        TKxLabel* label = ShadowLabelOn(stored.form, stored.label);
        // The assertion leaves the whole test, so rows after a missing label are not checked; a
        // wrong property below is only recorded and the loop goes on.
        ASSERT_NE(label, nullptr) << "no shadow label of that name on the form";
        EXPECT_EQ(label->Caption(), stored.caption);
        const QFont font = label->font();
        // The expected family goes through MapFont too, so the check also holds where Arial is
        // mapped to another family.
        EXPECT_EQ(font.family(), MapFont("Arial", stored.pointSize).family());
        EXPECT_EQ(font.pointSize(), stored.pointSize);
        EXPECT_TRUE(font.bold());
        EXPECT_EQ(label->FontColor(), ColorToRGB(stored.textColor));
        EXPECT_EQ(label->ShadowColor(), stored.shadowColor);
        EXPECT_EQ(label->ShadowSize(), stored.shadowSize);
        EXPECT_EQ(label->ShadowPos(), stored.shadowPos);
        EXPECT_EQ(label->AutoSize(), stored.autoSize);
        EXPECT_EQ(label->Transparent(), stored.transparent);
        EXPECT_EQ(label->Alignment(), stored.alignment);
    }
}

// What the label draws, on its parent's colour: the picture and the other
// pages of a form stay out of it.
QImage DrawnLabel(TKxLabel& label)
{
    // RGB32 pixels read back with full alpha, as qRgb builds them, so colours can be compared with
    // plain equality.
    return label.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

struct TShadowCase {
    const char* form;
    const char* label;
    QRgb text;
    QRgb shadow;
    // Signed distance from text to shadow, combining size and position: size 2 at spRightBottom is
    // {2, 2}, size 1 at spLeftTop is {-1, -1}.
    QPoint offset;
};

// Every pixel in the shadow colour lies at a text pixel moved by the
// offset, and every text pixel moved by the offset shows the shadow or the
// text drawn over it: the shadow is the text's own copy at that offset.
TEST_F(ShadowLabels, AHeadingDrawsItsShadowCopyAtItsOffset)
{
    const TShadowCase cases[] = {
        {"Form_platforms", "Label1", qRgb(0, 0, 0), qRgb(216, 216, 216), {2, 2}},
        {"Form_storage", "Label_title", qRgb(255, 255, 255), qRgb(23, 23, 23), {2, 2}},
        {"Vx3dev", "Label1", qRgb(0, 0, 255), qRgb(0, 0, 34), {4, 4}},
        {"Form_E3", "Label_booth_title", qRgb(255, 255, 0), qRgb(0, 0, 128), {-1, -1}},
    };
    for (const TShadowCase& c : cases) {
        SCOPED_TRACE(std::string(c.form) + "." + c.label);
        TKxLabel* label = ShadowLabelOn(c.form, c.label);
        ASSERT_NE(label, nullptr);
        const QImage image = DrawnLabel(*label);
        // The bounds test comes first because reading a pixel outside the image is invalid. The
        // match is exact, so a blended edge pixel counts as neither text nor shadow.
        auto is = [&](QPoint p, QRgb colour) {
            return image.rect().contains(p) && image.pixel(p) == colour;
        };
        int textPixels = 0;
        int shadowPixels = 0;
        int misplaced = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QPoint p(x, y);
                if (is(p, c.shadow)) {
                    ++shadowPixels;
                    // With offset {2, 2}, a shadow pixel at (12, 9) needs text at (10, 7); a
                    // source outside the image counts as misplaced.
                    misplaced += !is(p - c.offset, c.text);
                }
                if (is(p, c.text)) {
                    ++textPixels;
                    const QPoint copy = p + c.offset;
                    // A copy that falls outside the image is clipped and cannot be checked: with
                    // offset {-1, -1}, text at (0, 5) would cast its shadow at (-1, 4).
                    if (image.rect().contains(copy))
                        misplaced += !is(copy, c.shadow) && !is(copy, c.text);
                }
            }
        }
        // Without these minimums a blank picture would pass, as it has no pixel to be misplaced.
        EXPECT_GT(textPixels, 20);
        EXPECT_GT(shadowPixels, 20);
        EXPECT_EQ(misplaced, 0);
    }
}

} // namespace
