#pragma once
// The engine licensing deal: a rival developer's offer for one of the
// player's engines, for one of its upcoming games, negotiated term by term.

#include <span>
#include <vector>

#include "engine/views/engine_deal_view.h"
#include "platform/form.h"

class TBMPButton;
class TBMPButtonlong;
class TEdit;
class TImage;
class TKxSpinEdit;
class TLabel;
class TPanel;
class TRichEdit;
class TStringGrid;
class TUpDown;
struct TWorld;

class TForm_EngineDeal : public TForm {
    Q_OBJECT
public:
    explicit TForm_EngineDeal(TWorld& world);
    std::span<const TControlSpec> Layout() const override;

    // Fills the candidate grid and shows its panel.
    void ShowCandidates();
    // Opens the negotiation for the rival game (year, row) and the engine
    // cell (platform, genre); shows the form modally unless it shows.
    void OpenEngineDeal(int32_t year, int32_t row, int32_t platform, int32_t genre);
    void ShowEngineDealTerms();

    void dxButton1Click(); // "Suggest"
    void dxButton4Click(); // "Make Deal"
    void dxButton2Click(); // "No Deal"
    void dxButton3Click(); // "Close"
    void dxButton5Click(); // "Start Negotiation"

    TEngineDealState Deal;

    TKxSpinEdit* KxSpinEdit1;
    TEdit* Edit1;
    TUpDown* UpDown1;
    TEdit* Edit2;
    TUpDown* UpDown2;
    TBMPButton* dxButton1;
    TBMPButton* dxButton4;
    TBMPButton* dxButton2;
    TBMPButton* dxButton3;
    TLabel* LBL_verdict;
    TImage* Image_up;
    TImage* Image_down;
    TRichEdit* RichEdit1;
    TPanel* Panel1;
    TStringGrid* StringGrid1;
    TBMPButtonlong* dxButton5;

private:
    TWorld& world_;
    void TermsChanged();
    std::vector<TEngineDealCandidate> candidates_;
    bool filling_ = false;
};

extern TForm_EngineDeal* Form_EngineDeal;
