/*
 * Runs a small modal dialog that takes a masked password, and guards three ways into the database
 * screen with it or with an input box. Each way asks for text, tests it with its own code check
 * and opens DBForm only on a match. PasswordDlg and DBForm are shared globals that must be set
 * before these functions run.
 */
#include "screens/password_dlg.h"

#include "engine/new_game/player_access.h"
#include "platform/services.h"
#include "screens/db_form.h"

TPasswordDlg* PasswordDlg = nullptr;

namespace {

constexpr int VK_RETURN = 13;

constexpr TControlSpec kPasswordLayout[] = {
    // kind    name         parent left top w    h   caption             style
    {ckLabel, "Label1", "", 8, 9, 200, 16, "Enter password:", kPlainStyle,
     Member<&TPasswordDlg::Label1>},
    {ckEdit, "Password", "", 8, 27, 224, 22, "", kPlainStyle, Member<&TPasswordDlg::Password>},
    {ckButton, "OKBtn", "", 62, 70, 75, 25, "OK", kPlainStyle, Member<&TPasswordDlg::OKBtn>,
     Click<&TPasswordDlg::OKBtnClick>},
    {ckButton, "CancelBtn", "", 143, 70, 75, 25, "Cancel", kCancelStyle,
     Member<&TPasswordDlg::CancelBtn>, Click<&TPasswordDlg::CancelBtnClick>},
};

} // namespace

TPasswordDlg::TPasswordDlg() : TForm("PasswordDlg", "Password Dialog")
{
    SetBorderStyle(TBorderStyle::bsDialog);
    resize(240, 110);
    BuildControls(*this, kPasswordLayout);
    OKBtn->setDefault(true);
    Password->SetPasswordChar('*');
    // OK is the default button: Enter in the edit accepts.
    Password->OnKeyDown = [this](int& key, TShiftState) {
        if (key != VK_RETURN)
            return;
        // The key arrives by reference; zeroing it marks the press as used before the dialog
        // closes.
        key = 0;
        OKBtnClick();
    };
}

std::span<const TControlSpec> TPasswordDlg::Layout() const
{
    return kPasswordLayout;
}

void TPasswordDlg::OKBtnClick()
{
    SetModalResult(mrOk);
    Close();
}

void TPasswordDlg::CancelBtnClick()
{
    SetModalResult(mrCancel);
    Close();
}

// Callers read this after ShowModal has returned, so closing the dialog must not destroy it or its
// edit.
std::string TPasswordDlg::PasswordText() const
{
    return Password->Text();
}

void DatabaseAccessFromLogo()
{
    if (IsDatabaseCode(InputBox("DB Password", "Password", "Password")))
        DBForm->Show();
}

void RebuildDatabaseAccess()
{
    PasswordDlg->ShowModal();
    if (IsRebuildCode(PasswordDlg->PasswordText()))
        DBForm->ShowModal();
}

void NewModAccess()
{
    PasswordDlg->ShowModal();
    if (!IsNewModCode(PasswordDlg->PasswordText()))
        return;
    // Must come before ShowModal, which returns only once the screen is closed.
    DBForm->Button1Click("DX_NEWMOD");
    DBForm->ShowModal();
}
