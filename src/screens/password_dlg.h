#pragma once
// The password dialog "Password Dialog" and the start screen's guarded
// ways into the database screen.

#include <string>

#include "platform/form.h"
#include "platform/std_controls.h"

class TPasswordDlg : public TForm {
    Q_OBJECT
public:
    TPasswordDlg();
    std::span<const TControlSpec> Layout() const override;

    void OKBtnClick();
    void CancelBtnClick();
    // The typed text; it stays between uses.
    std::string PasswordText() const;

    TLabel* Label1;
    TEdit* Password;
    TButton* OKBtn;
    TButton* CancelBtn;
};

extern TPasswordDlg* PasswordDlg;

// The logo picture: asks for the database code in an input box and shows
// the database screen (not modally) with its current contents.
void DatabaseAccessFromLogo();
// "Rebuild Database": the password dialog; with the rebuild code in its
// edit (whichever button closed it) the database screen is shown modally.
void RebuildDatabaseAccess();
// "New MOD": the password dialog; with the new-MOD code the database is
// built, the MOD editor prepared and the database screen shown modally.
void NewModAccess();
