/*
 * Passes the address straight to ShellOpen; the form keeps no browsing state.
 */
#include "dialogs/web_browse.h"

#include "platform/services.h"

TForm_webbrowse* Form_webbrowse = nullptr;

TForm_webbrowse::TForm_webbrowse() : TForm("Form_webbrowse", "") {}

void TForm_webbrowse::Navigate(const std::string& address)
{
    ShellOpen(address);
}
