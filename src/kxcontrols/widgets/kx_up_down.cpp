/*
 * Turns a click that moves the platform up-down off 0 into one btNext or btPrev report, then puts
 * the position back to 0 for the next click.
 */
#include "kxcontrols/widgets/kx_up_down.h"

#include <QApplication>
#include <QStyle>

int DefaultButtonWidth()
{
    const int scrollBarWidth = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    return scrollBarWidth < 16 ? scrollBarWidth : 15;
}

TKxUpDown::TKxUpDown(QWidget* parent, const std::string& name) : TUpDown(parent, name)
{
    SetMin(-1);
    SetMax(1);
    SetPosition(0);
    TUpDown::OnClick = [this](TUDBtnType) { ScrollMessage(); };
}

TKxUpDown::~TKxUpDown()
{
    OnClick = nullptr;
}

void TKxUpDown::ScrollMessage()
{
    if (changing_)
        return;
    changing_ = true;
    // A local destructor does the reset, so it also runs when the handler throws. changing_ is
    // cleared last, so a ScrollMessage raised by SetPosition(0) is still ignored.
    struct Done {
        TKxUpDown& upDown;
        ~Done()
        {
            upDown.SetPosition(0);
            upDown.changing_ = false;
        }
    } done{*this};
    if (Position() > 0 && OnClick)
        OnClick(btNext);
    else if (Position() < 0 && OnClick)
        OnClick(btPrev);
}

void TKxUpDown::resizeEvent(QResizeEvent* event)
{
    TUpDown::resizeEvent(event);
    if (width() != DefaultButtonWidth())
        resize(DefaultButtonWidth(), height());
}
