// Puzzles, text and title screens: falling blocks, a snake, a text
// adventure and a game's title screen.

#include <algorithm>
#include <string>

#include "retro_scene_frames.h"
#include "retro_scenes.h"

namespace vxassets {

namespace {

// Four scene functions build looping clips of a falling-block game, a snake, a typed text
// adventure and a title screen from a TSceneParams. Constant tables supply the piece shapes,
// stories and titles, and the seed picks among them. Each function settles colours and random
// choices first, then gives DrawFrames a lambda that derives everything moving from the frame
// index, so no frame depends on the one before. The tables are tied to the ranges of the random
// picks and to each other by position, so they have to be changed together.
struct TBlockShape {
    int cells[4][2]; // column, row
};

// Shares its index with kPieceColours, so one number from 0 to 6 gives both shape and colour. Each
// shape fits in 4 columns by 2 rows, which the landing height, the column range and the NEXT box
// rely on.
constexpr TBlockShape kPieces[7] = {
    {{{0, 0}, {1, 0}, {2, 0}, {3, 0}}}, {{{0, 0}, {1, 0}, {0, 1}, {1, 1}}},
    {{{0, 0}, {1, 0}, {2, 0}, {1, 1}}}, {{{0, 0}, {1, 0}, {2, 0}, {0, 1}}},
    {{{0, 0}, {1, 0}, {2, 0}, {2, 1}}}, {{{1, 0}, {2, 0}, {0, 1}, {1, 1}}},
    {{{0, 0}, {1, 0}, {1, 1}, {2, 1}}}};

constexpr uint32_t kPieceColours[7] = {0x30E0F0, 0xF0E030, 0xB040F0, 0xF09020,
                                       0x3060F0, 0x30E040, 0xF03030};

} // namespace

TRetroClip FallingBlocks(const TSceneParams& p)
{
    constexpr int kWellColumns = 10, kWellRows = 18, kCell = 5;
    TRetroClip clip(p.hueShift);
    TRetroPalette& pal = clip.palette;
    uint8_t main[7], light[7];
    for (int k = 0; k < 7; ++k) {
        main[k] = pal.Tint(kPieceColours[k]);
        // Moves each channel halfway to white. The mask drops the bit that the shift carries in
        // from the channel above, and 0x7F + 0x80 cannot overflow a channel: 0x30E0F0 becomes
        // 0x187078, then 0x98F0F8.
        light[k] = pal.Tint((kPieceColours[k] >> 1 & 0x7F7F7F) + 0x808080);
    }
    const uint8_t wall = pal.Add(0x8890A8), ink = pal.Add(0xF0F0F0), well = pal.Tint(0x101830);
    TRetroRandom random(p.seed);
    // The well row by row: -1 for an empty cell, otherwise a piece index used as the colour.
    std::vector<int> stack(kWellColumns * kWellRows, -1);
    const int filledRows = 4 + random.Range(0, 4);
    for (int r = kWellRows - filledRows; r < kWellRows; ++r) {
        // One column per row is kept empty, so no row is ever complete, and each other cell has an
        // 8 in 10 chance of being filled.
        const int hole = random.Range(0, kWellColumns - 1);
        for (int col = 0; col < kWellColumns; ++col)
            if (col != hole && random.Range(0, 9) < 8)
                stack[size_t(r * kWellColumns + col)] = random.Range(0, 6);
    }
    // Adding 3 modulo 7 means the next piece always differs from the falling one. A column of at
    // most 6 keeps even the four-wide piece inside the ten columns: 6 + 3 = 9.
    const int piece = random.Range(0, 6), next = (piece + 3) % 7, column = random.Range(0, 6);
    const int wellX = p.variant == 1 ? 20 : 71, wellY = 5, panelX = p.variant == 1 ? 90 : 130;
    // The top row at which a two-row piece rests on the stack: with 6 filled rows it is 18 - 6 - 2
    // = 10, so the piece takes rows 10 and 11 and the stack begins at 12.
    const int landing = kWellRows - filledRows - 2, n = p.frameCount;
    // Leaves one pixel of the 5-pixel pitch unpainted as a gap, and adds the light top and left
    // edges over the body. colour indexes the tables directly, so empty cells have to be filtered
    // out by the caller.
    auto cell = [&](TPixelCanvas& c, int x, int y, int colour) {
        c.FillRect(x, y, kCell - 1, kCell - 1, main[colour]);
        c.FillRect(x, y, kCell - 1, 1, light[colour]);
        c.FillRect(x, y, 1, kCell - 1, light[colour]);
    };
    const int lines = random.Range(5, 80), score = lines * 130 + random.Range(0, 99) * 10;
    DrawFrames(clip, p, [&](TPixelCanvas& c, int i) {
        // The well is painted over this larger block, leaving a rim of 3 pixels at the sides and
        // bottom and 1 at the top.
        c.FillRect(wellX - 3, wellY - 1, kWellColumns * kCell + 6, kWellRows * kCell + 4, wall);
        c.FillRect(wellX, wellY, kWellColumns * kCell, kWellRows * kCell, well);
        for (int r = 0; r < kWellRows; ++r)
            for (int col = 0; col < kWellColumns; ++col)
                if (int colour = stack[size_t(r * kWellColumns + col)]; colour >= 0)
                    cell(c, wellX + col * kCell, wellY + r * kCell, colour);
        // The piece glides down a few pixels a frame and lands as the clip ends.
        const int drop = i * (landing + 1) * kCell / n;
        for (const auto& offset : kPieces[piece].cells)
            cell(c, wellX + (column + offset[0]) * kCell, wellY + drop + offset[1] * kCell, piece);
        c.Text(panelX, 8, "NEXT", ink);
        c.FrameRect(panelX - 2, 15, 26, 14, wall);
        for (const auto& offset : kPieces[next].cells)
            cell(c, panelX + 2 + offset[0] * kCell, 18 + offset[1] * kCell, next);
        c.Text(panelX, 40, "SCORE", ink);
        c.Text(panelX, 48, ScoreText(score), main[1]);
        c.Text(panelX, 62, "LINES", ink);
        c.Text(panelX, 70, std::to_string(lines), main[0]);
        c.Text(panelX, 84, "LEVEL " + std::to_string(lines / 10), ink);
    });
    return clip;
}

TRetroClip SnakeGame(const TSceneParams& p)
{
    constexpr int kCell = 6, kColumns = 32, kRows = 15, kTop = 10;
    TRetroClip clip(p.hueShift);
    TRetroPalette& pal = clip.palette;
    const uint8_t field = p.variant == 0 ? pal.Tint(0x9CB878) : pal.Tint(0x102010);
    const uint8_t snake = p.variant == 0 ? pal.Tint(0x203818) : pal.Tint(0x40E040);
    const uint8_t head = p.variant == 0 ? pal.Tint(0x101C08) : pal.Tint(0xC0FF60);
    const uint8_t apple = pal.Tint(0xE02828), border = pal.Tint(0x607848), ink = pal.Add(0xF0F0F0);
    TRetroRandom random(p.seed);
    // A closed path of 2 * frameCount cells: the snake moves two per frame.
    const int n = p.frameCount, perimeter = 2 * n;
    // Half the perimeter is split into a width of at most 28 and the remaining height; 20 frames
    // give 17 by 3. Frame counts from 4 to 40 keep the width positive and the ranges for left and
    // top non-empty.
    const int width = std::min(kColumns - 4, perimeter / 2 - 3), height = perimeter / 2 - width;
    const int left = random.Range(1, kColumns - width - 2),
              top = random.Range(1, kRows - height - 2);
    // Maps a step along the loop to a cell, clockwise from the top left corner. Negative steps
    // wrap, which the body needs in the first frames: with 20 frames the perimeter is 40, so step
    // -5 becomes 35, on the bottom side at left + 17 - 15 = left + 2.
    auto at = [&](int step, int& col, int& r) {
        step = ((step % perimeter) + perimeter) % perimeter;
        if (step < width)
            col = left + step, r = top;
        else if (step < width + height)
            col = left + width, r = top + step - width;
        else if (step < 2 * width + height)
            col = left + width - (step - width - height), r = top + height;
        else
            col = left, r = top + height - (step - 2 * width - height);
    };
    // Capped two cells short of the loop so that the head cannot run into the tail.
    const int length = std::min(perimeter - 2, 8 + int(p.seed % 8));
    int appleColumn = random.Range(1, kColumns - 2), appleRow = random.Range(1, kRows - 2);
    // An apple in the loop's column span is moved sideways, whatever its row. With left 5 and
    // width 17, column 10 becomes 25 % 30 + 1 = 26, to the right of the loop.
    if (appleColumn >= left && appleColumn <= left + width)
        appleColumn = (left + width + 3) % (kColumns - 2) + 1;
    DrawFrames(clip, p, [&](TPixelCanvas& c, int i) {
        c.FillRect(0, kTop, kRetroWidth, kRows * kCell, border);
        c.FillRect(2, kTop + 2, kRetroWidth - 4, kRows * kCell - 4, field);
        c.FillRect(appleColumn * kCell + 1, kTop + appleRow * kCell + 1, 4, 4, apple);
        c.Put(appleColumn * kCell + 3, kTop + appleRow * kCell, border);
        for (int s = 0; s < length; ++s) {
            int col = 0, r = 0;
            // Segment s lies s cells behind the head. The head advances 2 * i, so after frameCount
            // frames it has gone round exactly once and the clip loops.
            at(2 * i - s, col, r);
            c.FillRect(col * kCell, kTop + r * kCell, kCell - 1, kCell - 1, s == 0 ? head : snake);
        }
        c.Text(4, 2, "SCORE " + ScoreText(length * 10 + int(p.seed % 50) * 10, 4), ink);
        c.Text(120, 2, "SPEED " + std::to_string(1 + p.variant * 3), ink);
    });
    return clip;
}

namespace {

// All six lines are printed and their first character is read, so an unused one must be an empty
// string, not null. A line starting with '>' is shown in the brighter ink as player input.
struct TStory {
    const char* lines[6];
    const char* command;
    const char* reply;
};

constexpr TStory kStories[] = {
    {{"YOU ARE IN A DAMP CELLAR.", "A LANTERN FLICKERS ON A", "WOODEN TABLE. STAIRS LEAD UP.", "",
      "> TAKE LANTERN", "TAKEN."},
     "GO UP",
     "A GRAND HALL. A DOG GROWLS."},
    {{"THE FOREST IS DARK AND", "SILENT. A PATH WINDS NORTH", "PAST AN OLD STONE WELL.", "",
      "> LOOK IN WELL", "YOU SEE A GLINT OF GOLD."},
     "CLIMB DOWN",
     "THE ROPE SNAPS! SPLASH!"},
    {{"ABOARD THE STARSHIP. THE", "REACTOR HUMS. A ROBOT", "BLOCKS THE AIRLOCK DOOR.", "",
      "> TALK TO ROBOT", "IT BEEPS: ACCESS DENIED."},
     "USE KEYCARD",
     "THE AIRLOCK HISSES OPEN."},
    {{"A COLD WIND BLOWS ACROSS", "THE MOUNTAIN PASS. THERE", "IS A CAVE TO THE EAST.", "",
      "> INVENTORY", "ROPE, BREAD, A MAP."},
     "GO EAST",
     "IT IS PITCH DARK IN HERE."},
};

} // namespace

TRetroClip TextAdventure(const TSceneParams& p)
{
    TRetroClip clip(p.hueShift);
    TRetroPalette& pal = clip.palette;
    const uint32_t inks[3] = {0x40F060, 0xF0B030, 0xE0E0E0};
    // Indexes three inks without a check, so the variant must be 0, 1 or 2.
    const uint8_t ink = pal.Add(inks[p.variant]);
    const uint8_t dim = pal.Add((inks[p.variant] >> 1) & 0x7F7F7F);
    const uint8_t bar = p.variant == 2 ? pal.Tint(0x2030A0) : dim;
    // The range has to match the number of stories. The reference stays valid because the table
    // has static storage.
    const TStory& story = kStories[TRetroRandom(p.seed).Range(0, 3)];
    const std::string command = story.command, reply = story.reply;
    // The player types the command, then the game prints its reply, one
    // more letter every frame or faster.
    // Spaces print nothing, so the steps end after letters only.
    const std::string typing = command + reply;
    // Holds the lengths of text at which something new becomes visible. For GO UP followed by its
    // reply they begin 0, 1, 2, 4, 5, 6, 8, skipping the lengths that end in a space, so no step
    // is spent on an unseen change.
    std::vector<size_t> steps = {0};
    for (size_t k = 0; k < typing.size(); ++k)
        if (typing[k] != ' ')
            steps.push_back(k + 1);
    const int n = p.frameCount, total = int(steps.size()) - 1;
    DrawFrames(clip, p, [&](TPixelCanvas& c, int i) {
        c.FillRect(0, 0, kRetroWidth, 9, bar);
        c.Text(3, 2, "ROOM " + std::to_string(4 + p.seed % 30), 0);
        c.Text(130, 2, "MOVES " + std::to_string(12 + p.seed % 200), 0);
        int y = 14;
        for (const char* line : story.lines) {
            c.Text(4, y, line, line[0] == '>' ? ink : dim);
            y += 9;
        }
        // Dividing by n - 1 makes the first frame show nothing and the last the whole text. The
        // minimum of 1 avoids a division by zero in a clip of one frame, which then stays at step
        // 0.
        const size_t shown = steps[size_t(i * total / std::max(1, n - 1))];
        const size_t typed = std::min(command.size(), shown);
        const int x = 4 + c.Text(4, y, "> " + command.substr(0, typed), ink);
        // shown counts across command and reply together, so only the part beyond the command
        // belongs to the reply. The cursor block stands after the typed text until the reply
        // begins.
        if (shown > command.size())
            c.Text(4, y + 9, reply.substr(0, shown - command.size()), dim);
        else
            c.FillRect(x, y, 3, 5, ink);
    });
    return clip;
}

namespace {

// Pairs of words for the two title lines; the random pick in TitleScreen covers exactly these
// eight.
constexpr const char* kTitles[][2] = {
    {"GALAXY", "RAIDERS"}, {"DUNGEON", "QUEST"}, {"TURBO", "STREET"}, {"ROBO", "PANIC"},
    {"NINJA", "CASTLE"},   {"MOON", "MINER"},    {"JUNGLE", "KING"},  {"SKY", "KNIGHT"}};

} // namespace

TRetroClip TitleScreen(const TSceneParams& p)
{
    TRetroClip clip(p.hueShift);
    TRetroPalette& pal = clip.palette;
    const uint32_t cycle[6] = {0xF03030, 0xF09030, 0xF0F030, 0x30F060, 0x30A0F0, 0xB040F0};
    uint8_t letters[6];
    for (int k = 0; k < 6; ++k)
        letters[k] = pal.Tint(cycle[k]);
    const uint8_t shadow = pal.Tint(0x303070), ink = pal.Add(0xFFFFFF), star = pal.Add(0x8080A0);
    const uint8_t credit = pal.Add(0x909090);
    TRetroRandom random(p.seed);
    const auto& title = kTitles[random.Range(0, 7)];
    std::vector<std::pair<int, int>> stars;
    for (int s = 0; s < 40; ++s)
        stars.push_back({random.Range(0, 191), random.Range(0, 99)});
    const int hiScore = random.Range(100, 999) * 100, year = 1982 + random.Range(0, 8);
    const int n = p.frameCount;
    DrawFrames(clip, p, [&](TPixelCanvas& c, int i) {
        // Each star runs through a cycle of five frames: hidden, bright, then three at normal
        // brightness. The star's index shifts the cycle, so star 3 is hidden at frame 2 and bright
        // at frame 3 while others differ.
        for (size_t s = 0; s < stars.size(); ++s)
            if ((int(s) + i) % 5 != 0)
                c.Put(stars[s].first, stars[s].second, (int(s) + i) % 5 == 1 ? ink : star);
        c.CentredText(4, "HI-SCORE " + ScoreText(hiScore), ink);
        for (int line = 0; line < 2; ++line) {
            const std::string word = title[line];
            const int scale = p.variant == 1 ? 3 : 4, y = 16 + line * (6 * scale + 2);
            int x = (kRetroWidth - TPixelCanvas::TextWidth(word, scale)) / 2;
            // Letters are drawn one at a time so that each can have its own colour, with the
            // shadow first so the letter covers it. The step of 4 * scale has to agree with
            // TextWidth, or the word would sit off centre.
            for (size_t k = 0; k < word.size(); ++k) {
                const std::string letter(1, word[k]);
                c.Text(x + 1, y + 1, letter, shadow, scale);
                // i * 6 / n moves the colours through all six steps in one clip, so they join up
                // at the loop; with 24 frames they shift every fourth frame.
                c.Text(x, y, letter, letters[(int(k) + line + i * 6 / n) % 6], scale);
                x += 4 * scale;
            }
        }
        // The prompt blinks in two-frame turns, except in variant 2, where a second message fills
        // the gaps.
        if (i % 4 < 2 || p.variant == 2)
            c.CentredText(74, i % 4 < 2 ? "PRESS START" : "INSERT COIN", ink, 1);
        c.CentredText(84, "(C) " + std::to_string(year) + " VEXMORA SOFT", credit);
        // Counts 0, 1, 2 over the three thirds of the clip.
        c.CentredText(92, "CREDIT " + std::to_string(i * 3 / n), credit);
    });
    return clip;
}

} // namespace vxassets
