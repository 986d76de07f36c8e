// The task duration dialog's view: the caller's texts and the box's weeks
// kept within the range.

#include "engine/views/task_duration_view.h"

#include <gtest/gtest.h>

namespace {

TEST(TaskDurationView, ShowsTheCallersTextsAndTheBoxWithinItsRange)
{
    const TTaskDurationView first =
        TaskDurationView("Task : Lower production cost Orion", "Weeks", "4");
    EXPECT_EQ(first.LBL_header, "Task : Lower production cost Orion");
    EXPECT_EQ(first.LBL_Measure, "Weeks");
    EXPECT_EQ(first.UpDown1Min, 4);
    EXPECT_EQ(first.UpDown1Max, 250);
    EXPECT_EQ(first.UpDown1Position, 4);
    EXPECT_EQ(TaskDurationView("h", "Weeks", "30").UpDown1Position, 30);
    EXPECT_EQ(TaskDurationView("h", "Weeks", "900").UpDown1Position, 250);
    EXPECT_EQ(TaskDurationView("h", "Weeks", "two").UpDown1Position, 4);
}

} // namespace
