#include "platform/controls/radio_group.h"

#include <QEvent>
#include <QPalette>
#include <QRadioButton>
#include <algorithm>

#include "model/text_helpers.h"
#include "platform/text_codec.h"

TRadioGroup::TRadioGroup(QWidget* parent, const std::string& name)
    : TControl<QGroupBox>(parent), items_([this] { ItemsChanged(); })
{
    setObjectName(ToQt(name));
    clickOnRelease_ = false;
}

std::string TRadioGroup::Caption() const
{
    return FromQt(title());
}

void TRadioGroup::SetCaption(const std::string& caption)
{
    setTitle(ToQt(caption));
}

void TRadioGroup::SetItemIndex(int index)
{
    index = std::clamp(index, -1, items_.Count() - 1);
    if (index == itemIndex_)
        return;
    if (itemIndex_ >= 0) {
        QRadioButton& old = *buttons_[static_cast<size_t>(itemIndex_)];
        old.setAutoExclusive(false);
        old.setChecked(false);
        old.setAutoExclusive(true);
    }
    itemIndex_ = index;
    if (index >= 0)
        buttons_[static_cast<size_t>(index)]->setChecked(true);
    Click();
}

void TRadioGroup::SetColumns(int columns)
{
    columns_ = std::clamp(columns, 1, 16);
    ArrangeButtons();
}

QRadioButton* TRadioGroup::Button(int index) const
{
    return index >= 0 && index < static_cast<int>(buttons_.size())
               ? buttons_[static_cast<size_t>(index)]
               : nullptr;
}

void TRadioGroup::resizeEvent(QResizeEvent* event)
{
    TControl<QGroupBox>::resizeEvent(event);
    ArrangeButtons();
}

void TRadioGroup::ItemsChanged()
{
    for (QRadioButton* button : buttons_)
        delete button;
    buttons_.clear();
    itemIndex_ = std::min(itemIndex_, items_.Count() - 1);
    for (int i = 0; i < items_.Count(); ++i) {
        auto* button = new QRadioButton(ToQt(items_[i]), this);
        ColourMark(*button);
        button->setChecked(i == itemIndex_);
        connect(button, &QRadioButton::toggled, this, [this, i](bool on) { ButtonToggled(i, on); });
        button->show();
        buttons_.push_back(button);
    }
    ArrangeButtons();
}

void TRadioGroup::changeEvent(QEvent* event)
{
    TControl<QGroupBox>::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        for (QRadioButton* button : buttons_)
            ColourMark(*button);
}

// The round mark stays white with a black dot on any group colour, as the
// system draws it. Its rim is sunken: dark on the upper left, light on the
// lower right. On a dark group the system's dark greys vanish into the fill
// and only the lower half of the ring shows, so there the upper left takes
// mid greys that stand out from the fill as the light half does.
void TRadioGroup::ColourMark(QRadioButton& button) const
{
    QPalette mark = palette();
    mark.setColor(QPalette::Base, Qt::white);
    mark.setColor(QPalette::Text, Qt::black);
    mark.setColor(QPalette::WindowText, palette().color(QPalette::WindowText));
    const bool darkGroup = palette().color(QPalette::Window).lightness() < 128;
    mark.setColor(QPalette::Dark, darkGroup ? QColor(0xC0, 0xC0, 0xC0) : QColor(0x80, 0x80, 0x80));
    mark.setColor(QPalette::Shadow,
                  darkGroup ? QColor(0xA0, 0xA0, 0xA0) : QColor(0x40, 0x40, 0x40));
    button.setPalette(mark);
}

void TRadioGroup::ButtonToggled(int index, bool on)
{
    if (on && index != itemIndex_) {
        itemIndex_ = index;
        Click();
    }
}

void TRadioGroup::ArrangeButtons()
{
    if (buttons_.empty())
        return;
    // Lines fill the columns top to bottom, the spare height shared out
    // above the first row, as the framework lays its groups out.
    const int count = static_cast<int>(buttons_.size());
    const int perColumn = (count + columns_ - 1) / columns_;
    const int buttonWidth = (width() - 10) / columns_;
    const int textHeight = fontMetrics().height();
    const int space = height() - textHeight - 5;
    const int buttonHeight = std::max(1, space / perColumn);
    const int topMargin = textHeight + 1 + (space % perColumn) / 2;
    for (int i = 0; i < count; ++i)
        buttons_[static_cast<size_t>(i)]->setGeometry((i / perColumn) * buttonWidth + 8,
                                                      (i % perColumn) * buttonHeight + topMargin,
                                                      buttonWidth, buttonHeight);
}

QObject* MakeRadioGroup(QWidget* parent, const TControlSpec& spec)
{
    auto* group = new TRadioGroup(parent);
    std::vector<std::string> lines = SplitLines(spec.caption ? spec.caption : "");
    if (!lines.empty()) {
        group->SetCaption(lines.front());
        lines.erase(lines.begin());
    }
    group->Items().Assign(lines);
    return group;
}
