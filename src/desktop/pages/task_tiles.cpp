#include "desktop/pages/task_tiles.h"

#include "desktop/form_main.h"

std::span<const TControlSpec> TTaskTiles::Layout()
{
    return {};
}

TTaskTiles::TTaskTiles(TForm_main& desktop) : desktop_(desktop) {}

void TTaskTiles::Refresh(const TWorld& /*world*/) {}
