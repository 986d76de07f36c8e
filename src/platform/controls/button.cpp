#include "platform/controls/button.h"

#include "platform/text_codec.h"

TButton::TButton(QWidget* parent, const std::string& name) : TControl<QPushButton>(parent)
{
    setObjectName(ToQt(name));
    clickOnRelease_ = false;
    connect(this, &QPushButton::clicked, this, [this] { Click(); });
}

std::string TButton::Caption() const
{
    return FromQt(text());
}

void TButton::SetCaption(const std::string& caption)
{
    setText(ToQt(caption));
}
