#pragma once
// TMemo: a multi-line edit whose text is read and changed as Lines.
// OnChange runs whenever the text changes, by typing or by code.

#include <QPlainTextEdit>
#include <functional>
#include <string>

#include "platform/controls/control.h"
#include "platform/controls/strings.h"
#include "platform/layout.h"

class TMemo;

// The memo's lines. A last empty line (text ending in a line break) is not
// counted, as in the framework.
class TMemoLines : public TStrings {
public:
    explicit TMemoLines(TMemo& memo) : memo_(memo) {}
    int Count() const override;
    std::string Strings(int index) const override;
    void SetStrings(int index, const std::string& text) override;
    void Insert(int index, const std::string& text) override;
    void Delete(int index) override;
    void Clear() override;
    void Assign(const std::vector<std::string>& lines) override;

private:
    void Store(const std::vector<std::string>& lines);
    TMemo& memo_;
};

class TMemo : public TControl<QPlainTextEdit> {
    Q_OBJECT
public:
    explicit TMemo(QWidget* parent, const std::string& name = {});

    TStrings& Lines() { return lines_; }
    const TStrings& Lines() const { return lines_; }
    // The whole text; line breaks are LF.
    std::string Text() const;
    void SetText(const std::string& text);
    bool ReadOnly() const { return isReadOnly(); }
    void SetReadOnly(bool on) { setReadOnly(on); }
    void SetWordWrap(bool on) { setLineWrapMode(on ? WidgetWidth : NoWrap); }

    void SetBounds(int left, int top, int width, int height)
    {
        setGeometry(left, top, width, height);
    }

    std::function<void()> OnChange;

private:
    TMemoLines lines_;
};

// The row's caption is the memo's text.
QObject* MakeMemo(QWidget* parent, const TControlSpec& spec);
inline constexpr TControlKind ckMemo{"TMemo", &MakeMemo};
