#pragma once
// A form's controls read by objectName, as the screen tests check them: the
// caption of a label, and whether a control is shown or enabled.

#include <string>

#include "platform/controls/label.h"
#include "support/screen_driver.h"

inline std::string Caption(TForm& form, const char* name)
{
    return static_cast<TLabel*>(vxtest::FindControlOf(form, name))->Caption();
}

inline bool Shown(TForm& form, const char* name)
{
    return vxtest::FindControlOf(form, name)->isVisible();
}

inline bool Enabled(TForm& form, const char* name)
{
    return vxtest::FindControlOf(form, name)->isEnabled();
}
