#include "engine/screens/password_dlg.h"

#include <QKeyEvent>
#include <QLineEdit>

#include "engine/player_access.h"
#include "engine/screens/db_form.h"
#include "platform/services.h"
#include "platform/text_codec.h"

TPasswordDlg* PasswordDlg = nullptr;

TPasswordDlg::TPasswordDlg() : TForm("PasswordDlg", "Password Dialog")
{
    SetBorderStyle(TBorderStyle::bsDialog);
    resize(240, 110);
    Label1 = new TLabel(this, "Label1");
    Label1->SetCaption("Enter password:");
    Label1->SetBounds(8, 9, 200, 16);
    Password = new QLineEdit(this);
    Password->setObjectName("Password");
    Password->setEchoMode(QLineEdit::Password);
    Password->setGeometry(8, 27, 224, 22);
    OKBtn = new TButton(this, "OKBtn");
    OKBtn->SetCaption("OK");
    OKBtn->SetBounds(62, 70, 75, 25);
    OKBtn->setDefault(true);
    OKBtn->OnClick = [this] { OKBtnClick(); };
    CancelBtn = new TButton(this, "CancelBtn");
    CancelBtn->SetCaption("Cancel");
    CancelBtn->SetBounds(143, 70, 75, 25);
    CancelBtn->OnClick = [this] { CancelBtnClick(); };
    connect(Password, &QLineEdit::returnPressed, this, [this] { OKBtnClick(); });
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
    return FromQt(Password->text());
}

void TPasswordDlg::keyPressEvent(QKeyEvent* event)
{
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
    DBForm->Button1Click("DX_NEWMOD");
    DBForm->ShowModal();
}
