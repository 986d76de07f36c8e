/*
 * Builds the modal password prompt and opens DBForm when the entered text passes one of the code
 * checks. The layout table creates the controls, Bind connects them to the members by name, and
 * Return, Escape and the two buttons end in OKBtnClick or CancelBtnClick, which set the modal
 * result and close the form. RebuildDatabaseAccess and NewModAccess read the text once ShowModal
 * has returned, so both need PasswordDlg and DBForm to exist by then.
 */
#include "engine/screens/password_dlg.h"

#include <QKeyEvent>

#include "engine/player_access.h"
#include "engine/screens/db_form.h"
#include "platform/services.h"

TPasswordDlg* PasswordDlg = nullptr;

namespace {

constexpr int VK_RETURN = 13;

constexpr TControlSpec kPasswordLayout[] = {
    // kind    name         parent left top w    h   caption             style
    {ckLabel, "Label1", "", 8, 9, 200, 16, "Enter password:", {}},
    {ckEdit, "Password", "", 8, 27, 224, 22, "", {}},
    {ckButton, "OKBtn", "", 62, 70, 75, 25, "OK", {}},
    {ckButton, "CancelBtn", "", 143, 70, 75, 25, "Cancel", {}},
};

} // namespace

TPasswordDlg::TPasswordDlg() : TForm("PasswordDlg", "Password Dialog")
{
    SetBorderStyle(TBorderStyle::bsDialog);
    resize(240, 110);
    BuildControls(*this, kPasswordLayout);
    Bind(Label1, *this, "Label1");
    Bind(Password, *this, "Password");
    Bind(OKBtn, *this, "OKBtn");
    Bind(CancelBtn, *this, "CancelBtn");
    OKBtn->setDefault(true);
    OKBtn->OnClick = [this] { OKBtnClick(); };
    CancelBtn->OnClick = [this] { CancelBtnClick(); };
    Password->SetPasswordChar('*');
    // OK is the default button: Enter in the edit accepts.
    Password->OnKeyDown = [this](int& key, TShiftState) {
        if (key != VK_RETURN)
            return;
        // Cleared through the reference before the dialog closes, so the caller finds no Return
        // left to handle.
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

std::string TPasswordDlg::PasswordText() const
{
    return Password->Text();
}

void TPasswordDlg::keyPressEvent(QKeyEvent* event)
{
    // Escape takes the Cancel path, so the result is mrCancel; other keys go on to TForm.
    if (event->key() == Qt::Key_Escape) {
        CancelBtnClick();
        return;
    }
    TForm::keyPressEvent(event);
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
    // Has to run before ShowModal, which does not return until DBForm is closed.
    DBForm->Button1Click("DX_NEWMOD");
    DBForm->ShowModal();
}
