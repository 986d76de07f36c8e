/*
 * Builds a form whose five memos are filled once, in the constructor, from the stored ranking
 * lists, so the lists can be read from the controls afterwards.
 */
#include "desktop/bonus_form.h"

#include <tuple>

#include "engine/database/bonus_titles.h"

TBonusForm* BonusForm = nullptr;

namespace {

// The memo rows carry no member hook because the constructor binds them by name; the label rows
// name their members here.
constexpr TControlSpec kLayout[] = {
    // kind    name                 parent left top w    h    caption          style
    {ckMemo, "Top25Memo", "", 8, 28, 150, 380, "", {}},
    {ckMemo, "Top10All_memo", "", 166, 28, 150, 380, "", {}},
    {ckMemo, "GenreBest_memo", "", 324, 28, 150, 380, "", {}},
    {ckMemo, "Yearbest_memo", "", 482, 28, 150, 380, "", {}},
    {ckMemo, "Platformbest_memo", "", 640, 28, 150, 380, "", {}},
    {ckLabel, "Label1", "", 324, 8, 150, 16, "genre best", kPlainStyle,
     Member<&TBonusForm::Label1>},
    {ckLabel, "Label2", "", 482, 8, 150, 16, "Year best", kPlainStyle, Member<&TBonusForm::Label2>},
    {ckLabel, "Label3", "", 640, 8, 150, 16, "Platform best", kPlainStyle,
     Member<&TBonusForm::Label3>},
};

} // namespace

TBonusForm::TBonusForm() : TForm("BonusForm", "")
{
    resize(800, 420);
    // The controls must exist before the loop below can look them up by name.
    BuildControls(*this, kLayout);
    const TBonusLists& lists = StoredBonusLists();
    for (auto [member, name, lines] :
         {std::tuple{&Top25Memo, "Top25Memo", &lists.Top25Memo},
          {&Top10All_memo, "Top10All_memo", &lists.Top10All_memo},
          {&GenreBest_memo, "GenreBest_memo", &lists.GenreBest_memo},
          {&Yearbest_memo, "Yearbest_memo", &lists.Yearbest_memo},
          {&Platformbest_memo, "Platformbest_memo", &lists.Platformbest_memo}}) {
        // Bind has to fill the member pointer first, as the next three calls go through it.
        Bind(*member, *this, name);
        (*member)->SetReadOnly(true);
        (*member)->SetWordWrap(false);
        (*member)->Lines().Assign(*lines);
    }
}

std::span<const TControlSpec> TBonusForm::Layout() const
{
    return kLayout;
}
