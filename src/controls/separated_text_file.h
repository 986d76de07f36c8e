#pragma once
// The separated text files of the file-backed string grid: one line per grid
// row below the fixed title row, the cells of a row joined by a separator,
// no header, quoting or escaping. Loading reports its failures only as a
// message text and never throws; saving throws when the file cannot be
// written.

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

class StringTable;

// A file that cannot be created or written.
class EFCreateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The separator a grid's Seperator text stands for: "#9" is a tab, any
// other text is itself.
std::string EffectiveSeparator(std::string_view seperator);

// The lines of a file's contents; a line ends at CR LF, LF or CR, and a last
// line without an end counts too.
std::vector<std::string> SplitFileLines(std::string_view contents);

// The number of fields of a line: 0 when it is blank after removing its
// leading and trailing spaces, else one more than the separators in it
// (non-overlapping, from the left; with a single space as separator every
// run of spaces counts once).
int SeparatedFieldCount(std::string_view line, std::string_view separator);

// A line that carries no row: shorter than two characters, or nothing but
// the separator once blanks and control characters at both ends are gone.
bool IsSkippedGridLine(std::string_view line, std::string_view separator);

// Fills the grid from the file as the file-backed grid does: the first line
// of the file sets the number of columns read (n), every kept line fills the
// next row from row 1, cell c of it being field c of the line for c < n
// (a line without any separator gives empty cells, a short line repeats its
// last field). Nothing is cleared first. ColCount ends as the widest line's
// n (at least 2) plus one, also after a failure (then 3). Returns false and
// sets lastError to " File does not exist (name)", " File Empty (name)" or
// " File Locked (name)"; a successful load leaves lastError alone.
bool LoadGridTextFile(StringTable& grid, const std::string& fileName, std::string_view separator,
                      std::string& lastError);

// Rows 1 .. RowCount - 1, every column of each joined by the separator, each
// line ended by CR LF.
std::string GridTextFileContents(const StringTable& grid, std::string_view separator);

// Writes GridTextFileContents to the file, replacing it; throws EFCreateError
// when it cannot be written.
void SaveGridTextFile(const StringTable& grid, const std::string& fileName,
                      std::string_view separator);
