#pragma once
// TRichEdit: a memo of lines over wrapped text with character attributes.

#include <QTextEdit>
#include <string>

#include "platform/colors.h"
#include "platform/controls/control.h"
#include "platform/layout.h"

class TRichEdit : public TControl<QTextEdit> {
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

// The font a control shows its text in, as a font to write with.
TFontSpec FontSpecOf(const QWidget& control);

enum class TRichEditWriteMode { Append = 1, InsertAtStart = 2, Replace = 3 };

// Writes the text into the box in the font; the caret is left with no
// selection.
void RichEditWrite(TRichEdit& box, const std::string& text, const TFontSpec& font,
                   TRichEditWriteMode mode);

inline constexpr TControlKind ckRichEdit = ControlKindOf<TRichEdit>("TRichEdit");
