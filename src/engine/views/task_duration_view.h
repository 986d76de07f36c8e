#pragma once
// What the task duration dialog shows: the caller's header and unit, and the
// weeks in the box within the range a task may run.

#include <cstdint>
#include <string>

struct TTaskDurationView {
    std::string LBL_header;
    std::string LBL_Measure;
    int32_t UpDown1Min = 0;
    int32_t UpDown1Max = 0;
    // The weeks the box shows: the number it held, kept within the range.
    int32_t UpDown1Position = 0;
};

TTaskDurationView TaskDurationView(const std::string& header, const std::string& unit,
                                   const std::string& boxText);
