#pragma once
// Holder of the web-browser control. The window itself is never shown; it
// hands addresses to the system's browser, which opens a window of its own.

#include "platform/form.h"

class TForm_webbrowse : public TForm {
    Q_OBJECT
public:
    TForm_webbrowse();
    // Opens the address in a new browser window; failures are not reported.
    void Navigate(const std::string& address);
};

extern TForm_webbrowse* Form_webbrowse;
