/*
 * Packs the caller's header and unit with the limits on a task's weeks, leaving TaskWeeksFromText
 * to turn the box's text into the position.
 */
#include "engine/views/task_duration_view.h"

#include "engine/commands/project_commands.h"

TTaskDurationView TaskDurationView(const std::string& header, const std::string& unit,
                                   const std::string& boxText)
{
    TTaskDurationView view;
    view.LBL_header = header;
    view.LBL_Measure = unit;
    view.UpDown1Min = MinTaskWeeks;
    view.UpDown1Max = MaxTaskWeeks;
    view.UpDown1Position = TaskWeeksFromText(boxText);
    return view;
}
