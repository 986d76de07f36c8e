#pragma once
// The character format of the rich edit's selection, default text or word
// at the selection, and the paragraph format of the selection. Each read
// asks the control; each write changes only the property written.

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <string>

#include "platform/colors.h"
#include "platform/font_style.h"

class TKxRichEdit;

enum class TKxAttributeKind { Default, Selection, Word };
enum TFontPitch { fpDefault, fpVariable, fpFixed };

class TKxTextAttributes {
public:
    TKxTextAttributes(TKxRichEdit& control, TKxAttributeKind kind) : control_(control), kind_(kind)
    {
    }

    // clWindowText for text in the automatic colour.
    TColor Color() const;
    // clWindowText and clDefault give the automatic colour.
    void SetColor(TColor color);
    std::string Name() const;
    // At most 32 characters are kept.
    void SetName(const std::string& name);
    TFontStyles Style() const;
    void SetStyle(TFontStyles style);
    int Size() const;
    void SetSize(int points);
    TFontPitch Pitch() const;
    void SetPitch(TFontPitch pitch);

    // Copies the whole format of another control's attributes.
    void Assign(const TKxTextAttributes& source);

private:
    QTextCharFormat Read() const;
    void Write(const QTextCharFormat& change);

    TKxRichEdit& control_;
    TKxAttributeKind kind_;
};

// Scoped: its values share their names with the controls' TAlignment.
enum class TKxAlignment { taLeftJustify, taRightJustify, taCenter, taJustify };

class TKxParaAttributes {
public:
    explicit TKxParaAttributes(TKxRichEdit& control) : control_(control) {}

    TKxAlignment Alignment() const;
    void SetAlignment(TKxAlignment alignment);
    // 0 none, 1 bullet, 2 numbers, 3 lower letters, 4 upper letters, 5 lower
    // roman, 6 upper roman.
    int Numbering() const;
    // Numbering pushes the left indent to at least 10 points; none sets it 0.
    void SetNumbering(int numbering);
    // In points: the first line's indent, the other lines' offset from it,
    // the right indent.
    int FirstIndent() const;
    void SetFirstIndent(int points);
    int LeftIndent() const;
    void SetLeftIndent(int points);
    int RightIndent() const;
    void SetRightIndent(int points);
    int TabCount() const;
    // Tab stop 0..31 in points; 0 for one not set.
    int Tab(int index) const;
    void SetTab(int index, int points);

private:
    QTextBlockFormat Read() const;
    void Write(const QTextBlockFormat& change);
    double PixelsPerPoint() const;

    TKxRichEdit& control_;
};
