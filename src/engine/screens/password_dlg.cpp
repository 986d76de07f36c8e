#include "engine/screens/password_dlg.h"

TPasswordDlg* PasswordDlg = nullptr;

TPasswordDlg::TPasswordDlg() : TForm("PasswordDlg", "Password Dialog") {}
