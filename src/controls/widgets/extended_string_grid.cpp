/*
 * Hands the grid's table to shared routines that read or write it as separated text.
 */
#include "controls/widgets/extended_string_grid.h"

#include "controls/separated_text_file.h"

namespace {

constexpr int GridRowHeight = 16;

} // namespace

TExtendedStringGrid::TExtendedStringGrid(QWidget* parent, const std::string& name)
    : TStringGrid(parent, name)
{
    SetDefaultRowHeight(GridRowHeight);
}

void TExtendedStringGrid::LoadFromTextFile(const std::string& fileName)
{
    // Seperator is translated at each call, so changing it affects the next load or save.
    LoadGridTextFile(Table(), fileName, EffectiveSeparator(Seperator), Lasterror);
    Refresh();
}

void TExtendedStringGrid::SaveToTextFile(const std::string& fileName) const
{
    SaveGridTextFile(Table(), fileName, EffectiveSeparator(Seperator));
}
