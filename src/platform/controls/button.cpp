#include "platform/controls/button.h"

#include "platform/text_codec.h"

TButton::TButton(QWidget* parent, const std::string& name) : TControl<QPushButton>(parent)
{
    setObjectName(ToQt(name));
    clickOnRelease_ = false;
    // Return clicks the button while it has the focus, as Space does, on
    // every form and not only inside a dialog class of the toolkit.
    setAutoDefault(true);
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
