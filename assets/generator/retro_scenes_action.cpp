// Games that scroll or drive: a platform runner, a road racer, a helicopter
// in a cave, a top-down tank battle. Scrolling layers move a whole number of
// pattern lengths per loop so the clip joins up.

#include <algorithm>
#include <cmath>
#include <string>

#include "retro_scene_frames.h"
#include "retro_scenes.h"

namespace vxassets {
namespace {

// Other numbers depend on this length: the hills repeat every 48 pixels at half speed, the brick
// joints every 8, and the cave has 12 points 8 pixels apart. Changing it alone would break the
// join of the loop.
constexpr int kWorldPeriod = 96; // length of the repeating scenery in pixels

int Wrap(int value, int period)
{
    // The second modulo brings negative values into 0 to period - 1: -5 with period 96 gives 91.
    return ((value % period) + period) % period;
}

int Shift(int frame, int frameCount, int distance = kWorldPeriod)
{
    // Frame frameCount would give the full distance, which looks the same as frame 0. With 12
    // frames the scenery moves 8 pixels a frame and the last shift is 88.
    return frame * distance / frameCount;
}

} // namespace

// The hero stays at x = 40 while the ground, blocks and coins slide left by one period per loop.
// The jump is computed from the same shift as the pit, so the two cannot drift apart.
TRetroClip PlatformRunner(const TSceneParams& p)
{
    static const std::vector<std::string_view> kBody = {"..1111..", ".111111.", ".44222..",
                                                        ".422242.", "..2222..", ".113311.",
                                                        "11133111", "2.3333.2", "..3333.."};
    // Poses 0 and 1 alternate for running and pose 2 is the jump. Three leg rows under nine body
    // rows make the 12 pixels subtracted from the ground line below.
    static const std::vector<std::string_view> kLegs[3] = {{".33..33.", ".44..44.", "44....44"},
                                                           {"...33...", "...44...", "..444..."},
                                                           {".33..3..", "44...44.", "........"}};
    TRetroClip clip(p.hueShift);
    TRetroPalette& pal = clip.palette;
    const uint32_t skies[3] = {0x5C94FC, 0x402868, 0x000000};
    const uint8_t sky = p.variant == 2 ? 0 : pal.Tint(skies[p.variant]);
    const uint8_t hill = pal.Tint(0x208838), cloud = pal.Add(0xF0F0F8), grass = pal.Tint(0x58D850);
    const uint8_t brick = pal.Tint(0xB05020), mortar = pal.Tint(0x602810);
    const uint8_t block = pal.Tint(0xF0A830), mark = pal.Tint(0x804010), coin = pal.Add(0xF8D838);
    const uint8_t red = pal.Add(0xE02818), skin = pal.Add(0xF8B888), blue = pal.Add(0x2838C8);
    const uint8_t dark = pal.Add(0x402008), ink = pal.Add(0xFFFFFF);
    TRetroRandom random(p.seed);
    // The pit starts at 50 to 60 and is 16 wide, so it ends by 76 and never crosses the end of the
    // 96-pixel period, which lets a plain range test find it.
    const int gap = 50 + random.Range(0, 10), score = random.Range(10, 900) * 100;
    const int n = p.frameCount, heroX = 40;
    DrawFrames(clip, p, [&](TPixelCanvas& c, int i) {
        const int shift = Shift(i, n);
        c.Fill(sky);
        if (p.variant == 2)
            for (int s = 0; s < 24; ++s)
                c.Put((s * 37) % 192, 12 + (s * 23) % 50, cloud);
        for (int k = 0; k < 3; ++k)
            c.FillCircle(30 + k * 62 + (p.seed % 7) * 3, 22 + (k % 2) * 8, 5, cloud),
                c.FillCircle(37 + k * 62 + (p.seed % 7) * 3, 21 + (k % 2) * 8, 6, cloud);
        for (int x = 0; x < kRetroWidth; ++x) {
            // Hills are triangles 18 high with the peak at 24. Half the shift covers 48 pixels per
            // loop, exactly one hill, so they look farther away and still join up.
            const int wx = Wrap(x + shift / 2, 48), height = std::max(0, 18 - std::abs(wx - 24));
            c.FillRect(x, 80 - height, 1, height, hill);
            const int gx = Wrap(x + shift, kWorldPeriod);
            if (gx >= gap && gx < gap + 16)
                continue;
            c.FillRect(x, 80, 1, 3, grass);
            for (int y = 83; y < kRetroHeight; ++y) {
                // Every fifth row is mortar, and the upright joints move by 4 pixels in alternate
                // courses. Using gx for the joints makes the bricks scroll with the ground.
                const bool course = (y - 83) % 5 == 4;
                const bool joint = Wrap(gx + ((y - 83) / 5 % 2) * 4, 8) == 0;
                c.Put(x, y, course || joint ? mortar : brick);
            }
        }
        // Copies lie one period apart; the one for k = 2 comes in from the right as shift grows,
        // and the canvas clips what is off screen.
        for (int k = -1; k < 3; ++k) {
            const int base = k * kWorldPeriod - shift;
            for (int b = 0; b < 2; ++b) {
                c.FillRect(base + 6 + b * 14, 52, 9, 9, block);
                c.FrameRect(base + 6 + b * 14, 52, 9, 9, mark);
                c.Text(base + 9 + b * 14, 54, "?", mark);
            }
            for (int m = 0; m < 3; ++m) {
                // Each coin is one pixel wide in one frame of four and three wide otherwise, which
                // reads as spinning; adding m lets neighbours turn in sequence.
                const int width = (i + m) % 4 == 0 ? 1 : 3;
                c.FillRect(base + gap + 2 + m * 5 + (3 - width) / 2, 60 - (m % 2) * 5, width, 5,
                           coin);
            }
        }
        // u counts pixels since take-off. At u = 0 the pit's left edge is at x = 72; at u = 48 the
        // pit spans 24 to 39 and has just passed the hero's left side at 40.
        const int u = Wrap(heroX + 8 + 24 - gap + shift, kWorldPeriod);
        const bool jumping = u < 48;
        // A parabola that is 0 at u = 0 and u = 48 and peaks at u = 24 with 88 * 24 * 24 / 2304 =
        // 22 pixels. Multiplying before dividing keeps the steps in integer arithmetic.
        const int lift = jumping ? 88 * u * (48 - u) / (48 * 48) : 0;
        const int top = 80 - 12 - lift;
        c.Sprite(heroX, top, kBody, "1234", {red, skin, blue, dark});
        c.Sprite(heroX, top + 9, kLegs[jumping ? 2 : (i / 2) % 2], "1234", {red, skin, blue, dark});
        c.Text(4, 2, "SCORE " + ScoreText(score), ink);
        c.Text(78, 2, "COINS*" + std::to_string(10 + p.seed % 40), coin);
        c.Text(130, 2,
               "WORLD " + std::to_string(1 + p.variant) + "-" + std::to_string(1 + p.seed % 4),
               ink);
    });
    return clip;
}

TRetroClip RoadRacer(const TSceneParams& p)
{
    TRetroClip clip(p.hueShift);
    TRetroPalette& pal = clip.palette;
    const uint32_t skies[3] = {0x58A8F8, 0xF07848, 0x181848};
    const uint8_t sky = pal.Tint(skies[p.variant]), mountain = pal.Tint(0x6858A0);
    const uint8_t grassA = pal.Tint(0x30A030), grassB = pal.Tint(0x208020);
    const uint8_t roadA = pal.Add(0x686868), roadB = pal.Add(0x606060), line = pal.Add(0xF0F0F0);
    const uint8_t kerb = pal.Add(0xE02020), body = pal.Tint(0xE03030), rival = pal.Tint(0x3070F0);
    const uint8_t glass = pal.Add(0x80C8F0), tyre = pal.Add(0x202020), ink = pal.Add(0xFFFF60);
    TRetroRandom random(p.seed);
    // From -1.0, bending left, to 1.0, bending right, in tenths.
    const double curve = (random.Range(0, 20) - 10) / 10.0;
    const int horizon = 40, n = p.frameCount, laps = 1 + p.variant % 3;
    std::vector<int> peaks;
    for (int k = 0; k < 9; ++k)
        peaks.push_back(random.Range(6, 16));
    // cx is the middle of the car and y its top; it covers 12 by 5 units of scale. The tyres go
    // first so that the body hides their inner parts.
    auto drawCar = [&](TPixelCanvas& c, int cx, int y, int scale, uint8_t colour) {
        c.FillRect(cx - 6 * scale, y + 2 * scale, 3 * scale, 3 * scale, tyre);
        c.FillRect(cx + 3 * scale, y + 2 * scale, 3 * scale, 3 * scale, tyre);
        c.FillRect(cx - 5 * scale, y + scale, 10 * scale, 3 * scale, colour);
        c.FillRect(cx - 3 * scale, y, 6 * scale, 2 * scale, colour);
        c.FillRect(cx - 2 * scale, y, 4 * scale, scale, glass);
    };
    DrawFrames(clip, p, [&](TPixelCanvas& c, int i) {
        c.FillRect(0, 0, kRetroWidth, horizon, sky);
        for (int x = 0; x < kRetroWidth; ++x) {
            const int k = x / 24, t = x % 24;
            // Each peak is a triangle over 24 columns that falls to 0 at its left edge, so
            // neighbours of different height meet without a step.
            const int height = peaks[size_t(k)] * (12 - std::abs(t - 12)) / 12;
            c.FillRect(x, horizon - height, 1, height, mountain);
        }
        // Stripes repeat every 20 units of depth, so 40 units per loop are two whole repeats and
        // the road joins up.
        const double offset = double(i) * 40 / n;
        for (int y = horizon; y < kRetroHeight; ++y) {
            const int dy = y - horizon + 1;
            // Dividing by the row's distance below the horizon gives the perspective, and dy
            // starts at 1, so it never divides by zero. At offset 0, depths 10 to 20 fill rows 21
            // to 40 and depths 20 to 30 only rows 14 to 20. A growing offset moves the stripes
            // down towards the viewer.
            const double depth = 400.0 / dy + offset;
            const bool even = int(depth / 10) % 2 == 0;
            // The square makes the bend strongest at the horizon, about 48 pixels for curve 1, and
            // zero at dy = 60, so the near road stays centred on x = 96.
            const double bend = curve * 50 * (1 - double(dy) / 60) * (1 - double(dy) / 60);
            const int centre = 96 + int(bend), half = 4 + dy * 3 / 2, rumble = 1 + dy / 10;
            c.FillRect(0, y, kRetroWidth, 1, even ? grassA : grassB);
            c.FillRect(centre - half - rumble, y, 2 * (half + rumble), 1, even ? kerb : line);
            c.FillRect(centre - half, y, 2 * half, 1, even ? roadA : roadB);
            if (even)
                c.FillRect(centre - dy / 20, y, 1 + dy / 10, 1, line);
        }
        // At this height the road's centre is off by about 21 * curve, so curve * 20 keeps the
        // rival on the road. Subtracting 12 turns the 0 to 24 bounce into a sway to both sides.
        const int rivalX = 96 + int(curve * 20) + PingPong(i, n, 24) - 12;
        drawCar(c, rivalX, 60, 1, rival);
        drawCar(c, 96 + int(4 * std::sin(kTau * Phase(i, n))), 84, 2, body);
        c.Text(4, 2, "TIME " + std::to_string(60 - p.seed % 30), ink);
        c.Text(62, 2, "SPEED " + std::to_string(180 + PingPong(i, n, 12)) + "KM", ink);
        c.Text(150, 2, "LAP " + std::to_string(laps) + "/3", ink);
    });
    return clip;
}

TRetroClip CaveHelicopter(const TSceneParams& p)
{
    static const std::vector<std::string_view> kHeli = {
        ".......11.......", "......1111....3.", "..22.111111..333", "2222211111111.3.",
        "..2..11111111...", "......1111......", ".....4....4.....", "....4444444444.."};
    TRetroClip clip(p.hueShift);
    TRetroPalette& pal = clip.palette;
    const uint32_t rocks[3] = {0x30A040, 0xB04828, 0x4878C8};
    const uint8_t rock = pal.Tint(rocks[p.variant]);
    // Setting bit 0x40 in each channel lifts dark ones, so the edge stands out from the rock:
    // 0x30A040 becomes 0x70E040.
    const uint8_t edge = pal.Tint((rocks[p.variant] | 0x404040) & 0xF0F0F0);
    const uint8_t body = pal.Tint(0xF0C820), cockpit = pal.Add(0x60E0F0), tail = pal.Add(0xA0A0A0);
    const uint8_t skid = pal.Add(0x707070), rotor = pal.Add(0xE0E0E0), smoke = pal.Add(0x505050);
    const uint8_t ink = pal.Add(0xFFFFFF);
    TRetroRandom random(p.seed);
    // Heights of roof and floor at 12 control points, wrapped smoothly.
    int roof[12], floor[12];
    for (int k = 0; k < 12; ++k) {
        roof[k] = random.Range(12, 30);
        // The floor's limit depends on the roof, so the roof must be chosen first. The tightest
        // pair, 30 and 26, leaves 44 open rows for the helicopter.
        floor[k] = random.Range(8, std::min(26, 100 - roof[k] - 44));
    }
    // Blends linearly between two neighbouring points: 12 and 20 at t = 2 give (12 * 6 + 20 * 2) /
    // 8 = 14. The index modulo 12 joins the last point to the first, so the cave has no seam.
    auto height = [&](const int* points, int wx) {
        const int k = Wrap(wx, kWorldPeriod) / 8, t = Wrap(wx, kWorldPeriod) % 8;
        return (points[k] * (8 - t) + points[(k + 1) % 12] * t) / 8;
    };
    const int n = p.frameCount, heliX = 40;
    DrawFrames(clip, p, [&](TPixelCanvas& c, int i) {
        const int shift = Shift(i, n);
        for (int x = 0; x < kRetroWidth; ++x) {
            const int top = height(roof, x + shift),
                      bottom = kRetroHeight - height(floor, x + shift);
            c.FillRect(x, 9, 1, top - 9, rock);
            c.Put(x, top - 1, edge);
            c.FillRect(x, bottom, 1, kRetroHeight - bottom, rock);
            c.Put(x, bottom, edge);
        }
        // Averaging the middle of the passage over the sprite's 16 columns smooths the flight
        // path. Taking off 4 centres the 8-row sprite, and the sine adds two whole bobs per loop.
        int middle = 0;
        for (int x = heliX; x < heliX + 16; ++x)
            middle += (height(roof, x + shift) + kRetroHeight - height(floor, x + shift)) / 2;
        const int y = middle / 16 - 4 + int(2 * std::sin(kTau * Phase(i, n) * 2));
        for (int puff = 1; puff <= 3; ++puff)
            c.FillCircle(heliX - puff * 7 - (i % 2), y + 3 + puff % 2, 3 - puff / 2, smoke);
        c.Sprite(heliX, y, kHeli, "1234", {body, tail, tail, skid});
        c.Put(heliX + 8, y + 2, cockpit), c.Put(heliX + 9, y + 2, cockpit);
        // The rotor alternates between 16 and 6 pixels wide, which reads as turning blades.
        const int blade = i % 2 == 0 ? 8 : 3;
        c.FillRect(heliX + 8 - blade, y - 1, 2 * blade, 1, rotor);
        c.FillRect(0, 0, kRetroWidth, 9, 0);
        c.Text(4, 2, "DISTANCE " + ScoreText(int(p.seed % 900) * 10 + i, 5), ink);
        c.Text(140, 2, "BEST " + ScoreText(9000 + int(p.seed % 999), 5), edge);
    });
    return clip;
}

namespace {

// A tank of 10 x 10 pixels facing dir (0 right, 1 down, 2 left, 3 up); its
// tracks move with the frame.
void DrawTank(TPixelCanvas& c, int x, int y, int dir, uint8_t body, uint8_t track, int frame)
{
    const bool across = dir % 2 == 0;
    for (int k = 0; k < 10; ++k) {
        // One track pixel in three is black, and the pattern moves by one pixel per frame.
        const uint8_t shade = (k + frame) % 3 == 0 ? 0 : track;
        if (across)
            c.FillRect(x + k, y, 1, 2, shade), c.FillRect(x + k, y + 8, 1, 2, shade);
        else
            c.FillRect(x, y + k, 2, 1, shade), c.FillRect(x + 8, y + k, 2, 1, shade);
    }
    c.FillRect(x + 2, y + 2, 6, 6, body);
    c.FillRect(x + 3, y + 3, 4, 4, track);
    const int dx[4] = {1, 0, -1, 0}, dy[4] = {0, 1, 0, -1};
    // The barrel is two pixels thick and starts in the middle. The added comparisons line up its
    // two halves for each direction; facing right, both run from x + 5 to x + 10, one pixel beyond
    // the tank's square.
    for (int k = 0; k < 6; ++k)
        c.Put(x + 4 + dx[dir] * k + (dir == 0), y + 4 + dy[dir] * k + (dir == 1), body),
            c.Put(x + 5 + dx[dir] * k - (dir == 2), y + 5 + dy[dir] * k - (dir == 3), body);
}

} // namespace

TRetroClip TankBattle(const TSceneParams& p)
{
    TRetroClip clip(p.hueShift);
    TRetroPalette& pal = clip.palette;
    const uint8_t floor = p.variant == 1 ? pal.Tint(0x3A3020) : 0;
    const uint8_t brick = pal.Tint(0xB04C1C), mortar = pal.Add(0x5A5A5A), steel = pal.Add(0xB8B8C8);
    const uint8_t tree = pal.Tint(0x208028), water = pal.Tint(0x2050D0);
    const uint8_t player = pal.Tint(0xE8C830), playerTrack = pal.Tint(0x806818);
    const uint8_t enemy = pal.Add(0xD8D8D8), enemyTrack = pal.Add(0x787878);
    const uint8_t fire = pal.Add(0xF8F8F8), blast = pal.Add(0xF06020), ink = pal.Add(0xF0F0F0);
    TRetroRandom random(p.seed);
    // 24 tiles of 8 fill the width of 192, and 11 rows below the 10-pixel status bar end at 98,
    // leaving two rows of bare floor.
    constexpr int kColumns = 24, kRows = 11, kTile = 8, kTop = 10;
    std::vector<int> map(kColumns * kRows, 0);
    // Rows 8 to 10 stay empty for the player, who drives at y = 88.
    for (int r = 0; r < 8; ++r)
        for (int col = 0; col < kColumns; ++col) {
            // The column ranges are the lanes of the two enemies and row 0 is kept clear for the
            // explosion. Moving a tank means moving its lane as well.
            const bool lane = (col >= 3 && col <= 5) || (col >= 17 && col <= 19) || r == 0;
            // The roll is taken for lane tiles too, so changing the lanes does not alter the tiles
            // elsewhere for the same seed.
            const int roll = random.Range(0, 99);
            if (!lane)
                map[size_t(r * kColumns + col)] = roll < 40   ? 1
                                                  : roll < 47 ? 2
                                                  : roll < 55 ? 3
                                                  : roll < 60 ? 4
                                                              : 0;
        }
    // The player fires twice per loop. The minimum of 2 leaves at least one frame of flight before
    // the explosion and avoids a modulo by zero.
    const int n = p.frameCount, half = std::max(2, n / 2);
    DrawFrames(clip, p, [&](TPixelCanvas& c, int i) {
        c.FillRect(0, kTop, kRetroWidth, kRetroHeight - kTop, floor);
        for (int r = 0; r < kRows; ++r)
            for (int col = 0; col < kColumns; ++col) {
                const int x = col * kTile, y = kTop + r * kTile,
                          kind = map[size_t(r * kColumns + col)];
                if (kind == 1) {
                    c.FillRect(x, y, kTile, kTile, brick);
                    c.FillRect(x, y + 3, kTile, 1, mortar), c.FillRect(x, y + 7, kTile, 1, mortar);
                    c.FillRect(x + 3, y, 1, 3, mortar), c.FillRect(x + 7, y + 4, 1, 3, mortar);
                } else if (kind == 2) {
                    c.FillRect(x, y, kTile, kTile, steel);
                    c.FillRect(x + 2, y + 2, 4, 4, mortar);
                } else if (kind == 4) {
                    c.FillRect(x, y, kTile, kTile, water);
                    c.FillRect(x + (i + r) % 6, y + 3, 2, 1, fire);
                }
            }
        // The direction flips at n / 2, where PingPong turns back, so the tank faces the way it
        // moves. The enemies do the same with offsets of a third and two thirds of a loop, which
        // keeps them out of step.
        const int px = 16 + PingPong(i, n, 150), pdir = (i % n) < n / 2 ? 0 : 2;
        DrawTank(c, px, 88, pdir, player, playerTrack, i);
        const int ey = 12 + PingPong(i + n / 3, n, 60);
        DrawTank(c, 3 * kTile + 7, ey, (i + n / 3) % n < n / 2 ? 1 : 3, enemy, enemyTrack, i);
        const int fy = 12 + PingPong(i + 2 * n / 3, n, 60);
        DrawTank(c, 17 * kTile + 7, fy, (i + 2 * n / 3) % n < n / 2 ? 1 : 3, enemy, enemyTrack, i);
        // i - step is the frame of firing, so the shot keeps the player's x from that moment while
        // the tank drives on. With n = 16 and i = 11, step is 3, the x comes from frame 8 (16 +
        // 150 + 4 = 170), and the shot is at y = 84 - 26 = 58.
        const int step = i % half, shotX = 16 + PingPong(i - step, n, 150) + 4;
        if (step < half - 1)
            c.FillRect(shotX, 84 - step * 70 / half, 2, 3, fire);
        else
            c.FillCircle(shotX, 14, 4, blast);
        // Trees are drawn after the tanks and the shot so that their leaves cover whatever passes
        // beneath.
        for (int r = 0; r < kRows; ++r)
            for (int col = 0; col < kColumns; ++col)
                if (map[size_t(r * kColumns + col)] == 3)
                    for (int k = 0; k < 4; ++k)
                        c.FillCircle(col * kTile + 2 + (k % 2) * 4,
                                     kTop + r * kTile + 2 + (k / 2) * 4, 2, tree);
        c.FillRect(0, 0, kRetroWidth, kTop, 0);
        c.Text(4, 2, "1P " + ScoreText(int(p.seed % 90) * 100, 5), ink);
        c.Text(80, 2, "STAGE " + std::to_string(3 + p.seed % 20), ink);
        c.Text(140, 2, "ENEMY " + std::to_string(4 + p.variant * 5), blast);
    });
    return clip;
}

} // namespace vxassets
