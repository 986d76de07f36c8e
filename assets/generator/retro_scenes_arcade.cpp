// Arcade classics: paddles, bricks, invaders, a vertical shooter, a maze.

#include <algorithm>
#include <cmath>
#include <string>

#include "retro_scene_frames.h"
#include "retro_scenes.h"

namespace vxassets {

// Each scene function here turns a TSceneParams into an animated clip that imitates an arcade
// game, with no game rules running behind it. It takes colour indices from the clip's palette,
// draws its random layout once from a generator seeded with p.seed, then gives DrawFrames a lambda
// that paints frame i. Nothing carries over between frames: positions follow from i, the frame
// count and the values fixed beforehand. Later paint calls cover earlier ones, so their order is
// the layering. The order of the random draws decides what a seed looks like, so inserting a draw
// early changes everything after it. MazeChase passes its generator on to BuildMaze for the walls.
TRetroClip PaddleGame(const TSceneParams& p)
{
    TRetroClip clip(p.hueShift);
    TRetroPalette& pal = clip.palette;
    const uint8_t court = p.variant == 1 ? pal.Tint(0x0C3418) : 0;
    const uint8_t ink = p.variant == 2 ? pal.Tint(0x50FF70) : pal.Add(0xF0F0F0);
    const uint8_t left = pal.Tint(0xFF5A4A), right = pal.Tint(0x4AA8FF), net = pal.Add(0x707070);
    TRetroRandom random(p.seed);
    const int scoreLeft = random.Range(0, 9), scoreRight = random.Range(0, 9);
    // Scales the frame number inside ballY, so the ball's vertical motion runs one to three times
    // as fast; variant 1 with an odd seed gives 1 + 1 + 1 = 3.
    const int bounces = 1 + p.variant % 2 + int(p.seed % 2);
    const int n = p.frameCount;
    // Shared by the ball and both paddles, which is what keeps them together. A swing of 0 to 76
    // puts the 4-pixel ball between rows 16 and 95, inside the court lines at 13 and 97.
    auto ballY = [&](int frame) { return 16 + PingPong(frame * bounces + n / 4, n, 76); };
    DrawFrames(clip, p, [&](TPixelCanvas& c, int i) {
        c.Fill(court);
        c.FillRect(0, 13, kRetroWidth, 2, ink);
        c.FillRect(0, 97, kRetroWidth, 2, ink);
        for (int y = 17; y < 96; y += 6)
            c.FillRect(95, y, 2, 3, net);
        c.Text(70, 2, std::to_string(scoreLeft), left, 2);
        c.Text(116, 2, std::to_string(scoreRight), right, 2);
        const int ballX = 12 + PingPong(i, n, 166);
        c.FillRect(ballX, ballY(i), 4, 4, ink);
        // The left paddle looks one frame ahead of the ball and the right one a frame behind, so
        // they don't move as one; at i = 0 the right paddle asks for frame -1. The limit of 82
        // leaves room for the paddle's height: 82 + 14 = 96, just above the lower line.
        const int leftY = std::clamp(ballY(i + 1) - 6, 16, 82);
        const int rightY = std::clamp(ballY(i - 1) - 4, 16, 82);
        c.FillRect(6, leftY, 3, 14, left);
        c.FillRect(183, rightY, 3, 14, right);
    });
    return clip;
}

TRetroClip BrickBreaker(const TSceneParams& p)
{
    TRetroClip clip(p.hueShift);
    TRetroPalette& pal = clip.palette;
    const uint32_t rowColours[] = {0xE83C3C, 0xF08C28, 0xF0D83C, 0x50C850, 0x3C8CF0, 0xA050E0};
    uint8_t rows[6];
    for (int r = 0; r < 6; ++r)
        rows[r] = pal.Tint(rowColours[r]);
    const uint8_t wall = pal.Add(0x9098A8), ink = pal.Add(0xF8F8F8), bat = pal.Tint(0x40D8E0);
    TRetroRandom random(p.seed);
    bool present[6][11];
    // The wall is settled before any frame is drawn, so every frame shows the same bricks. The
    // threshold rises with the variant: 18 of the 100 values leave a gap at variant 0, 34 at
    // variant 2.
    for (auto& row : present)
        for (bool& brick : row)
            brick = random.Range(0, 99) >= 18 + p.variant * 8;
    const int score = random.Range(12, 480) * 10, n = p.frameCount;
    DrawFrames(clip, p, [&](TPixelCanvas& c, int i) {
        c.FillRect(0, 9, kRetroWidth, 3, wall);
        c.FillRect(0, 9, 4, 91, wall);
        c.FillRect(188, 9, 4, 91, wall);
        // Integer division makes the score step by 10 every fourth frame: frames 0 to 3 add
        // nothing, frames 4 to 7 add 10.
        c.Text(6, 2, "SCORE " + ScoreText(score + 10 * (i / 4)), ink);
        for (int life = 0; life < 3 - p.variant; ++life)
            c.FillRect(170 - life * 10, 3, 8, 2, bat);
        // Bricks are one pixel smaller than their 16 by 5 pitch, which leaves the joints. The last
        // column ends at 8 + 160 + 15 = 183, short of the wall at 188, and the lowest row ends
        // above the ball's base height of 49.
        for (int r = 0; r < 6; ++r)
            for (int b = 0; b < 11; ++b)
                if (present[r][b])
                    c.FillRect(8 + b * 16, 18 + r * 5, 15, 4, rows[r]);
        const int ballX = 8 + PingPong(i * (1 + p.variant % 2), n, 176);
        const int ballY = 49 + PingPong(i * 2 + n / 2, n, 40);
        c.FillRect(ballX, ballY, 3, 3, ink);
        // Takes 10 from ballX to centre the 22-pixel bat under the 3-pixel ball. The limits are
        // the inner faces of the side walls: 4 on the left, and 166 + 22 = 188 on the right.
        const int batX = std::clamp(ballX - 10, 4, 166);
        c.FillRect(batX, 93, 22, 3, bat);
    });
    return clip;
}

TRetroClip AlienInvasion(const TSceneParams& p)
{
    // Three kinds of alien with two poses each, indexed as [kind][pose]. The views point at string
    // literals, so they stay valid for the whole run.
    static const std::vector<std::string_view> kAliens[3][2] = {
        {{"...11...", "..1111..", ".111111.", "11.11.11", "11111111", ".1.11.1.", "1......1"},
         {"...11...", "..1111..", ".111111.", "11.11.11", "11111111", "..1..1..", ".1.11.1."}},
        {{"..1..1..", "...11...", "..1111..", ".11.1.11", "11111111", "1.1111.1", "1.1..1.1"},
         {"..1..1..", "1..11..1", "1.1111.1", "111.1.11", "11111111", "..1111..", ".1....1."}},
        {{"..1111..", ".111111.", "11111111", "111..111", "11111111", "..1..1..", ".1.11.1."},
         {"..1111..", ".111111.", "11111111", "111..111", "11111111", ".1.11.1.", "1......1"}}};
    static const std::vector<std::string_view> kCannon = {"....1....", "...111...", ".1111111.",
                                                          "111111111", "111111111"};
    TRetroClip clip(p.hueShift);
    TRetroPalette& pal = clip.palette;
    const uint8_t alienColours[3] = {pal.Tint(0xF050F0), pal.Tint(0x50E8F0), pal.Tint(0xF0F050)};
    const uint8_t cannon = pal.Tint(0x40F040), ink = pal.Add(0xFFFFFF), bunker = pal.Tint(0x38B838);
    const uint8_t star = pal.Add(0x505068), bomb = pal.Tint(0xFF7040);
    TRetroRandom random(p.seed);
    std::vector<std::pair<int, int>> stars;
    for (int s = 0; s < 30; ++s)
        stars.push_back({random.Range(0, 191), random.Range(10, 85)});
    // A fourth row on odd variants reuses the first kind and colour, because both are picked with
    // r % 3.
    const int rows = 3 + p.variant % 2, score = random.Range(10, 900) * 10, n = p.frameCount;
    // Length in frames of one shot and one bomb flight. The minimum of 2 keeps the remainders and
    // divisions by half defined for very short clips.
    const int half = std::max(2, n / 2);
    DrawFrames(clip, p, [&](TPixelCanvas& c, int i) {
        for (auto [x, y] : stars)
            c.Put(x, y, star);
        c.Text(4, 2, "SCORE<1> " + ScoreText(score, 4), ink);
        c.Text(130, 2, "HI " + ScoreText(score * 3 + 470, 5), ink);
        const int marchX = 14 + PingPong(i, n, 44), pose = i % 2;
        for (int r = 0; r < rows; ++r)
            for (int a = 0; a < 8; ++a)
                c.Sprite(marchX + a * 16, 12 + r * 11, kAliens[r % 3][pose], "1",
                         {alienColours[r % 3]});
        // The second rectangle cuts a centred notch into the bunker's foot by painting colour 0
        // over it: 5 pixels remain on each side of the 8-pixel gap in a width of 18.
        for (int b = 0; b < 4; ++b) {
            c.FillRect(20 + b * 46, 72, 18, 7, bunker);
            c.FillRect(25 + b * 46, 76, 8, 3, 0);
        }
        // The frame in which the current shot was fired. cannonX is the cannon's place at that
        // moment, so the shot climbs straight while the cannon, drawn at moveX, moves on. With n =
        // 24 and i = 17, half is 12, shot is 12 and the shot has risen 5 * 70 / 12 = 29 pixels.
        // Both positions need the same + 3, or the shot would not start at the muzzle.
        const int shot = i - i % half, cannonX = 20 + PingPong(shot + 3, n, 150);
        const int moveX = 20 + PingPong(i + 3, n, 150);
        c.Sprite(moveX, 88, kCannon, "1", {cannon});
        c.FillRect(cannonX + 4, 84 - (i % half) * 70 / half, 1, 4, ink);
        const int bombY = 40 + (i % half) * 44 / half;
        // The middle pixel sits on the opposite side to the outer two, and the sides swap each
        // frame, so the bomb wriggles as it falls.
        c.Put(120 + (i % 2), bombY, bomb), c.Put(121 - (i % 2), bombY + 1, bomb),
            c.Put(120 + (i % 2), bombY + 2, bomb);
        c.FillRect(0, 95, kRetroWidth, 1, cannon);
        for (int life = 0; life < 2; ++life)
            c.Sprite(4 + life * 12, 96, {kCannon[2], kCannon[3]}, "1", {cannon});
    });
    return clip;
}

TRetroClip StarShooter(const TSceneParams& p)
{
    static const std::vector<std::string_view> kShip = {"....1....", "....1....", "...121...",
                                                        "...111...", ".1.111.1.", ".1113111.",
                                                        "111111111", "11.333.11", "1...3...1"};
    static const std::vector<std::string_view> kEnemy = {"1.......1", "11.222.11", ".1122211.",
                                                         "..11211..", "...111...", "....1...."};
    TRetroClip clip(p.hueShift);
    TRetroPalette& pal = clip.palette;
    const uint8_t layers[3] = {pal.Add(0x404058), pal.Add(0x9090B0), pal.Add(0xFFFFFF)};
    const uint8_t hull = pal.Add(0xD8D8E8), cockpit = pal.Tint(0x30A0FF),
                  flame = pal.Tint(0xFF9020);
    const uint8_t enemy = pal.Tint(0xE03050), eye = pal.Tint(0xFFE040), laser = pal.Tint(0x60FF60);
    const uint8_t ink = pal.Add(0xF0F0F0), hud = pal.Tint(0x2860C0);
    TRetroRandom random(p.seed);
    struct TStar {
        int x, y, layer;
    };
    std::vector<TStar> stars;
    for (int s = 0; s < 60; ++s)
        stars.push_back({random.Range(0, 191), random.Range(0, 99), s % 3});
    const int n = p.frameCount, score = random.Range(100, 9000) * 10, half = std::max(2, n / 2);
    DrawFrames(clip, p, [&](TPixelCanvas& c, int i) {
        // Layer 0 scrolls one screen height over the clip, layer 1 two and layer 2 three, giving
        // depth. Whole numbers of screens bring each star back to its start at frame n, so the
        // loop has no jump.
        for (const TStar& s : stars)
            c.Put(s.x, (s.y + i * (s.layer + 1) * kRetroHeight / n) % kRetroHeight,
                  layers[s.layer]);
        const double phase = Phase(i, n);
        for (int e = 0; e < 5; ++e) {
            // The base positions form a V with the middle enemy highest, and the terms in e put
            // each enemy at a different point of its sway. The vertical wave runs at twice the
            // horizontal rate; keep these factors whole so that the motion repeats with the phase.
            const int x = 50 + e * 22 + int(18 * std::sin(kTau * phase + e * 0.7));
            const int y = 14 + std::abs(e - 2) * 7 + int(4 * std::cos(kTau * phase * 2 + e));
            c.Sprite(x, y, kEnemy, "12", {enemy, eye});
        }
        const int shipX = 88 + int(30 * std::sin(kTau * phase + p.variant));
        c.Sprite(shipX, 80, kShip, "123", {hull, cockpit, flame});
        c.Put(shipX + 4, 89 + i % 2, flame);
        // Three shots spaced a third of a flight apart: with half = 12 they start at steps 0, 4
        // and 8, which is y = 76, 54 and 32. They use the current shipX, so the whole column of
        // fire moves sideways with the ship.
        for (int shot = 0; shot < 3; ++shot) {
            const int step = (i + shot * half / 3) % half;
            c.FillRect(shipX + 4, 76 - step * 66 / half, 1, 4, laser);
        }
        // Painted after the stars because they wrap through the top rows too.
        c.FillRect(0, 0, kRetroWidth, 8, hud);
        c.Text(3, 2, "1UP " + ScoreText(score), ink);
        c.Text(128, 2, "STAGE " + std::to_string(1 + p.variant + int(p.seed % 5)), ink);
    });
    return clip;
}

namespace {

// The maze: walls on a lattice of islands, corridors on every third row and
// column, a few islands joined by the seed.
constexpr int kMazeColumns = 32, kMazeRows = 15, kMazeTile = 6, kMazeTop = 9;

// Returns the grid as wall[row][column], true for solid. loopColumn and loopRow must lie on
// corridors, meaning a remainder of 1 when divided by 3, and name the top left cell of a circuit
// that has to stay open.
std::vector<std::vector<bool>> BuildMaze(TRetroRandom& random, int loopColumn, int loopRow)
{
    std::vector<std::vector<bool>> wall(kMazeRows, std::vector<bool>(kMazeColumns, false));
    for (int r = 0; r < kMazeRows; ++r)
        for (int col = 0; col < kMazeColumns; ++col) {
            const bool border = r == 0 || col == 0 || r == kMazeRows - 1 || col == kMazeColumns - 1;
            wall[r][col] = border || (r % 3 != 1 && col % 3 != 1);
        }
    // Joins: fill a corridor cell between two islands, away from the loop.
    for (int join = 0; join < 14; ++join) {
        // Picks the upper of two cells in a vertical corridor, between two corridor rows. Those
        // rows are never filled, nor are columns 1 and 28, so the maze stays connected whatever is
        // joined. Repeated picks and picks on the loop use up a try, so 14 is an upper limit.
        const int r = 2 + 3 * random.Range(0, 3), col = 1 + 3 * random.Range(1, 8);
        // Only the circuit's two vertical sides can be hit. With loopRow 4, the pick r = 5 is
        // refused, while r = 2 and r = 8 fill cells just outside it.
        const bool onLoop =
            (col == loopColumn || col == loopColumn + 6) && r >= loopRow && r <= loopRow + 3;
        if (!onLoop && col < kMazeColumns - 2) {
            wall[r][col] = true;
            wall[r + 1][col] = true;
        }
    }
    return wall;
}

} // namespace

TRetroClip MazeChase(const TSceneParams& p)
{
    static const std::vector<std::string_view> kGhost[2] = {
        {"..111..", ".11111.", "1231231", "1331331", "1111111", "1111111", "1.1.1.1"},
        {"..111..", ".11111.", "1231231", "1331331", "1111111", "1111111", ".1.1.1."}};
    TRetroClip clip(p.hueShift);
    TRetroPalette& pal = clip.palette;
    const uint8_t wallFill = pal.Tint(0x101868), wallEdge = pal.Tint(0x3050F0);
    const uint8_t dot = pal.Add(0xF0C8A0), muncher = pal.Add(0xF8E020), ink = pal.Add(0xF0F0F0);
    const uint8_t ghosts[3] = {pal.Add(0xF03030), pal.Add(0xF0A0D0), pal.Add(0x40E0F0)};
    const uint8_t white = pal.Add(0xFFFFFF), pupil = pal.Add(0x2030C0);
    TRetroRandom random(p.seed);
    // Both land on corridors, and the largest column, 22, puts the right side on 28, the last
    // vertical corridor. They are drawn before BuildMaze because it needs them to spare the
    // circuit.
    const int loopColumn = 1 + 3 * random.Range(1, 7), loopRow = 1 + 3 * random.Range(0, 2);
    const auto wall = BuildMaze(random, loopColumn, loopRow);
    // The circuit around two islands: 6 tiles wide, 3 high, clockwise.
    const int x0 = loopColumn * kMazeTile, y0 = kMazeTop + loopRow * kMazeTile;
    const int w = 6 * kMazeTile, h = 3 * kMazeTile, length = 2 * (w + h);
    // Turns a distance in pixels along the circuit into a position and a heading: 0 right, 1 down,
    // 2 left, 3 up. The remainder keeps the sign of a negative distance, hence the added length:
    // with length 108, -20 becomes 88, on the bottom side at x0 + 36 - 34 = x0 + 2.
    auto along = [&](int distance, int& x, int& y, int& dir) {
        distance = ((distance % length) + length) % length;
        if (distance < w)
            x = x0 + distance, y = y0, dir = 0;
        else if (distance < w + h)
            x = x0 + w, y = y0 + distance - w, dir = 1;
        else if (distance < 2 * w + h)
            x = x0 + w - (distance - w - h), y = y0 + h, dir = 2;
        else
            x = x0, y = y0 + h - (distance - 2 * w - h), dir = 3;
    };
    auto onCircuit = [&](int col, int r) {
        const int lc = loopColumn, lr = loopRow;
        return ((r == lr || r == lr + 3) && col >= lc && col <= lc + 6) ||
               ((col == lc || col == lc + 6) && r >= lr && r <= lr + 3);
    };
    const int n = p.frameCount, score = random.Range(20, 400) * 10;
    DrawFrames(clip, p, [&](TPixelCanvas& c, int i) {
        c.Text(4, 2, "1UP " + ScoreText(score, 5), ink);
        c.Text(120, 2, "HIGH " + ScoreText(score * 4 + 90, 5), ink);
        for (int r = 0; r < kMazeRows; ++r)
            for (int col = 0; col < kMazeColumns; ++col) {
                const int x = col * kMazeTile, y = kMazeTop + r * kMazeTile;
                if (wall[r][col]) {
                    c.FillRect(x, y, kMazeTile, kMazeTile, wallFill);
                    // Cells outside the grid do not count as open, so the outer border gets an
                    // edge line only on its inner side.
                    auto open = [&](int dr, int dc) {
                        const int rr = r + dr, cc = col + dc;
                        return rr >= 0 && cc >= 0 && rr < kMazeRows && cc < kMazeColumns &&
                               !wall[rr][cc];
                    };
                    if (open(-1, 0))
                        c.FillRect(x, y, kMazeTile, 1, wallEdge);
                    if (open(1, 0))
                        c.FillRect(x, y + kMazeTile - 1, kMazeTile, 1, wallEdge);
                    if (open(0, -1))
                        c.FillRect(x, y, 1, kMazeTile, wallEdge);
                    if (open(0, 1))
                        c.FillRect(x + kMazeTile - 1, y, 1, kMazeTile, wallEdge);
                } else if (!onCircuit(col, r)) {
                    // The four large dots show for two frames out of every four. The second test
                    // on corner stops a small dot from appearing while a large one is off.
                    const bool corner =
                        (r == 1 || r == kMazeRows - 2) && (col == 1 || col == kMazeColumns - 3);
                    if (corner && i % 4 < 2)
                        c.FillRect(x + 1, y + 1, 4, 4, dot);
                    else if (!corner)
                        c.FillRect(x + 2, y + 2, 2, 2, dot);
                }
            }
        int x, y, dir;
        along(i * length / n, x, y, dir);
        c.FillCircle(x + 3, y + 3, 4, muncher);
        const int mouth = (i % 3) + 1;
        const int dx[4] = {1, 0, -1, 0}, dy[4] = {0, 1, 0, -1};
        // Cuts the mouth as a wedge that widens away from the centre, k along the heading and s
        // across it. With mouth = 3 the half-widths are 0, 1, 2 and 3. Division truncates towards
        // zero on both sides, so the wedge stays symmetrical.
        for (int k = 1; k <= 4; ++k)
            for (int s = -mouth * k / 4; s <= mouth * k / 4; ++s)
                c.Put(x + 3 + dx[dir] * k + dy[dir] * s, y + 3 + dy[dir] * k + dx[dir] * s, 0);
        // Ghosts follow the same path, 20, 34 and 48 pixels behind. They overwrite x, y and dir,
        // so this has to come after the mouth is cut. The remainder keeps g within the three ghost
        // colours.
        for (int g = 0; g < 1 + p.variant % 3; ++g) {
            along(i * length / n - 20 - g * 14, x, y, dir);
            c.Sprite(x, y - 1, kGhost[i % 2], "123", {ghosts[g], white, pupil});
        }
    });
    return clip;
}

} // namespace vxassets
