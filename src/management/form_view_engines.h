#pragma once
// The engine comparison "View Engines": for one chosen platform, the best
// rival engine and the player's own engine in every available genre, and
// the games of that genre planned for the next two years.

#include <cstdint>

#include "platform/form.h"

struct TWorld;
class TComboBox;
class TdxButton;
class TswStringGrid;

class TForm_view_engines : public TForm {
    Q_OBJECT
public:
    explicit TForm_view_engines(TWorld& world);
    std::span<const TControlSpec> Layout() const override;

    // Fills the platform choice and the grid for EngineViewPlatform.
    void FillEngines();
    void RefreshEngineGrid();
    void Comboengine_platformChange();
    void swStringGrid1HeadClick(int col);
    void dxButton1Click(); // "Close"

    TComboBox* Comboengine_platform;
    TswStringGrid* swStringGrid1;
    TdxButton* dxButton1;

private:
    bool sortAscending_ = false;
    TWorld& world_;
};

extern TForm_view_engines* Form_view_engines;

// The chosen platform, kept between openings (0 = none).
extern int32_t EngineViewPlatform;

// Fills the window and shows it without modality.
void ShowViewEngines();
