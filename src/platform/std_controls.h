#pragma once
// The framework's standard controls that the screens use, as thin classes
// over Qt widgets with the framework's property names. Texts cross as
// Windows-1252.

#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <functional>
#include <string>

#include "platform/colors.h"
#include "platform/font_map.h"
#include "platform/layout.h"

class TLabel : public QLabel {
    Q_OBJECT
public:
    explicit TLabel(QWidget* parent, const std::string& name = {});
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    void SetWordWrap(bool on) { setWordWrap(on); }
    void SetFontColor(TColor color);
    void SetColor(TColor color);
    void SetBounds(int left, int top, int width, int height)
    {
        setGeometry(left, top, width, height);
    }

    std::function<void()> OnClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

class TButton : public QPushButton {
    Q_OBJECT
public:
    explicit TButton(QWidget* parent, const std::string& name = {});
    std::string Caption() const;
    void SetCaption(const std::string& caption);
    void SetBounds(int left, int top, int width, int height)
    {
        setGeometry(left, top, width, height);
    }

    std::function<void()> OnClick;
};

// A rich-text memo: lines of text with character attributes.
class TRichEdit : public QTextEdit {
    Q_OBJECT
public:
    explicit TRichEdit(QWidget* parent, const std::string& name = {});
    std::string Text() const;
    void SetText(const std::string& text);
    void SetColors(TColor background, TColor text);
    void SetBounds(int left, int top, int width, int height)
    {
        setGeometry(left, top, width, height);
    }
};

// The font a text is written in: its attributes become the written text's
// character attributes.
struct TFontSpec {
    std::string name = "MS Sans Serif";
    int size = 8;
    TColor color = clBlack;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    bool fixedPitch = false;
};

enum class TRichEditWriteMode { Append = 1, InsertAtStart = 2, Replace = 3 };

// Writes the text into the box in the font; the caret is left with no
// selection.
void RichEditWrite(TRichEdit& box, const std::string& text, const TFontSpec& font,
                   TRichEditWriteMode mode);

// A picture control: shows an image file, optionally stretched.
class TImage : public QLabel {
    Q_OBJECT
public:
    explicit TImage(QWidget* parent, const std::string& name = {});
    // A missing or unreadable file leaves the control empty.
    bool LoadFromFile(const std::string& fileName);
    void SetStretch(bool on) { setScaledContents(on); }
    void SetBounds(int left, int top, int width, int height)
    {
        setGeometry(left, top, width, height);
    }

    std::function<void()> OnClick;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The layout kinds of these controls.
inline constexpr TControlKind ckLabel = ControlKindOf<TLabel>("TLabel");
inline constexpr TControlKind ckButton = ControlKindOf<TButton>("TButton");
inline constexpr TControlKind ckRichEdit = ControlKindOf<TRichEdit>("TRichEdit");
inline constexpr TControlKind ckImage = ControlKindOf<TImage>("TImage");
