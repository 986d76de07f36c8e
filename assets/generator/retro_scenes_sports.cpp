// Tables and sports: pinball, tennis and football.

#include <algorithm>
#include <cmath>
#include <string>

#include "retro_scene_frames.h"
#include "retro_scenes.h"

namespace vxassets {

// Builds three looping clips the same way: a scene registers its colours in the clip's palette,
// takes its fixed choices from a random generator seeded with p.seed, and hands DrawFrames a
// function that paints one frame. Everything random is settled before DrawFrames runs, so a frame
// depends only on its index and the frames stay consistent with each other. Movement comes from
// Phase, whose value goes into sines with whole turns, so paths close where the clip repeats.
// Tennis and football index three-entry tables with p.variant, which must therefore be 0 to 2;
// both draw their figures through DrawPlayer.
TRetroClip PinballTable(const TSceneParams& p)
{
    TRetroClip clip(p.hueShift);
    TRetroPalette& pal = clip.palette;
    const uint8_t table = pal.Tint(0x182060), rail = pal.Tint(0xA0A8D0), ball = pal.Add(0xF0F0F0);
    const uint8_t bumper = pal.Tint(0xE03070), lit = pal.Tint(0xFFE060),
                  flipper = pal.Tint(0xF08020);
    const uint8_t lane = pal.Tint(0x30C0E0), ink = pal.Add(0xFFFFFF), panel = pal.Tint(0x401030);
    TRetroRandom random(p.seed);
    struct TBumper {
        int x, y, r;
    };
    std::vector<TBumper> bumpers;
    for (int b = 0; b < 3 + p.variant; ++b)
        bumpers.push_back({30 + random.Range(0, 60), 22 + random.Range(0, 30), 5 + b % 2 * 2});
    // The base score is a multiple of 100. Each frame later adds its whole percentage of the loop
    // times 10: frame 15 of 16 gives 1500 / 16 = 93, so 930 points.
    const int n = p.frameCount, score = random.Range(100, 9999) * 100;
    const int left = 8, right = 120;
    DrawFrames(clip, p, [&](TPixelCanvas& c, int i) {
        c.FillRect(left, 4, right - left, 94, table);
        c.Line(left, 70, left + 36, 88, rail), c.Line(right - 1, 70, right - 37, 88, rail);
        c.FrameRect(left - 1, 3, right - left + 2, 96, rail);
        c.Line(left, 14, left + 10, 4, rail), c.Line(right - 1, 14, right - 11, 4, rail);
        // The lit lamp is the one where k + i / 2 divides by 4, so it moves one lamp to the left
        // every two frames and wraps from the first to the last.
        for (int k = 0; k < 4; ++k)
            c.FillRect(24 + k * 22, 8, 2, 8, lane),
                c.FillRect(30 + k * 22, 60, 6, 2, (k + i / 2) % 4 == 0 ? lit : lane);
        const double t = Phase(i, n);
        // One horizontal and two vertical swings per loop make a closed figure. It keeps bx within
        // 20 to 108 and by within 12 to 88, inside the table's walls.
        const int bx = 64 + int(44 * std::sin(kTau * t));
        const int by = 50 + int(38 * std::sin(kTau * 2 * t + 0.9));
        for (const TBumper& b : bumpers) {
            // The test compares each axis on its own, so the zone is a square around the bumper:
            // with radius 5 it lights while the ball is less than 11 pixels away both ways.
            const bool hit = std::abs(bx - b.x) < b.r + 6 && std::abs(by - b.y) < b.r + 6;
            c.FillCircle(b.x, b.y, b.r, hit ? lit : bumper);
            c.Circle(b.x, b.y, b.r, rail);
        }
        // Both flippers rise together while the ball is in the low part of the table. Each is two
        // lines one pixel apart, which gives it thickness.
        const bool up = by > 70;
        c.Line(left + 36, 88, left + 52, up ? 82 : 94, flipper);
        c.Line(left + 36, 89, left + 52, up ? 83 : 95, flipper);
        c.Line(right - 37, 88, right - 53, up ? 82 : 94, flipper);
        c.Line(right - 37, 89, right - 53, up ? 83 : 95, flipper);
        c.FillCircle(bx, by, 2, ball);
        c.FillRect(128, 4, 60, 94, panel);
        c.Text(134, 10, "SCORE", ink);
        c.Text(134, 18, ScoreText(score + (i * 100) / n * 10, 7), lit);
        c.Text(134, 34, "BALL " + std::to_string(1 + p.seed % 3), ink);
        c.Text(134, 50, "BONUS", ink);
        c.Text(134, 58, "X" + std::to_string(2 + p.variant), lit);
        if (i % 4 < 2)
            c.Text(134, 78, "JACKPOT!", bumper);
    });
    return clip;
}

namespace {

// A little player of 5 x 9 pixels with two leg poses.
void DrawPlayer(TPixelCanvas& c, int x, int y, uint8_t shirt, uint8_t skin, int pose)
{
    // The two poses differ only in the last row, legs apart or together. Key 3 maps to the shirt
    // colour again, so the legs match the shirt.
    static const std::vector<std::string_view> kPlayer[2] = {
        {".22.", ".22.", "1111", "1111", ".11.", ".33.", "3..3"},
        {".22.", ".22.", "1111", "1111", ".11.", ".33.", ".33."}};
    // pose must not be negative, since a negative remainder would index before the array.
    c.Sprite(x, y, kPlayer[pose % 2], "123", {shirt, skin, shirt});
}

} // namespace

// The court, net and players sit at fixed rows, and only the ball's path and the players' sway
// depend on the frame. The ball's x steers both players, so they follow it across the court.
TRetroClip TennisMatch(const TSceneParams& p)
{
    TRetroClip clip(p.hueShift);
    TRetroPalette& pal = clip.palette;
    const uint32_t courts[3] = {0x2E8A3C, 0xC0603A, 0x3A60B0};
    // The mask clears the top bit of each channel, so channels from 0x80 up lose 0x80 and lower
    // ones stay: 0xC0603A becomes 0x40603A.
    const uint8_t surround = pal.Tint(courts[p.variant] & 0x7F7F7F);
    const uint8_t court = pal.Tint(courts[p.variant]), line = pal.Add(0xF8F8F8);
    const uint8_t net = pal.Add(0x303030), ball = pal.Add(0xE8F040), shade = pal.Add(0x181818);
    const uint8_t red = pal.Tint(0xE83030), blue = pal.Tint(0x3060F0), skin = pal.Add(0xF0B880);
    const uint8_t ink = pal.Add(0xFFFFFF);
    static const char* kPoints[] = {"0", "15", "30", "40"};
    TRetroRandom random(p.seed);
    const std::string score =
        std::string(kPoints[random.Range(0, 3)]) + "-" + kPoints[random.Range(0, 3)] + "  GAMES " +
        std::to_string(random.Range(0, 5)) + "-" + std::to_string(random.Range(0, 5));
    const int n = p.frameCount;
    DrawFrames(clip, p, [&](TPixelCanvas& c, int i) {
        c.FillRect(0, 9, kRetroWidth, 91, surround);
        // The court narrows towards the far end.
        for (int y = 14; y < 98; ++y) {
            // Half the width grows from 34 at row 14 to 55 at row 97. The baselines and service
            // lines below use fixed coordinates, so a change of this slope means changing them
            // too.
            const int half = 34 + (y - 14) * 22 / 84;
            c.FillRect(96 - half, y, 2 * half, 1, court);
            c.Put(96 - half, y, line), c.Put(95 + half, y, line);
            const int single = half * 3 / 4;
            c.Put(96 - single, y, line), c.Put(95 + single, y, line);
        }
        c.FillRect(62, 14, 68, 1, line), c.FillRect(40, 97, 112, 1, line);
        c.FillRect(70, 34, 52, 1, line), c.FillRect(52, 77, 88, 1, line);
        c.FillRect(96, 34, 1, 43, line);
        c.FillRect(48, 54, 96, 3, net), c.FillRect(48, 53, 96, 1, line);
        const double t = Phase(i, n);
        const int travel = PingPong(i, n, 70);
        const int bx = 80 + int(24 * std::sin(kTau * t));
        // The absolute sine gives two hops per loop, each up to 14 pixels high.
        const int lift = int(14 * std::fabs(std::sin(kTau * t)));
        const int by = 22 + travel;
        // The far player's sway trails the ball's phase by 0.15 of a loop. The near one sways the
        // opposite way, and its pose is offset by one so their legs are out of step.
        DrawPlayer(c, bx - 8 + int(6 * std::sin(kTau * (t - 0.15))), 12, blue, skin, i / 2);
        DrawPlayer(c, bx + 6 - int(6 * std::sin(kTau * (t + 0.1))), 88, red, skin, i / 2 + 1);
        // The shadow stays on the ground row while the ball is raised by lift, and the gap between
        // them shows the height.
        c.FillRect(bx, by + 1, 3, 1, shade);
        c.FillRect(bx, by - lift, 2, 2, ball);
        c.FillRect(0, 0, kRetroWidth, 9, 0);
        c.Text(4, 2, score, ink);
        c.Text(150, 2, "SET " + std::to_string(1 + p.seed % 3), ball);
    });
    return clip;
}

// Players wander around fixed home spots while the ball is passed between four of them. The fourth
// pass returns to the first player, which closes the loop.
TRetroClip FootballMatch(const TSceneParams& p)
{
    TRetroClip clip(p.hueShift);
    TRetroPalette& pal = clip.palette;
    const uint8_t grassA = pal.Tint(0x2C9C38), grassB = pal.Tint(0x249030),
                  line = pal.Add(0xF0F0F0);
    const uint32_t kits[3][2] = {{0xE83030, 0x3060F0}, {0xF0E040, 0x202020}, {0xF0F0F0, 0x30B0E0}};
    const uint8_t home = pal.Add(kits[p.variant][0]), away = pal.Add(kits[p.variant][1]);
    const uint8_t skin = pal.Add(0xF0B880), ball = pal.Add(0xFFFFFF), ink = pal.Add(0xF8F8F8);
    const uint8_t board = pal.Tint(0x102040);
    TRetroRandom random(p.seed);
    struct TPlayer {
        int x, y;
        bool home;
    };
    // Even indices are home players, which the passers list relies on. The braces evaluate left to
    // right, so x is drawn before y, and the goals come after all players; another order would
    // change the picture for a given seed.
    std::vector<TPlayer> players;
    for (int k = 0; k < 10; ++k)
        players.push_back({random.Range(12, 176), random.Range(14, 88), k % 2 == 0});
    // The ball goes round four home players, one pass per quarter loop.
    const int passers[4] = {0, 2, 4, 6};
    const int n = p.frameCount, goalsHome = random.Range(0, 4), goalsAway = random.Range(0, 4);
    DrawFrames(clip, p, [&](TPixelCanvas& c, int i) {
        for (int x = 0; x < kRetroWidth; x += 16)
            c.FillRect(x, 9, 16, 91, (x / 16) % 2 ? grassA : grassB);
        c.FrameRect(4, 11, 184, 87, line);
        c.FillRect(96, 11, 1, 87, line);
        c.Circle(96, 54, 12, line);
        c.FrameRect(4, 34, 22, 41, line), c.FrameRect(166, 34, 22, 41, line);
        c.FrameRect(1, 46, 4, 17, line), c.FrameRect(187, 46, 4, 17, line);
        const double t = Phase(i, n);
        // The ball needs the players' places in this very frame, sway included, so they are
        // collected before the pass is worked out.
        std::vector<std::pair<int, int>> spots;
        for (size_t k = 0; k < players.size(); ++k) {
            const TPlayer& player = players[k];
            const int x = player.x + int(6 * std::sin(kTau * t + double(k)));
            const int y = player.y + int(4 * std::cos(kTau * t + double(k) * 1.3));
            spots.push_back({x, y});
            DrawPlayer(c, x, y, player.home ? home : away, skin, i / 2 + int(k));
        }
        // The lower bound of 1 avoids a division by zero in clips under four frames, and the cap
        // of 3 gives leftover frames to the last pass. With 18 frames a quarter is 4, and the last
        // pass runs from frame 12 with a span of 6.
        const int quarter = std::max(1, n / 4), leg = std::min(3, i / quarter);
        const auto [fromX, fromY] = spots[size_t(passers[leg])];
        const auto [toX, toY] = spots[size_t(passers[(leg + 1) % 4])];
        const int step = i - leg * quarter, span = leg == 3 ? n - 3 * quarter : quarter;
        // The offset of 7 rows puts the ball at the foot of the seven-row sprite.
        c.FillRect(fromX + (toX - fromX) * step / span + 1, fromY + 7 + (toY - fromY) * step / span,
                   2, 2, ball);
        c.FillRect(0, 0, kRetroWidth, 9, board);
        c.Text(4, 2,
               "HOME " + std::to_string(goalsHome) + "-" + std::to_string(goalsAway) + " AWAY",
               ink);
        // The seconds run from 10 to at most 58, so they keep two digits without padding.
        c.Text(150, 2, std::to_string(10 + p.seed % 80) + ":" + std::to_string(10 + i * 49 / n),
               ink);
    });
    return clip;
}

} // namespace vxassets
