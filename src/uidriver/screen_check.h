#pragma once
// Looks at a shown window as a player would and lists what is wrong with
// it: a control that takes clicks lies under another control or window, a
// caption does not fit its label, a control runs past its parent, or the
// window lies behind another. Overlaps the screens are built with (a
// picture under the see-through link that is its face, a page laid over
// another) are not problems.

#include <string>
#include <vector>

class QLabel;
class QWidget;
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

// What does not fit, or an empty text: a plain label's caption wider or,
// by its lines, taller than the label (word-wrapped and rich text are left
// alone); a control running past its parent (scrolled content is meant to).
std::string CutCaption(const QLabel& label);
std::string PastItsParent(const QWidget& control);

// form<TAB>control<TAB>kind<TAB>detail
std::string ProblemLine(const TScreenProblem& problem);

} // namespace uidriver
