// Entry point of every test program: the program's application object on
// the offscreen platform, so window tests run without a display, then
// GoogleTest.
#include <gtest/gtest.h>

#include "imaging/widgets/imaging_platform.h"
#include "platform/application.h"
#include "platform/form.h"

int main(int argc, char** argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    InstallImagingPlatform();
    // The first form created is the main window, whose closing ends the
    // program; a form of the test host takes that place so no test's form
    // ends the message loop of another.
    TForm host("TestHost", "");
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
