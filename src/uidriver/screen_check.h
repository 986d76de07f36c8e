#pragma once
// Looks at a shown window as a player would and lists what is wrong with
// it: a control that takes clicks lies under another control or window, a
// caption does not fit its label, a control runs past its parent, or the
// window lies behind another.

#include <string>
#include <vector>

class TForm;

namespace uidriver {

struct TScreenProblem {
    std::string form;
    std::string control;
    // "covered", "cut", "outside" or "behind".
    std::string kind;
    std::string detail;
};

std::vector<TScreenProblem> CheckWindow(const TForm& form);

// form<TAB>control<TAB>kind<TAB>detail
std::string ProblemLine(const TScreenProblem& problem);

} // namespace uidriver
