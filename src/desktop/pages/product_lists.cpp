#include "desktop/pages/product_lists.h"

#include "desktop/form_main.h"

std::span<const TControlSpec> TProductLists::Layout()
{
    return {};
}

TProductLists::TProductLists(TForm_main& desktop) : desktop_(desktop) {}

void TProductLists::Refresh(const TWorld& /*world*/) {}
