/*
 * Lets tests work a form's controls by name, mostly by handing the action to uidriver, whose
 * failures are reported as failures of the running test. Grid cells, list items and double clicks
 * are handled here: the target is scrolled into view where needed, its point worked out and the
 * press sent there. Actions for modal windows outlive the call that queues them, so queueing one
 * also registers a listener that clears them when the test ends.
 */
#include "support/screen_driver.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QPoint>
#include <QRect>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <cstdio>

#include "platform/form.h"
#include "platform/string_grid.h"
#include "platform/text_codec.h"
#include "uidriver/screen_driver.h"

namespace vxtest {

namespace {

// Ends the modal answering with the test: a later test starts without
// leftover actions and without the hook.
class ModalCleanup : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo& test) override
    {
        // The count has to be read before the actions are cleared. Actions that never ran are only
        // noted on stderr and do not fail the test.
        if (uidriver::PendingModalActions() > 0)
            std::fprintf(stderr, "%s.%s: %d WhenModal action(s) never ran\n",
                         test.test_suite_name(), test.name(), uidriver::PendingModalActions());
        ClearModalActions();
    }
};

// The driver's failures fail the running test.
void ReportToTheTest()
{
    // The static's initialiser runs once, so every helper can call this function first and the
    // handler is still installed a single time.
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
    // A second listener would repeat the cleanup after each test. GoogleTest owns the appended
    // listener and deletes it.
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

bool ClickCell(TForm& form, const std::string& grid, int col, int row)
{
    // The cast gives null both for a missing control and for one of another type, so the check
    // below covers the two.
    auto* table = qobject_cast<TStringGrid*>(FindControlOf(form, grid));
    if (!table) {
        ADD_FAILURE() << grid << " is no string grid";
        return false;
    }
    // The caller's col and row count the fixed cells, the model's do not: with one fixed row and
    // one fixed column, cell (2,3) is model row 2, column 1. A fixed cell gives a negative index,
    // which is invalid and reported below.
    const QModelIndex index =
        table->model()->index(row - table->FixedRows(), col - table->FixedCols());
    if (!index.isValid()) {
        ADD_FAILURE() << grid << " has no cell (" << col << "," << row << ")";
        return false;
    }
    // Must come before visualRect, whose result depends on the scroll position.
    table->scrollTo(index);
    const QPoint centre = table->visualRect(index).center();
    return uidriver::ClickAt(form, grid, table->viewport()->mapTo(table, centre));
}

namespace {

// Whether a press at the point of the control reaches it; a failure of the
// test names the obstacle otherwise.
bool Reachable(const std::string& name, const QWidget& control, const QPoint& at)
{
    // Being hidden or disabled replaces whatever obstacle was found at the point, so the message
    // names the plainer cause.
    std::string obstacle = uidriver::PressObstacle(control, at);
    if (!control.isVisible())
        obstacle = "is hidden";
    else if (!control.isEnabled())
        obstacle = "is disabled";
    if (!obstacle.empty())
        ADD_FAILURE() << name << " " << obstacle;
    return obstacle.empty();
}

// Sends the event to the top-level window, leaving Qt to find the widget under the point as it
// does for a real mouse. The window must have been shown, or it may have no handle.
void DoubleClickThroughWindow(const QWidget& control, const QPoint& at)
{
    QWidget* window = control.window();
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, control.mapTo(window, at));
}

} // namespace

bool DoubleClick(TForm& form, const std::string& control)
{
    const QWidget* widget = FindControlOf(form, control);
    if (!widget)
        return false;
    // A partly visible control is pressed in the middle of the part that shows. When none shows,
    // its own centre serves as the point for Reachable to judge.
    const QRect shown = uidriver::ShownPart(*widget);
    const QPoint at = shown.isEmpty() ? widget->rect().center() : shown.center();
    if (!Reachable(control, *widget, at))
        return false;
    DoubleClickThroughWindow(*widget, at);
    return true;
}

// Makes no check that the control can be reached: whatever lies at its centre in the window gets
// the click, and no failure is added.
void ClickWhereItLies(const QWidget& control)
{
    QWidget* window = control.window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {},
                      control.mapTo(window, control.rect().center()));
}

bool DoubleClickItem(TForm& form, const std::string& list, const std::string& item)
{
    auto* box = qobject_cast<QListWidget*>(FindControlOf(form, list));
    if (!box) {
        ADD_FAILURE() << list << " is no list box";
        return false;
    }
    // The whole text must match; among equal items the first is used.
    const QList<QListWidgetItem*> found = box->findItems(ToQt(item), Qt::MatchExactly);
    if (found.isEmpty()) {
        ADD_FAILURE() << list << " has no item \"" << item << "\"";
        return false;
    }
    box->scrollToItem(found.front());
    // The item's rectangle is in viewport coordinates, while Reachable and the click expect a
    // point of the list box itself.
    const QPoint at = box->viewport()->mapTo(box, box->visualItemRect(found.front()).center());
    if (!Reachable(list, *box, at))
        return false;
    DoubleClickThroughWindow(*box, at);
    return true;
}

bool Type(TForm& form, const std::string& control, const std::string& text)
{
    ReportToTheTest();
    return uidriver::Type(form, control, text);
}

// Leaves a gap of 20 pixels and keeps the height: with the control's right edge at 300 on the
// screen, the window moves to x 320.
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
