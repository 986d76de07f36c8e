#pragma once
// Rich text as the rich edit streams it: paragraphs of runs with character
// formats, read from and written to the rich text format. Text is
// single-byte Windows-1252, like every text of the program.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

struct TKxCharFormat {
    std::string face;   // empty: the control's default face
    int halfPoints = 0; // 0: the control's default size
    bool autoColor = true;
    uint32_t color = 0; // 0x00BBGGRR, used when autoColor is false
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;

    bool operator==(const TKxCharFormat&) const = default;
};

struct TKxTextRun {
    std::string text;
    TKxCharFormat format;

    bool operator==(const TKxTextRun&) const = default;
};

enum class TKxParaAlignment { Left, Right, Center, Justify };

struct TKxRichParagraph {
    TKxParaAlignment alignment = TKxParaAlignment::Left;
    std::vector<TKxTextRun> runs;

    bool operator==(const TKxRichParagraph&) const = default;
};

struct TKxRichDocument {
    std::vector<TKxRichParagraph> paragraphs;

    bool operator==(const TKxRichDocument&) const = default;
};

// Raised for data that is not rich text: the load then falls back to plain
// text.
class EKxRichTextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the text, character formats (font, size, colour, bold, italic,
// underline, strike-out) and paragraph alignment of rich text; other
// control words and destinations are skipped.
TKxRichDocument ParseRichText(const std::string& rtf);

// Writes the document as rich text that ParseRichText reads back unchanged.
std::string WriteRichText(const TKxRichDocument& document);
