#pragma once
// The platform steps of the active player (platform design, assembly lines,
// advertising) done on the real screens. The desktop's step dispatcher
// hands every step kind it does not know to this function.

class TForm_main;
struct TPlayRecord;
struct TPlayStep;

// Does the step by clicking the screens from the desktop; false when the
// step is not one of these kinds or the screens could not do it.
bool DoPlatformStepOnScreens(TForm_main& desktop, const TPlayStep& step, TPlayRecord& record);
