/*
 * Converts between rich text and a document of paragraphs and runs. The parser walks the bytes
 * once, keeping a stack of group states whose top says where characters go and how they look.
 * Control words change that top state, and characters end up in AddChar, which routes them to the
 * text, the font table or the colour table. The writer goes the other way: it builds the body
 * first, collecting fonts and colours, then puts the tables in front, as the parser needs them
 * before their first use.
 */
#include "kxcontrols/kx_rich_text.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <map>

namespace {

// Destinations whose contents are not text of the document.
bool IsSkippedDestination(const std::string& word)
{
    static const char* const kSkipped[] = {
        "info",      "stylesheet",   "pict",      "header",
        "footer",    "headerl",      "headerr",   "footerl",
        "footerr",   "object",       "themedata", "colorschememapping",
        "datastore", "latentstyles", "listtable", "listoverridetable",
        "rsidtbl",   "generator",    "xmlnstbl",  "filetbl",
        "revtbl"};
    return std::find_if(std::begin(kSkipped), std::end(kSkipped),
                        [&](const char* name) { return word == name; }) != std::end(kSkipped);
}

// Where the characters of the current group go: into the document, into one of the two tables, or
// nowhere.
enum class TDestination { Text, FontTable, ColorTable, Skip };

// What a group inherits from its parent and gives up at its closing brace. fontIndex is the font
// table entry being named, -1 before any "\f".
struct TGroupState {
    TDestination destination = TDestination::Text;
    TKxCharFormat format;
    int fontIndex = -1;
};

// Single-use parser: Parse consumes the input from pos_ and fills the members as it goes.
class TRichTextParser {
public:
    explicit TRichTextParser(const std::string& rtf) : rtf_(rtf) {}

    TKxRichDocument Parse()
    {
        // Besides rejecting other data, this ensures that the first character opens a group, so
        // State() has an entry whenever the loop handles a later character.
        if (rtf_.rfind("{\\rtf", 0) != 0)
            throw EKxRichTextError("not rich text");
        // Paragraph() takes the last element, so one paragraph must exist before any text or
        // alignment word arrives.
        document_.paragraphs.emplace_back();
        while (pos_ < rtf_.size()) {
            const char c = rtf_[pos_++];
            if (c == '{')
                OpenGroup();
            else if (c == '}')
                CloseGroup();
            else if (c == '\\')
                ControlWord();
            else if (c != '\r' && c != '\n')
                AddChar(c);
            // The closing brace of the outermost group ends the document; bytes after it are
            // ignored.
            if (groups_.empty())
                break;
        }
        if (!groups_.empty())
            throw EKxRichTextError("unbalanced rich text groups");
        return document_;
    }

private:
    TGroupState& State() { return groups_.back(); }

    void OpenGroup()
    {
        // The new group starts as a copy of its parent, so formatting carries inward and changes
        // made inside vanish when CloseGroup pops it. Groups nested in a skipped one are skipped
        // too.
        groups_.push_back(groups_.empty() ? TGroupState{} : State());
        // "{\*\name" marks a destination a reader may skip.
        if (rtf_.compare(pos_, 2, "\\*") == 0) {
            State().destination = TDestination::Skip;
            pos_ += 2;
        }
    }

    void CloseGroup()
    {
        if (groups_.empty())
            throw EKxRichTextError("unbalanced rich text groups");
        groups_.pop_back();
    }

    // Entered with pos_ just past the backslash. A word is letters, an optional signed number and
    // an optional space: "\fs24 Hi" gives word "fs" and parameter 24, and leaves "Hi" as text.
    void ControlWord()
    {
        if (pos_ >= rtf_.size())
            throw EKxRichTextError("rich text ends inside a control word");
        const char c = rtf_[pos_];
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++pos_;
            ControlSymbol(c);
            return;
        }
        std::string word;
        while (pos_ < rtf_.size() && std::isalpha(static_cast<unsigned char>(rtf_[pos_])))
            word += rtf_[pos_++];
        // Tells "\b", which switches bold on, from "\b0", which switches it off; param is 0 in
        // both.
        bool hasParam = false;
        int param = 0;
        bool negative = false;
        if (pos_ < rtf_.size() && rtf_[pos_] == '-') {
            negative = true;
            ++pos_;
        }
        while (pos_ < rtf_.size() && std::isdigit(static_cast<unsigned char>(rtf_[pos_]))) {
            hasParam = true;
            param = param * 10 + (rtf_[pos_++] - '0');
        }
        if (negative)
            param = -param;
        // One space only ends the word and is not text; a second one would be.
        if (pos_ < rtf_.size() && rtf_[pos_] == ' ')
            ++pos_;
        Apply(word, hasParam, param);
    }

    // Handles a backslash followed by a non-letter. "\'e9" adds the byte 0xE9, "\~" the no-break
    // space of Windows-1252, and an escaped line break starts a paragraph. Other symbols are
    // dropped.
    void ControlSymbol(char c)
    {
        if (c == '\'') {
            if (pos_ + 2 > rtf_.size())
                throw EKxRichTextError("rich text ends inside a hex character");
            const std::string hex = rtf_.substr(pos_, 2);
            pos_ += 2;
            AddChar(static_cast<char>(std::stoi(hex, nullptr, 16)));
        } else if (c == '\\' || c == '{' || c == '}') {
            AddChar(c);
        } else if (c == '~') {
            AddChar('\xA0');
        } else if (c == '\r' || c == '\n') {
            NewParagraph();
        }
    }

    void Apply(const std::string& word, bool hasParam, int param)
    {
        TGroupState& state = State();
        TKxCharFormat& format = state.format;
        const bool on = !hasParam || param != 0;
        if (word == "fonttbl")
            state.destination = TDestination::FontTable;
        else if (word == "colortbl")
            state.destination = TDestination::ColorTable;
        else if (IsSkippedDestination(word))
            state.destination = TDestination::Skip;
        else if (state.destination == TDestination::ColorTable)
            ColorComponent(word, param);
        else if (word == "f" && state.destination == TDestination::FontTable) {
            // Starts a font entry: the characters that follow form its name until a ";" stores it.
            state.fontIndex = param;
            fontName_.clear();
        } else if (word == "f")
            format.face = fonts_.count(param) ? fonts_[param] : std::string();
        else if (word == "fs")
            format.halfPoints = param;
        else if (word == "cf")
            SetColor(format, param);
        else if (word == "b")
            format.bold = on;
        else if (word == "i")
            format.italic = on;
        else if (word == "ul")
            format.underline = on;
        else if (word == "ulnone")
            format.underline = false;
        else if (word == "strike")
            format.strikeOut = on;
        else if (word == "plain")
            format = TKxCharFormat{};
        else if (word == "par")
            NewParagraph();
        else if (word == "line")
            AddChar('\v');
        else if (word == "tab")
            AddChar('\t');
        else if (word == "pard")
            Paragraph().alignment = TKxParaAlignment::Left;
        else if (word == "ql" || word == "qr" || word == "qc" || word == "qj")
            Paragraph().alignment = AlignmentOf(word[1]);
        else if (word == "u")
            AddChar(param >= 0 && param < 256 ? static_cast<char>(param) : '?');
    }

    // Takes the second letter of "ql", "qr", "qc" or "qj".
    static TKxParaAlignment AlignmentOf(char letter)
    {
        switch (letter) {
        case 'r':
            return TKxParaAlignment::Right;
        case 'c':
            return TKxParaAlignment::Center;
        case 'j':
            return TKxParaAlignment::Justify;
        default:
            return TKxParaAlignment::Left;
        }
    }

    // Replaces one byte of the pending colour and keeps the others, so components may come in any
    // order. Red 255, green 128, blue 0 gives 0x0080FF.
    void ColorComponent(const std::string& word, int value)
    {
        const uint32_t byte = static_cast<uint32_t>(std::clamp(value, 0, 255));
        if (word == "red")
            pendingColor_ = (pendingColor_ & 0xFFFF00) | byte;
        else if (word == "green")
            pendingColor_ = (pendingColor_ & 0xFF00FF) | (byte << 8);
        else if (word == "blue")
            pendingColor_ = (pendingColor_ & 0x00FFFF) | (byte << 16);
    }

    // Colour 0 of the table is the automatic colour.
    void SetColor(TKxCharFormat& format, int index)
    {
        // Index 0, a negative index and one past the table all fall back to the automatic colour.
        const bool known = index > 0 && index < static_cast<int>(colors_.size());
        format.autoColor = !known;
        format.color = known ? colors_[static_cast<size_t>(index)] : 0;
    }

    static std::string TrimFontName(std::string name)
    {
        while (!name.empty() && name.back() == ' ')
            name.pop_back();
        return name;
    }

    TKxRichParagraph& Paragraph() { return document_.paragraphs.back(); }

    // The new paragraph keeps the previous alignment until "\pard" or an alignment word changes
    // it. Outside document text nothing is added.
    void NewParagraph()
    {
        if (State().destination != TDestination::Text)
            return;
        TKxRichParagraph next;
        next.alignment = Paragraph().alignment;
        document_.paragraphs.push_back(next);
    }

    // Common end point for literal, escaped and hex characters as well as tabs and line breaks, so
    // the destination is checked in one place.
    void AddChar(char c)
    {
        switch (State().destination) {
        case TDestination::Skip:
            return;
        case TDestination::FontTable:
            if (c != ';')
                fontName_ += c;
            else if (State().fontIndex >= 0)
                fonts_[State().fontIndex] = TrimFontName(fontName_);
            return;
        case TDestination::ColorTable:
            // Each ";" closes an entry. In "\colortbl;\red255\green0\blue0;" the first one stores
            // entry 0 and the second stores red as entry 1, which "\cf1" then selects.
            if (c == ';') {
                colors_.push_back(pendingColor_);
                pendingColor_ = 0;
            }
            return;
        case TDestination::Text:
            break;
        }
        // A run starts only when the format differs from the last run's, so format changes with no
        // text between them leave no empty runs.
        std::vector<TKxTextRun>& runs = Paragraph().runs;
        if (runs.empty() || !(runs.back().format == State().format))
            runs.push_back({{}, State().format});
        runs.back().text += c;
    }

    // Held by reference: the string must outlive the parser.
    const std::string& rtf_;
    size_t pos_ = 0;
    // Open groups, innermost last; empty before the first brace and after the last.
    std::vector<TGroupState> groups_;
    TKxRichDocument document_;
    std::map<int, std::string> fonts_;
    std::string fontName_;
    std::vector<uint32_t> colors_;
    uint32_t pendingColor_ = 0;
};

// Returns the value's position, appending it if absent, so equal fonts or colours share one table
// entry. The iterator is taken from insert because growing the vector invalidates the old one.
template <typename T> int IndexIn(std::vector<T>& table, const T& value)
{
    auto at = std::find(table.begin(), table.end(), value);
    if (at == table.end())
        at = table.insert(table.end(), value);
    return static_cast<int>(at - table.begin());
}

// Makes text survive the parser: braces and backslashes are escaped, and control and high bytes
// become hex, which also keeps raw line breaks from being dropped.
std::string Escaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        const unsigned char byte = static_cast<unsigned char>(c);
        if (c == '\\' || c == '{' || c == '}') {
            out += '\\';
            out += c;
        } else if (c == '\t') {
            // The trailing space ends the word; without it a following letter would join the word.
            out += "\\tab ";
        } else if (c == '\v') {
            out += "\\line ";
        } else if (byte < 0x20 || byte >= 0x80) {
            // Room for four characters and the terminator. Printing the unsigned byte keeps it to
            // two hex digits.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\'%02x", byte);
            out += hex;
        } else {
            out += c;
        }
    }
    return out;
}

const char* AlignmentWord(TKxParaAlignment alignment)
{
    switch (alignment) {
    case TKxParaAlignment::Right:
        return "\\qr";
    case TKxParaAlignment::Center:
        return "\\qc";
    case TKxParaAlignment::Justify:
        return "\\qj";
    case TKxParaAlignment::Left:
        break;
    }
    return "\\ql";
}

} // namespace

TKxRichDocument ParseRichText(const std::string& rtf)
{
    return TRichTextParser(rtf).Parse();
}

std::string WriteRichText(const TKxRichDocument& document)
{
    // Font 0 is the default face; colour 0 the automatic colour.
    std::vector<std::string> fonts{""};
    std::vector<uint32_t> colors{0};
    // Written before the header because IndexIn fills both tables while the runs are visited.
    std::string body;
    for (size_t p = 0; p < document.paragraphs.size(); ++p) {
        const TKxRichParagraph& paragraph = document.paragraphs[p];
        // Resets the alignment that the parser carries over from the previous paragraph.
        body += "\\pard";
        body += AlignmentWord(paragraph.alignment);
        for (const TKxTextRun& run : paragraph.runs) {
            const TKxCharFormat& f = run.format;
            // "\plain" clears the previous run's format, so only settings that differ from the
            // default follow. A bold "Hi" in the default face becomes "\plain\f0\b Hi".
            body += "\\plain\\f" + std::to_string(IndexIn(fonts, f.face));
            if (f.halfPoints > 0)
                body += "\\fs" + std::to_string(f.halfPoints);
            if (!f.autoColor)
                body += "\\cf" + std::to_string(IndexIn(colors, f.color));
            body += std::string(f.bold ? "\\b" : "") + (f.italic ? "\\i" : "") +
                    (f.underline ? "\\ul" : "") + (f.strikeOut ? "\\strike" : "");
            // This space is eaten as the end of the last control word, so blanks at the start of
            // the run's text are kept.
            body += " " + Escaped(run.text);
        }
        // "\par" separates paragraphs: the parser already starts with one, so the last gets none.
        if (p + 1 < document.paragraphs.size())
            body += "\\par\r\n";
    }
    std::string rtf = "{\\rtf1\\ansi\\deff0{\\fonttbl";
    for (size_t i = 0; i < fonts.size(); ++i)
        rtf += "{\\f" + std::to_string(i) + " " + Escaped(fonts[i]) + ";}";
    rtf += "}{\\colortbl;";
    // Starts at 1 because the ";" after "\colortbl" already stands for entry 0.
    for (size_t i = 1; i < colors.size(); ++i) {
        const uint32_t c = colors[i];
        rtf += "\\red" + std::to_string(c & 0xFF) + "\\green" + std::to_string((c >> 8) & 0xFF) +
               "\\blue" + std::to_string((c >> 16) & 0xFF) + ";";
    }
    return rtf + "}\r\n" + body + "}";
}
