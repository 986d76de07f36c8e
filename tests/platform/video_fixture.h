#pragma once
// Small Motion-JPEG videos for the player tests: frame n is filled with a
// colour of its own, so a decoded or displayed frame tells which it is.

#include <QColor>
#include <QImage>
#include <functional>
#include <string>

#include "test_support.h"

namespace vxtest {

QColor FrameColour(int frame);

// `frameCount` flat frames of 32 x 24 pixels at the given rate.
std::string MakeColourAvi(int frameCount, int framesPerSecond = 200);

// Whether the picture's centre shows frame n's colour (JPEG leaves small
// errors, the fixture's colours lie far apart).
bool ShowsFrame(const QImage& picture, int frame);

// Processes Qt events until the condition holds or the time is up.
bool WaitUntil(const std::function<bool()>& condition, int milliseconds = GenerousWaitMs);
// Processes Qt events for a while.
void ProcessEventsFor(int milliseconds);

} // namespace vxtest
