#pragma once
// TExtendedStringGrid: a string grid that fills itself from a separated text
// file and writes itself back to one. Loading never throws: a failure shows
// only in Lasterror. The grid is not cleared before a load.

#include <string>

#include "platform/layout.h"
#include "platform/string_grid.h"

class TExtendedStringGrid : public TStringGrid {
    Q_OBJECT
public:
    explicit TExtendedStringGrid(QWidget* parent, const std::string& name = {});

    // The field separator; the two characters "#9" stand for a tab.
    std::string Seperator = ";";
    // The message of the last failed load; a successful load keeps it.
    std::string Lasterror;

    void LoadFromTextFile(const std::string& fileName);
    // Rows 1 .. RowCount - 1; throws EFCreateError when the file cannot be
    // written, leaving Lasterror alone.
    void SaveToTextFile(const std::string& fileName) const;
};

inline constexpr TControlKind ckExtendedStringGrid =
    ControlKindOf<TExtendedStringGrid>("TExtendedStringGrid");
