// Entry point of every test program: the program's application object on
// the offscreen platform, so window tests run without a display, then
// GoogleTest.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>

#include "imaging/widgets/imaging_platform.h"
#include "platform/application.h"
#include "platform/form.h"

// Leaks inside system libraries that the tests cannot free; read by the
// leak checker of the sanitizer builds.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n"
           "leak:libQt6Gui.so\n"
           "leak:libQt6Core.so\n"
           "leak:libQt6Widgets.so\n";
}

extern "C" const char* __ubsan_default_options()
{
    return "print_stacktrace=1";
}

namespace {

// Several tests share one program run, so what one test leaves behind must
// not reach the next: a button pressed to show a pressed state and never
// released would turn every later mouse move into a drag.
class ReleaseHeldMouseButtons : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override
    {
        const Qt::MouseButtons held = QGuiApplication::mouseButtons();
        if (held == Qt::NoButton)
            return;
        QWidget target;
        target.resize(10, 10);
        target.show();
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton})
            if (held & button)
                QTest::mouseRelease(&target, button);
    }
};

} // namespace

int main(int argc, char** argv)
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication app(argc, argv);
    // The tests live in the program folder, beside the data and assets.
    if (qgetenv("VX_BIN_DIR").isEmpty())
        qputenv("VX_BIN_DIR", QCoreApplication::applicationDirPath().toUtf8());
    InstallImagingPlatform();
    // The first form created is the main window, whose closing ends the
    // program; a form of the test host takes that place so no test's form
    // ends the message loop of another.
    TForm host("TestHost", "");
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new ReleaseHeldMouseButtons);
    return RUN_ALL_TESTS();
}
