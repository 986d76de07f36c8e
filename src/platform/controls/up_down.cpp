/*
 * Keeps one number in step between two arrow buttons and an optional linked edit. A click goes to
 * StepBy, which takes over a number typed into the edit, moves by the increment, writes the result
 * back and calls OnClick last. Setting the position or a limit also clamps and rewrites the edit,
 * but does not call OnClick.
 */
#include "platform/controls/up_down.h"

#include <QToolButton>
#include <algorithm>

#include "model/money_format.h"
#include "platform/controls/edit.h"
#include "platform/text_codec.h"

namespace {

// The number in an edit's text, thousands separators allowed; false for
// anything else.
bool ParseNumber(std::string text, int& value)
{
    // Commas are dropped wherever they stand, so "1,250" and "12,50" both read as 1250.
    text.erase(std::remove(text.begin(), text.end(), ','), text.end());
    if (text.empty())
        return false;
    size_t used = 0;
    try {
        // Throws when the text does not start with a number or the number does not fit an int.
        value = std::stoi(text, &used);
    } catch (const std::exception&) {
        return false;
    }
    // stoi stops at the first character it cannot use: "12x" uses 2 of 3 characters and is
    // refused.
    return used == text.size();
}

} // namespace

TUpDown::TUpDown(QWidget* parent, const std::string& name)
    : QWidget(parent), up_(new QToolButton(this)), down_(new QToolButton(this))
{
    setObjectName(ToQt(name));
    for (QToolButton* button : {up_, down_}) {
        button->setAutoRepeat(true);
        button->setFocusPolicy(Qt::NoFocus);
    }
    up_->setArrowType(Qt::UpArrow);
    down_->setArrowType(Qt::DownArrow);
    connect(up_, &QToolButton::clicked, this, [this] { StepBy(btNext); });
    connect(down_, &QToolButton::clicked, this, [this] { StepBy(btPrev); });
}

void TUpDown::SetMin(int value)
{
    min_ = value;
    SetPosition(position_);
}

void TUpDown::SetMax(int value)
{
    max_ = value;
    SetPosition(position_);
}

void TUpDown::SetPosition(int position)
{
    // std::clamp needs its bounds in order, and limits set one at a time can be crossed for a
    // while: with Min 200 and Max still 100, position 0 becomes 100.
    position_ = std::clamp(position, std::min(min_, max_), std::max(min_, max_));
    ShowInAssociate();
}

void TUpDown::SetThousands(bool on)
{
    thousands_ = on;
    ShowInAssociate();
}

void TUpDown::SetAssociate(TEdit* edit)
{
    // Only the text is linked: the edit and the arrows keep the places the
    // form gave them.
    associate_ = edit;
    ShowInAssociate();
}

void TUpDown::StepBy(TUDBtnType button)
{
    ReadAssociate();
    const int step = button == btNext ? increment_ : -increment_;
    // Widened so that a step near the end of int's range cannot overflow before it is compared
    // with the limits.
    const long long next = static_cast<long long>(position_) + step;
    // In 0..100, a step of 5 from 98 gives 103: wrapping lands on 0, not 3, and without wrapping
    // it stops at 100.
    if (wrap_ && next > max_)
        position_ = min_;
    else if (wrap_ && next < min_)
        position_ = max_;
    else
        position_ = static_cast<int>(std::clamp<long long>(next, min_, max_));
    ShowInAssociate();
    // Runs even when the step left the position at its limit.
    if (OnClick)
        OnClick(button);
}

void TUpDown::resizeEvent(QResizeEvent*)
{
    // The lower button takes the odd pixel: a height of 21 splits into 10 and 11.
    const int half = height() / 2;
    up_->setGeometry(0, 0, width(), half);
    down_->setGeometry(0, half, width(), height() - half);
}

void TUpDown::ShowInAssociate()
{
    if (associate_)
        associate_->SetText(thousands_ ? FormatThousands(position_) : std::to_string(position_));
}

void TUpDown::ReadAssociate()
{
    int typed = 0;
    // Text that is not a number leaves the position alone, so the step starts from the last one.
    if (associate_ && ParseNumber(associate_->Text(), typed))
        position_ = std::clamp(typed, min_, max_);
}
