#pragma once
// The hiring interview "Hire/view Employees": the candidate's profile, mood
// and replies, the offer the player makes, and placing a hired person in the
// publishing department or a team. Behind the interview lies the job-market
// list view.

#include <cstdint>

#include "engine/commands/hiring_commands.h"
#include "platform/form.h"

struct TWorld;
class TBMPButton;
class TComboBox;
class TMenuItem;
class TPopupMenu;
class TdxButton;
class TdxContainer;
class TEdit;
class TImage;
class TKxSpinEdit;
class TLabel;
class TRichEdit;
class TStringGrid;
class TswStringGrid;
class TTrCheckBox;
class TURLtransparantLabel;

class TForm_employees : public TForm {
    Q_OBJECT
public:
    explicit TForm_employees(TWorld& world);
    std::span<const TControlSpec> Layout() const override;

    // Starts an interview with Hiring.InterviewCandidate, as showing the
    // form does.
    void StartInterview();
    // Makes the person (an Employees index) the next one interviewed; 0
    // keeps the person of interest.
    void ChooseCandidate(int32_t person);
    // Copies the interview's view into the controls.
    void Refresh();

    void BMPButton32Click(); // "Suggest"
    void BMPButton1Click();  // "Hire "
    void BMPButton3Click();  // "Assign"
    void BMPButton4Click();  // the team panel's "Cancel"
    void BMPButton2Click();  // "Close"
    void BMPButton23Click(); // " X "
    void dxButton2Click();   // "Cancel": uncovers the list view
    // The list view.
    void ComboBox1Change(); // work area
    void ComboBox2Change(); // skill
    void ComboBox3Change(); // level
    void ComboBox4Change(); // rating
    void FillJobMarketGrid();
    void swStringGrid1Click();
    void swStringGrid1HeadClick(int col);
    void dxButton1Click(); // "Move to -->"
    void But_hireClick();  // the list view's "Hire"
    void Hire1Click();     // the list's pop-up "Hire"
    void URLtransparantLabel2Click();
    void URLtransparantLabel3Click();

    TdxContainer* dxContainer1; // the interview panel
    TRichEdit* RichEdit3;
    TLabel* Employ_coment;
    TImage* Image_accept;
    TImage* Image_refuse;
    TLabel* LBL_MOOD;
    TEdit* edt_suggestion;
    TEdit* Edit1;
    TEdit* Edit2;
    TKxSpinEdit* KxSpinEdit1;
    TTrCheckBox* TrCheckBox1;
    TTrCheckBox* TrCheckBox2;
    TTrCheckBox* TrCheckBox3;
    TURLtransparantLabel* URLtransparantLabel2;
    TURLtransparantLabel* URLtransparantLabel3;
    TBMPButton* BMPButton32;
    TBMPButton* BMPButton1;
    TBMPButton* BMPButton2;
    TBMPButton* BMPButton23;
    TdxButton* dxButton2;
    TdxContainer* dxContainer4; // the team assignment panel
    TStringGrid* StringGrid2;
    TBMPButton* BMPButton3;
    TBMPButton* BMPButton4;
    TdxContainer* dxContainer2; // the list view's filter bar
    TComboBox* ComboBox1;
    TComboBox* ComboBox2;
    TComboBox* ComboBox3;
    TComboBox* ComboBox4;
    TswStringGrid* swStringGrid1; // the job-market list
    TPopupMenu* PopupMenu1;
    TMenuItem* Hire1;
    TRichEdit* RichEdit1; // "Currently viewing"
    TdxButton* dxButton1;
    TRichEdit* RichEdit2; // "Person of interest"
    TBMPButton* But_hire;

    // The offer as the interview's controls stand.
    TOfferTerms Terms() const;

protected:
    void FormShow() override;

private:
    // Shows a command's notice (a refusal, or the hire's confirmation).
    void ShowResult(const TCommandResult& result);
    void SetUpJobMarketList();
    // The person of the list's selected row, 0 for none.
    int32_t SelectedPerson() const;

    // The list keeps the last sort column and direction.
    int sortColumn_ = -1;
    bool sortAscending_ = false;
    void CloseWhenHired();
    TWorld& world_;
};

extern TForm_employees* Form_employees;

// The desktop's Hire: interviews the person (an Employees index; 0 keeps
// the person of interest) in the form, modally, beside the main window.
void ShowHiring(int32_t person);
