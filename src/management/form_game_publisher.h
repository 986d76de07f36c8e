#pragma once
// The game publisher choice screen: a finished game gets an outside
// publisher from the list of computer-run companies, or is published
// in-house on a free production line.

#include <array>
#include <cstdint>

#include "engine/views/game_publisher_view.h"
#include "platform/form.h"

struct TWorld;
class TBMPButton;
class TCheckBox;
class TdxContainer;
class TKxLabel;
class TLabel;
class TswStringGrid;

class TForm_GamePublisher : public TForm {
    Q_OBJECT
public:
    explicit TForm_GamePublisher(TWorld& world);
    std::span<const TControlSpec> Layout() const override;

    // Fills the screen for the task's game without showing it.
    void Prepare(int32_t project);
    // Shows the in-house panel: the department's text or the four lines.
    void RefreshPublishingLines();
    // "Publish" is enabled exactly while a line box is ticked.
    void UpdatePublishButton();

    void CheckBox1Click() { LineBoxClick(1); }
    void CheckBox2Click() { LineBoxClick(2); }
    void CheckBox3Click() { LineBoxClick(3); }
    void CheckBox4Click() { LineBoxClick(4); }
    void swStringGrid1Click();
    void BMPButton1Click();  // "Publish"
    void BMPButton77Click(); // "Close": shown only when nothing can be chosen

    int32_t GamePublisherProject = 0;

    TLabel* Label6; // the game's title
    TswStringGrid* swStringGrid1;
    TdxContainer* dxContainer1; // the in-house panel
    TKxLabel* KxLabel1;         // no publishing department
    std::array<TCheckBox*, 4> LineBoxes{};
    std::array<TLabel*, 4> LineLabels{};
    TBMPButton* BMPButton1;
    TBMPButton* BMPButton77;

private:
    void LineBoxClick(int32_t line);
    int32_t TickedLine() const;
    void FillGrid();

    TGamePublisherView view_;
    bool unticking_ = false; // the other boxes are being unticked
    TWorld& world_;
};

extern TForm_GamePublisher* Form_GamePublisher;

// Fills and shows the screen modally for the task's game.
void ShowGamePublishers(int32_t project);
