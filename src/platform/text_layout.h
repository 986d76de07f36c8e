#pragma once
// How DrawText lays out a text: "&" prefixes turn into an underlined
// letter ("&&" into "&"), line breaks and word wrapping split it into lines,
// tabs move to stops eight average characters apart, and a line too wide
// for the box ends in "..." when asked.

#include <QFontMetrics>
#include <QString>
#include <vector>

class QPainter;

struct TTextLine {
    QString text;
    int underline = -1; // index into text of the prefixed letter, or -1
};

class TTextLayout {
public:
    TTextLayout(const QFontMetrics& metrics, unsigned flags);

    // The lines of text for a box of the given width.
    std::vector<TTextLine> Lines(const QString& text, int width) const;
    // Width of a line, tabs expanded when the flags ask for it.
    int Advance(const QString& line) const;
    // Draws a line whose text cell starts at (x, top), in the painter's pen.
    void DrawLine(QPainter& painter, int x, int top, const TTextLine& line) const;

private:
    struct Visible {
        QString text;
        int underline = -1;
    };
    Visible StripPrefixes(const QString& text) const;
    void AddParagraph(std::vector<TTextLine>& lines, const Visible& visible, int start, int end,
                      int width) const;
    void AddLine(std::vector<TTextLine>& lines, const Visible& visible, int start, int length,
                 int width) const;
    int NextBreak(const QString& text, int start, int end, int width) const;
    QString Ellipsised(const QString& line, int width) const;

    QFontMetrics metrics_;
    unsigned flags_;
};
