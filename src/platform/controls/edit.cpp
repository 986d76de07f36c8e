#include "platform/controls/edit.h"

#include <QApplication>
#include <QProxyStyle>
#include <QToolTip>
#include <QValidator>
#include <QWindow>
#include <algorithm>

#include "platform/text_codec.h"

namespace {

qsizetype CountControlCharacters(const QString& text)
{
    return std::count_if(text.begin(), text.end(),
                         [](QChar c) { return c.category() == QChar::Other_Control; });
}

// Refuses typing that makes the text longer than the limit (a text that is
// already longer, set by code, may still shrink), typing of characters the
// records' single-byte code page cannot hold, and typing or pasting of
// control characters: a line break or a tab is no part of a one-line text,
// and a line break would split the line of the file that keeps it (a
// name's line in the names or preview file). A control character that code
// set stays, and the rest of the text stays editable. The edit tells the
// player why.
class TEditInputValidator : public QValidator {
public:
    TEditInputValidator(TEdit& edit, const int& maxLength, const bool& settingByCode)
        : QValidator(&edit), edit_(edit), maxLength_(maxLength), settingByCode_(settingByCode)
    {
        // The edit already holds the new text while it is validated, so the
        // length and the control characters before the change are tracked
        // here.
        connect(&edit, &QLineEdit::textChanged, this, [this](const QString& text) {
            acceptedLength_ = text.size();
            acceptedControls_ = CountControlCharacters(text);
        });
    }
    State validate(QString& input, int&) const override
    {
        if (settingByCode_)
            return Acceptable;
        const auto length = input.size();
        if (maxLength_ > 0 && length > maxLength_ && length > acceptedLength_) {
            edit_.ShowRefusal("At most " + std::to_string(maxLength_) + " characters fit here.");
            return Invalid;
        }
        if (ToQt(FromQt(input)) != input || CountControlCharacters(input) > acceptedControls_) {
            edit_.ShowRefusal("This character cannot be used here.");
            return Invalid;
        }
        return Acceptable;
    }

private:
    TEdit& edit_;
    const int& maxLength_;
    const bool& settingByCode_;
    qsizetype acceptedLength_ = 0;
    qsizetype acceptedControls_ = 0;
};

// Shows a password with the edit's own character instead of the style's.
class TPasswordStyle : public QProxyStyle {
public:
    explicit TPasswordStyle(QChar shown) : shown_(shown) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override
    {
        if (hint == SH_LineEdit_PasswordCharacter)
            return shown_.unicode();
        return QProxyStyle::styleHint(hint, option, widget, returned);
    }

private:
    QChar shown_;
};

// Long enough to read the reason, short enough not to stand in the way.
constexpr int RefusalShownMs = 3000;

// The refusal lies over what is below the field, the next thing a player
// may click: the press goes through to it (and closes the tip, as every
// press does) instead of landing on the tip and only closing it.
void LetPressesThroughTheToolTip()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->windowType() == Qt::ToolTip && window->isVisible())
            if (QWindow* handle = window->windowHandle())
                handle->setFlag(Qt::WindowTransparentForInput);
}

} // namespace

TEdit::TEdit(QWidget* parent, const std::string& name) : TControl<QLineEdit>(parent)
{
    setObjectName(ToQt(name));
    setValidator(new TEditInputValidator(*this, maxLength_, settingByCode_));
    connect(this, &QLineEdit::textChanged, this, [this] {
        if (OnChange)
            OnChange();
    });
}

TEdit::~TEdit()
{
    if (passwordStyle_)
        setStyle(nullptr);
}

std::string TEdit::Text() const
{
    return FromQt(text());
}

void TEdit::SetText(const std::string& text)
{
    settingByCode_ = true;
    setText(ToQt(text));
    settingByCode_ = false;
}

void TEdit::ShowRefusal(const std::string& reason)
{
    // Shown for the field's own rectangle: moving off the field hides it.
    QToolTip::showText(mapToGlobal(QPoint(0, height())), ToQt(reason), this, rect(),
                       RefusalShownMs);
    LetPressesThroughTheToolTip();
}

void TEdit::SetMaxLength(int length)
{
    maxLength_ = std::max(0, length);
}

void TEdit::SetPasswordChar(char shown)
{
    passwordChar_ = shown;
    if (shown == '\0') {
        setEchoMode(QLineEdit::Normal);
        return;
    }
    auto style = std::make_unique<TPasswordStyle>(ToQt(std::string(1, shown))[0]);
    setStyle(style.get());
    passwordStyle_ = std::move(style);
    setEchoMode(QLineEdit::Password);
}

QObject* MakeEdit(QWidget* parent, const TControlSpec& spec)
{
    auto* edit = new TEdit(parent);
    edit->SetText(spec.caption ? spec.caption : "");
    return edit;
}
