// The assembly screen's pictures of the program folder, read back by the
// game's own reader of them: ten whole frames of 80 ms that loop, left in
// place, with a transparent colour that only the still corners use, so one
// frame drawn over the last leaves no trail; and the frames move. The test
// leaves a sheet of every frame, enlarged, in screens/ for a person to look
// at.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <vector>

#include "kxcontrols/widgets/kx_gif_image.h"
#include "model/file_helpers.h"
#include "platform/colors.h"

namespace {

struct TAssemblyPicture {
    const char* path;
    int width, height;
};

const TAssemblyPicture kAssemblyPictures[] = {
    {"gfx/assembly.gif", 100, 38},
    {"gfx/assembly_line.gif", 50, 19},
};

// Which pixels of a frame hold the transparent colour.
std::vector<bool> TransparentPixels(const QImage& frame, TColor transparent)
{
    std::vector<bool> mask;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            mask.push_back(ColorFromQRgb(frame.pixel(x, y)) == transparent);
    return mask;
}

TEST(AssemblyPictures, TenLoopingFramesThatMoveAndLeaveNoTrail)
{
    constexpr int kSheetScale = 4;
    constexpr int kSheetColumns = 5;
    QImage sheet(kSheetColumns * (100 * kSheetScale + 4), 2 * (38 + 19) * kSheetScale + 16,
                 QImage::Format_RGB32);
    sheet.fill(Qt::white);
    QPainter painter(&sheet);
    int sheetRow = 0;
    for (const TAssemblyPicture& file : kAssemblyPictures) {
        SCOPED_TRACE(file.path);
        TKxGIFImage picture;
        ASSERT_NO_THROW(picture.LoadFromFile(ResolvePathCase(AppDir() + file.path)));
        ASSERT_EQ(picture.Count(), 10);
        EXPECT_EQ(picture.ScreenWidth(), file.width);
        EXPECT_EQ(picture.ScreenHeight(), file.height);
        EXPECT_TRUE(picture.Looping());
        EXPECT_EQ(picture.RepeatCount(), 0); // forever
        const TColor transparent = picture.Frames(0).TransparentColor;
        ASSERT_NE(transparent, clNone);
        std::vector<QImage> frames;
        for (int index = 0; index < picture.Count(); ++index) {
            SCOPED_TRACE(index);
            TGIFFrame& frame = picture.Frames(index);
            EXPECT_EQ(frame.Delay, 80);
            EXPECT_EQ(frame.Disposal, 1);
            EXPECT_EQ(frame.TransparentColor, transparent);
            EXPECT_EQ(frame.OriginX, 0);
            EXPECT_EQ(frame.OriginY, 0);
            frames.push_back(frame.Bitmap().ToImage());
            ASSERT_EQ(frames.back().size(), QSize(file.width, file.height));
        }
        const std::vector<bool> still = TransparentPixels(frames[0], transparent);
        EXPECT_GT(std::count(still.begin(), still.end(), true), 0);
        EXPECT_LT(std::count(still.begin(), still.end(), true), file.width * file.height / 10);
        for (size_t index = 0; index < frames.size(); ++index) {
            SCOPED_TRACE(index);
            EXPECT_EQ(TransparentPixels(frames[index], transparent), still);
            // Every frame differs from the one before, the first from the last.
            EXPECT_NE(frames[index], frames[(index + frames.size() - 1) % frames.size()]);
            const int column = int(index) % kSheetColumns, row = int(index) / kSheetColumns;
            painter.drawImage(QRect(column * (file.width * kSheetScale + 4),
                                    sheetRow + row * (file.height * kSheetScale + 4),
                                    file.width * kSheetScale, file.height * kSheetScale),
                              frames[index]);
        }
        sheetRow += 2 * (file.height * kSheetScale + 4);
    }
    painter.end();
    QDir().mkpath("screens");
    EXPECT_TRUE(sheet.save("screens/assembly_pictures.png"));
}

} // namespace
