#pragma once
// The release analysis screen: releasing a finished game now against
// releasing it in three months, by seasonal demand and the competing games
// due on its platform.

#include <cstdint>
#include <span>
#include <string>

#include "platform/form.h"

class TBMPButton;
class TLabel;
class TRichEdit;
struct TReleaseAnalysisPane;
struct TWorld;

class Tform_Analyse : public TForm {
    Q_OBJECT
public:
    explicit Tform_Analyse(TWorld& world);
    std::span<const TControlSpec> Layout() const override;

    // Fills both panes for the game and shows the screen modally.
    void ShowReleaseAnalysis(const std::string& title, int32_t platform, int32_t genre);
    // The same for the game of a release-table year and row; nothing for a
    // free row.
    void ShowGameReleaseAnalysis(int32_t year, int32_t row);
    // Fills the screen without showing it.
    void Prepare(const std::string& title, int32_t platform, int32_t genre);

    void BMPButton1Click();

    TLabel* Label4;
    TLabel* Label5;
    TLabel* Label6;
    TRichEdit* RichEdit1;
    TRichEdit* RichEdit2;
    TLabel* lbl_normal;
    TLabel* lbl_normal_blue;
    TBMPButton* BMPButton1;

private:
    TWorld& world_;
    void WritePane(TRichEdit& pane, const TReleaseAnalysisPane& text);
};

extern Tform_Analyse* form_Analyse;
