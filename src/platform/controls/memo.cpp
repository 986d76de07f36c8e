/*
 * Shows a plain text edit as a list of lines, with the edit's own text as the only store. Each
 * read by index splits the whole text again; an edit of one line splits it, changes the list and
 * writes it back joined. That write goes through SetText, so it reaches OnChange when the text
 * differs.
 */
#include "platform/controls/memo.h"

#include "model/text_helpers.h"
#include "platform/text_codec.h"

namespace {

// The empty piece that a closing LF leaves after the split is dropped: "a\nb\n" gives "a" and "b".
std::vector<std::string> LinesOf(const std::string& text)
{
    std::vector<std::string> lines = SplitLines(text);
    if (!text.empty() && text.back() == '\n' && !lines.empty() && lines.back().empty())
        lines.pop_back();
    return lines;
}

} // namespace

int TMemoLines::Count() const
{
    return static_cast<int>(LinesOf(memo_.Text()).size());
}

std::string TMemoLines::Strings(int index) const
{
    const std::vector<std::string> lines = LinesOf(memo_.Text());
    CheckIndex(index, static_cast<int>(lines.size()));
    return lines[static_cast<size_t>(index)];
}

void TMemoLines::SetStrings(int index, const std::string& text)
{
    std::vector<std::string> lines = LinesOf(memo_.Text());
    CheckIndex(index, static_cast<int>(lines.size()));
    lines[static_cast<size_t>(index)] = text;
    Store(lines);
}

void TMemoLines::Insert(int index, const std::string& text)
{
    std::vector<std::string> lines = LinesOf(memo_.Text());
    // An index equal to the number of lines is allowed and appends.
    CheckIndex(index, static_cast<int>(lines.size()) + 1);
    lines.insert(lines.begin() + index, text);
    Store(lines);
}

void TMemoLines::Delete(int index)
{
    std::vector<std::string> lines = LinesOf(memo_.Text());
    CheckIndex(index, static_cast<int>(lines.size()));
    lines.erase(lines.begin() + index);
    Store(lines);
}

void TMemoLines::Clear()
{
    memo_.SetText("");
}

void TMemoLines::Assign(const std::vector<std::string>& lines)
{
    Store(lines);
}

void TMemoLines::Store(const std::vector<std::string>& lines)
{
    // LF goes between lines and not after the last: "a" and "b" become "a\nb".
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i)
        text += (i > 0 ? "\n" : "") + lines[i];
    memo_.SetText(text);
}

TMemo::TMemo(QWidget* parent, const std::string& name)
    : TControl<QPlainTextEdit>(parent), lines_(*this)
{
    setObjectName(ToQt(name));
    connect(this, &QPlainTextEdit::textChanged, this, [this] {
        if (OnChange)
            OnChange();
    });
}

std::string TMemo::Text() const
{
    return FromQt(toPlainText());
}

void TMemo::SetText(const std::string& text)
{
    QString lines = ToQt(text);
    // toPlainText has LF only, so CRLF must go first or equal text would look changed.
    lines.replace("\r\n", "\n");
    // Setting equal text again would emit textChanged and lose the cursor position and undo
    // history.
    if (lines != toPlainText())
        setPlainText(lines);
}

QObject* MakeMemo(QWidget* parent, const TControlSpec& spec)
{
    auto* memo = new TMemo(parent);
    memo->SetText(spec.caption ? spec.caption : "");
    return memo;
}
