#pragma once
// The recruitment agency: the search terms, one search for the best person
// at a fee, the deal the agency agreed, and placing the person hired.

#include <cstdint>

#include "model/command_result.h"
#include "platform/form.h"

struct TWorld;
class TBMPButton;
class TdxCheckbox;
class TdxContainer;
class TLabel;
class TRichEdit;
class TStringGrid;

class Tvx3_recruiter : public TForm {
    Q_OBJECT
public:
    explicit Tvx3_recruiter(TWorld& world);
    std::span<const TControlSpec> Layout() const override;

    // Keeps the terms and shows the search panel, without showing the form.
    void Prepare(int32_t area, int32_t maxWage, int32_t minLevel);
    void Refresh();

    void BMPButton2Click(); // "Search..."
    void BMPButton3Click(); // "Hire"
    void BMPButton4Click(); // "Assign"
    void BMPButton5Click(); // the team panel's "Cancel"
    void BMPButton1Click(); // "Cancel"

    TLabel* Label8;
    TLabel* Label9;
    TLabel* Label10;
    TdxCheckbox* dxCheckbox1;
    TBMPButton* BMPButton2;
    TdxContainer* dxContainer1; // the search terms
    TdxContainer* dxContainer2; // the result
    TRichEdit* RichEdit1;
    TLabel* Label16;
    TLabel* Label17;
    TLabel* Label14;
    TLabel* Label13;
    TdxContainer* dxContainer3; // the empty result
    TdxContainer* dxContainer6; // the team panel
    TStringGrid* StringGrid1;
    TBMPButton* BMPButton4;
    TBMPButton* BMPButton5;
    TBMPButton* BMPButton3;
    TBMPButton* BMPButton1;

protected:
    // Escape on the team panel steps back to the person found, "Hire"
    // offered again; elsewhere it does what the "Cancel" in front does.
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Shows a refusal and closes the dialog once the agency is done.
    void Finish(const TCommandResult& result);
    TWorld& world_;
};

extern Tvx3_recruiter* vx3_recruiter;

// The desktop's agency button: the work area 1..6, the maximum monthly wage
// and the minimum level; shows the dialog modally.
void OpenRecruiter(int32_t area, int32_t maxWage, int32_t minLevel);
