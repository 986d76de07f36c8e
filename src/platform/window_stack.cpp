#include "platform/window_stack.h"

#include <QPoint>
#include <algorithm>
#include <iterator>
#include <vector>

#include "platform/form.h"

namespace WindowStack {

namespace {

// Back to front.
std::vector<TForm*>& Order()
{
    static std::vector<TForm*> order;
    return order;
}

bool StaysOnTop(const TForm& form)
{
    return form.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

} // namespace

void Remove(TForm& form)
{
    std::erase(Order(), &form);
}

void Raise(TForm& form)
{
    Remove(form);
    auto& order = Order();
    // A normal form goes in front of the normal ones, under the first form
    // that stays on top; a modal form, which must be answered first, goes
    // in front of them all.
    auto place = order.end();
    if (!StaysOnTop(form) && !form.Modal())
        place = std::find_if(order.begin(), order.end(),
                             [](const TForm* other) { return StaysOnTop(*other); });
    order.insert(place, &form);
}

void Lower(TForm& form)
{
    Remove(form);
    auto& order = Order();
    // A form that stays on top goes behind the others of its layer only.
    auto place = order.begin();
    if (StaysOnTop(form))
        place = std::find_if(order.begin(), order.end(),
                             [](const TForm* other) { return StaysOnTop(*other); });
    order.insert(place, &form);
}

std::vector<TForm*> ShownBackToFront()
{
    std::vector<TForm*> shown;
    std::ranges::copy_if(Order(), std::back_inserter(shown),
                         [](const TForm* form) { return form->isVisible(); });
    return shown;
}

TForm* FormAt(const QPoint& global, const std::function<bool(const TForm&)>& lookThrough)
{
    const auto& order = Order();
    for (auto it = order.rbegin(); it != order.rend(); ++it)
        if ((*it)->isVisible() && (*it)->frameGeometry().contains(global) &&
            !(lookThrough && lookThrough(**it)))
            return *it;
    return nullptr;
}

} // namespace WindowStack
