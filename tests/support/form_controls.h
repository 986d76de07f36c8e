#pragma once
// A form's controls read by objectName, as the screen tests check them: the
// caption of a label, and whether a control is shown or enabled.

#include <string>

#include "platform/controls/label.h"
#include "platform/text_codec.h"
#include "support/screen_driver.h"

// A plain label's caption, or the text another kind of label shows.
inline std::string Caption(TForm& form, const char* name)
{
    QObject* control = vxtest::FindControlOf(form, name);
    if (auto* label = qobject_cast<TLabel*>(control))
        return label->Caption();
    return FromQt(control->property("text").toString());
}

inline bool Shown(TForm& form, const char* name)
{
    return vxtest::FindControlOf(form, name)->isVisible();
}

inline bool Enabled(TForm& form, const char* name)
{
    return vxtest::FindControlOf(form, name)->isEnabled();
}
