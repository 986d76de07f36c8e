#pragma once
// The staff view "Manage Employees": the player's employees in a grid with
// a pop-up menu of options. Its options do nothing yet; closing it refreshes
// the desktop.

#include "platform/form.h"

class TdxButton;
class TPopupMenu;
class TswStringGrid;

class TForm_view_employees : public TForm {
    Q_OBJECT
public:
    TForm_view_employees();
    std::span<const TControlSpec> Layout() const override;

    void dxButton2Click(); // "Close"
    // The options of the pop-up menu and the buttons: none acts.
    void HirenewEmployees1Click() {}
    void removefromproject1Click() {}
    void Assigntostudy1Click() {}
    void Fireemployee1Click() {}
    void PopupMenu1Popup() {}

    TswStringGrid* swStringGrid1;
    TPopupMenu* PopupMenu1;
    TdxButton* dxButton1;
    TdxButton* dxButton2;
    TdxButton* dxButton3;

protected:
    void FormClose() override;
};

extern TForm_view_employees* Form_view_employees;
