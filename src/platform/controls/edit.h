#pragma once
// TEdit: a single-line edit. MaxLength limits what the user types (0: no
// limit) but not a Text set by code, as in the framework; a character the
// records' single-byte code page cannot hold and a control character (a line
// break, a tab) are refused too, and a refused keystroke or paste shows the
// reason under the field. PasswordChar shows every character as that one
// (0: the text itself). OnChange runs whenever the text changes, by typing or
// by code.

#include <QLineEdit>
#include <functional>
#include <memory>
#include <string>

#include "platform/controls/control.h"
#include "platform/layout.h"

class QStyle;

class TEdit : public TControl<QLineEdit> {
    Q_OBJECT
public:
    explicit TEdit(QWidget* parent, const std::string& name = {});
    ~TEdit() override;

    std::string Text() const;
    void SetText(const std::string& text);

    int MaxLength() const { return maxLength_; }
    void SetMaxLength(int length);
    char PasswordChar() const { return passwordChar_; }
    void SetPasswordChar(char shown);
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool on) { setReadOnly(on); }
    // The blank space left and right of the text, in pixels.
    void SetMargins(int left, int right) { setTextMargins(left, 0, right, 0); }
    void SelectAll() { selectAll(); }
    // Tells the player, under the field and for a few seconds, why the input
    // was refused; a click on what lies below goes through the note.
    void ShowRefusal(const std::string& reason);

    void SetBounds(int left, int top, int width, int height)
    {
        setGeometry(left, top, width, height);
    }

    std::function<void()> OnChange;

private:
    int maxLength_ = 0;
    bool settingByCode_ = false;
    char passwordChar_ = '\0';
    std::unique_ptr<QStyle> passwordStyle_;
};

// The row's caption is the edit's Text.
QObject* MakeEdit(QWidget* parent, const TControlSpec& spec);
inline constexpr TControlKind ckEdit{"TEdit", &MakeEdit};
