/*
 * Joins tab sheets to a tab widget and keeps page switches made by code apart from the user's. A
 * sheet whose parent is a page control registers itself from its constructor. A flag is up while
 * code adds or switches pages, and the currentChanged handler skips OnChange while it is.
 */
#include "platform/controls/page_control.h"

#include "platform/text_codec.h"

TTabSheet::TTabSheet(QWidget* parent, const std::string& name)
    : TControl<QWidget>(parent), pageControl_(qobject_cast<TPageControl*>(parent))
{
    setObjectName(ToQt(name));
    setAutoFillBackground(true);
    if (pageControl_)
        pageControl_->AddSheet(*this);
}

void TTabSheet::SetCaption(const std::string& caption)
{
    caption_ = caption;
    if (pageControl_)
        pageControl_->setTabText(PageIndex(), ToQt(caption));
}

int TTabSheet::PageIndex() const
{
    // Also -1 when the tab widget does not hold this sheet.
    return pageControl_ ? pageControl_->indexOf(const_cast<TTabSheet*>(this)) : -1;
}

void TTabSheet::setVisible(bool visible)
{
    if (visible && pageControl_ && pageControl_->ActivePage() != this)
        return;
    TControl<QWidget>::setVisible(visible);
}

TPageControl::TPageControl(QWidget* parent, const std::string& name) : TControl<QTabWidget>(parent)
{
    setObjectName(ToQt(name));
    clickOnRelease_ = false;
    connect(this, &QTabWidget::currentChanged, this, [this] {
        if (!switchingByCode_ && OnChange)
            OnChange();
    });
}

TTabSheet* TPageControl::Pages(int index) const
{
    // Null for an index outside the pages, as widget() returns null there.
    return qobject_cast<TTabSheet*>(widget(index));
}

TTabSheet* TPageControl::ActivePage() const
{
    return qobject_cast<TTabSheet*>(currentWidget());
}

void TPageControl::SetActivePage(TTabSheet* sheet)
{
    if (sheet && sheet->PageControl() == this)
        SetActivePageIndex(sheet->PageIndex());
}

void TPageControl::SetActivePageIndex(int index)
{
    if (index < 0 || index >= count())
        return;
    switchingByCode_ = true;
    setCurrentIndex(index);
    switchingByCode_ = false;
}

void TPageControl::AddSheet(TTabSheet& sheet)
{
    // The first tab added becomes current and emits currentChanged, which must not reach OnChange.
    switchingByCode_ = true;
    // The tab starts without text; SetCaption fills it in.
    addTab(&sheet, QString());
    switchingByCode_ = false;
}
