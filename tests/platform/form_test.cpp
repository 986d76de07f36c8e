#include "platform/form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTimer>
#include <stdexcept>

#include "platform/application.h"
#include "platform/std_controls.h"
#include "platform/text_codec.h"
#include "platform/timer.h"

namespace {

class CountingForm : public TForm {
public:
    CountingForm() : TForm("Form_counting", "Counting") {}
    int shows = 0;
    int closes = 0;
    bool allowClose = true;

protected:
    void FormShow() override { ++shows; }
    bool FormCloseQuery() override { return allowClose; }
    void FormClose() override { ++closes; }
};

} // namespace

TEST(Form, ShowModalReturnsTheResultThatClosedIt)
{
    CountingForm form;
    QTimer::singleShot(0, qApp, [&] { form.SetModalResult(mrOk); });
    EXPECT_EQ(form.ShowModal(), mrOk);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.shows, 1);
    EXPECT_EQ(form.closes, 1);
}

TEST(Form, ZeroResultKeepsTheFormOpenAndClosingOtherwiseIsCancel)
{
    CountingForm form;
    bool stillOpen = false;
    QTimer::singleShot(0, qApp, [&] {
        form.SetModalResult(mrNone);
        stillOpen = form.isVisible() && form.Modal();
        form.close(); // the window's close box
    });
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_TRUE(stillOpen);
}

TEST(Form, CloseQueryCanRefuse)
{
    CountingForm form;
    form.Show();
    form.allowClose = false;
    form.Close();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.closes, 0);
    form.allowClose = true;
    form.Close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.closes, 1);
}

TEST(Form, CaptionCrossesAsWindows1252)
{
    CountingForm form;
    form.SetCaption("Caf\xe9 \x80 5");
    EXPECT_EQ(form.windowTitle(), QString::fromUtf8("Café € 5"));
    EXPECT_EQ(form.Caption(), "Caf\xe9 \x80 5");
}

TEST(TextCodec, RoundTripsEveryAssignedByte)
{
    std::string all;
    for (int byte = 1; byte < 256; ++byte)
        all.push_back(static_cast<char>(byte));
    EXPECT_EQ(FromQt(ToQt(all)), all);
    EXPECT_EQ(FromQt(QString::fromUtf8("\u4e2d")), "?");
}

TEST(Timer, FiresOnlyWhileEnabledWithPositiveInterval)
{
    TTimer timer(nullptr, 10, false);
    int ticks = 0;
    timer.OnTimer = [&] { ++ticks; };
    QEventLoop loop;
    QTimer::singleShot(60, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(ticks, 0);

    timer.SetEnabled(true);
    QTimer::singleShot(100, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_GT(ticks, 0);

    timer.SetInterval(0);
    int before = ticks;
    QTimer::singleShot(60, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(ticks, before);
}

TEST(RichEditWrite, AppendsInsertsAndReplacesWithTheFont)
{
    TRichEdit box(nullptr);
    TFontSpec bold;
    bold.bold = true;
    bold.color = 0x0000FF; // red
    RichEditWrite(box, "middle", TFontSpec{}, TRichEditWriteMode::Replace);
    RichEditWrite(box, " end", bold, TRichEditWriteMode::Append);
    RichEditWrite(box, "start ", TFontSpec{}, TRichEditWriteMode::InsertAtStart);
    EXPECT_EQ(box.Text(), "start middle end");
    EXPECT_FALSE(box.textCursor().hasSelection());

    QTextCursor cursor(box.document());
    cursor.setPosition(static_cast<int>(std::string("start middle e").size()));
    EXPECT_TRUE(cursor.charFormat().font().bold());
    EXPECT_EQ(cursor.charFormat().foreground().color(), QColor(255, 0, 0));

    RichEditWrite(box, "only", TFontSpec{}, TRichEditWriteMode::Replace);
    EXPECT_EQ(box.Text(), "only");
}
