#pragma once
// What the hiring interview and the recruitment agency draw alike: a
// person's profile in a rich edit, the team assignment grid, the mood's
// colour and the reply marks.

#include <QImage>
#include <vector>

#include "engine/views/hiring_view.h"
#include "platform/colors.h"

class TRichEdit;
class TStringGrid;

// Replaces the box's text with the profile, each line in its font.
void WriteProfile(TRichEdit& box, const TProfile& profile);
// Columns and widths of the team assignment grid.
void SetUpTeamGrid(TStringGrid& grid);
// Shows the rows (the header first); the selected row is kept.
void FillTeamGrid(TStringGrid& grid, const std::vector<TTeamAssignRow>& rows);
TColor MoodColour(TMoodColour colour);
// A green tick (accepted) or a red cross (refused).
QImage ReplyMark(bool accepted, int size);
