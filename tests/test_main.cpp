// Entry point of every test program: the program's application object on
// the offscreen platform, so window tests run without a display, then
// GoogleTest.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTest>
#include <QWidget>
#include <cstdio>
#include <string>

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

// A run that chooses no case, through a filter naming a renamed case or a
// shard left empty, would otherwise pass while testing nothing. Counted from
// the run itself, so listing the cases or asking for help still succeeds.
class NoCaseRun : public ::testing::EmptyTestEventListener {
public:
    bool RanNoCase() const { return iterations_ > 0 && cases_ == 0; }

private:
    void OnTestIterationStart(const ::testing::UnitTest&, int) override { ++iterations_; }
    void OnTestStart(const ::testing::TestInfo&) override { ++cases_; }

    int iterations_ = 0;
    int cases_ = 0;
};

void ReportNoCaseRan()
{
    std::string shard;
    if (qEnvironmentVariableIsSet("GTEST_TOTAL_SHARDS"))
        shard = " in shard " + qgetenv("GTEST_SHARD_INDEX").toStdString() + " of " +
                qgetenv("GTEST_TOTAL_SHARDS").toStdString();
    std::fprintf(stderr, "No test case ran: the filter \"%s\"%s chose none\n",
                 GTEST_FLAG_GET(filter).c_str(), shard.c_str());
}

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
    ::testing::TestEventListeners& listeners = ::testing::UnitTest::GetInstance()->listeners();
    listeners.Append(new ReleaseHeldMouseButtons);
    auto* noCaseRun = new NoCaseRun;
    listeners.Append(noCaseRun);
    const int status = RUN_ALL_TESTS();
    if (noCaseRun->RanNoCase()) {
        ReportNoCaseRan();
        return 1;
    }
    return status;
}
