#pragma once
// The front-to-back order of the program's shown forms. The forms keep it
// themselves: some window systems keep no stacking order (the offscreen
// one) and others report it only later, while the screen driver must know
// at once which form a point on the screen shows.

#include <functional>
#include <vector>

class QPoint;
class TForm;

namespace WindowStack {

// Puts the form in front of the others of its layer; forms that stay on
// top form a layer above the rest, and a modal form goes in front of all.
void Raise(TForm& form);
// Puts the form behind the other shown forms of its layer.
void Lower(TForm& form);
// Forgets a destroyed form; a hidden one stays, unseen until shown again.
void Remove(TForm& form);
// The shown forms, back to front.
std::vector<TForm*> ShownBackToFront();
// The shown form in front at the point (screen coordinates), or nullptr;
// forms the filter passes over are looked through.
TForm* FormAt(const QPoint& global, const std::function<bool(const TForm&)>& lookThrough = {});

} // namespace WindowStack
