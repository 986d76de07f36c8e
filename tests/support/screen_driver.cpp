#include "support/screen_driver.h"

#include <gtest/gtest.h>

#include <QPoint>
#include <QWidget>
#include <cstdio>

#include "uidriver/screen_driver.h"

namespace vxtest {

namespace {

// Ends the modal answering with the test: a later test starts without
// leftover actions and without the hook.
class ModalCleanup : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo& test) override
    {
        if (uidriver::PendingModalActions() > 0)
            std::fprintf(stderr, "%s.%s: %d WhenModal action(s) never ran\n",
                         test.test_suite_name(), test.name(), uidriver::PendingModalActions());
        ClearModalActions();
    }
};

// The driver's failures fail the running test.
void ReportToTheTest()
{
    static const bool installed = [] {
        uidriver::SetFailureHandler(
            [](const std::string& message) { ADD_FAILURE() << message; });
        return true;
    }();
    (void)installed;
}

void ListenForTestEnds()
{
    static bool listening = false;
    if (!listening) {
        ::testing::UnitTest::GetInstance()->listeners().Append(new ModalCleanup);
        listening = true;
    }
}

} // namespace

QWidget* FindControlOf(TForm& form, const std::string& control)
{
    ReportToTheTest();
    return uidriver::FindControlOf(form, control);
}

bool Click(TForm& form, const std::string& control)
{
    ReportToTheTest();
    return uidriver::Click(form, control);
}

bool Type(TForm& form, const std::string& control, const std::string& text)
{
    ReportToTheTest();
    return uidriver::Type(form, control, text);
}

void MoveWindowClearOf(TForm& window, const QWidget& control)
{
    const QPoint rightEdge = control.mapToGlobal(QPoint(control.width(), 0));
    uidriver::MoveWindow(window, QPoint(rightEdge.x() + 20, window.y()));
}

bool Paste(TForm& form, const std::string& control, const std::string& text)
{
    ReportToTheTest();
    return uidriver::Paste(form, control, text);
}

bool Choose(TForm& form, const std::string& control, const std::string& item)
{
    ReportToTheTest();
    return uidriver::Choose(form, control, item);
}

bool Check(TForm& form, const std::string& control, bool checked)
{
    ReportToTheTest();
    return uidriver::Check(form, control, checked);
}

void WhenModal(std::function<void(TForm&)> action)
{
    ReportToTheTest();
    ListenForTestEnds();
    uidriver::WhenModal(std::move(action));
}

void WhenAnyModal(std::function<void(TForm&)> action)
{
    ReportToTheTest();
    ListenForTestEnds();
    uidriver::WhenAnyModal(std::move(action));
}

int PendingModalActions()
{
    return uidriver::PendingModalActions();
}

void ClearModalActions()
{
    uidriver::ClearModalActions();
}

} // namespace vxtest
