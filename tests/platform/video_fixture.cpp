/*
 * Builds Motion-JPEG test videos in memory and recognises their frames again by colour.
 * MakeColourAvi fills each picture through FrameColour, and ShowsFrame compares a picture's centre
 * with the same function, so both sides agree on the colours. The two waiting helpers keep Qt
 * events running while time passes.
 */
#include "video_fixture.h"

#include <QElapsedTimer>
#include <QTest>
#include <cstdlib>
#include <vector>

#include "avi_writer.h"
#include "jpeg_encoder.h"

namespace vxtest {

QColor FrameColour(int frame)
{
    // Frame 3 gives (80, 170, 220). Neighbours differ by at least 20 in red and green, well beyond
    // the tolerance of 8 in ShowsFrame. The colours repeat after 22 frames, so frame 22 looks like
    // frame 0.
    return QColor(20 + 20 * (frame % 11), 230 - 20 * (frame % 11), frame % 2 ? 220 : 30);
}

std::string MakeColourAvi(int frameCount, int framesPerSecond)
{
    std::vector<std::string> frames;
    for (int frame = 0; frame < frameCount; ++frame) {
        QImage picture(32, 24, QImage::Format_RGB32);
        picture.fill(FrameColour(frame));
        frames.push_back(vxassets::EncodeJpeg(picture, 95));
    }
    return vxassets::BuildMjpegAvi({32, 24, framesPerSecond}, frames);
}

bool ShowsFrame(const QImage& picture, int frame)
{
    if (picture.isNull())
        return false;
    const QColor shown = picture.pixelColor(picture.width() / 2, picture.height() / 2);
    const QColor expected = FrameColour(frame);
    return std::abs(shown.red() - expected.red()) <= 8 &&
           std::abs(shown.green() - expected.green()) <= 8 &&
           std::abs(shown.blue() - expected.blue()) <= 8;
}

bool WaitUntil(const std::function<bool()>& condition, int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before the clock, so one that already holds succeeds without any
    // wait.
    while (!condition()) {
        if (clock.elapsed() > milliseconds)
            return false;
        QTest::qWait(1);
    }
    return true;
}

void ProcessEventsFor(int milliseconds)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        QTest::qWait(1);
}

} // namespace vxtest
