/*
 * Rates a platform by looking up its name in a fixed table and, when no complete row matches, by a
 * formula over its release year. Both ways fill the same pair of GPU and CPU values.
 */
#include "engine/rules/platform_flops.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "model/text_helpers.h"
#include "model/world.h"

namespace {

// Name, CPU and GPU flops; rows with empty numbers never match.
struct TFlopsRow {
    std::string_view Name;
    std::string_view Cpu;
    std::string_view Gpu;
};

// Each row lists the CPU before the GPU, the reverse of TPlatformFlops. Names are compared whole
// apart from case, so their spelling must equal the platform record's.
constexpr std::array<TFlopsRow, 44> PlatformFlopsTable = {{
    {"WINDOWS Vista", "50", "25"},
    {"WINDOWS XP", "30", "15"},
    {"WINDOWS 95/98", "20", "8"},
    {"windows 3.X", "15", "1"},
    {"NES", "5", "3"},
    {"SNES", "20", "8"},
    {"TurboGrafx-16", "", ""},
    {"TurboGrafx CD", "", ""},
    {"DOS", "8", "1"},
    {"AMSTRAD CPC", "6", "4"},
    {"Vic-20", "4", "3"},
    {"COMMODORE 64", "5", "5"},
    {"ZX SPECTRUM", "8", "2"},
    {"AMIGA", "10", "10"},
    {"AMIGA CD32", "8", "14"},
    {"ATARI 5200", "3", "3"},
    {"ATARI 7800", "5", "4"},
    {"ATARI ST", "10", "9"},
    {"LYNX", "7", "6"},
    {"JAGUAR", "", ""},
    {"SEGA MASTER SYSTEM", "", ""},
    {"SEGA CD", "", ""},
    {"GAME GEAR", "", ""},
    {"SEGA 32X", "", ""},
    {"SATURN", "", ""},
    {"GENESIS", "", ""},
    {"LINUX", "", ""},
    {"GAME BOY", "6", "7"},
    {"GAME BOY COLOR", "10", "10"},
    {"GAME BOY ADVANCE", "15", "12"},
    {"NINTENDO 64", "", ""},
    {"GAMECUBE", "", ""},
    {"PLAYSTATION", "19", "12"},
    {"PLAYSTATION 2", "30", "30"},
    {"XBOX", "35", "32"},
    {"PSP", "18", "18"},
    {"N-GAGE", "14", "13"},
    {"XBOX 360", "41", "38"},
    {"Playstaion 3", "43", "47"},
    {"3DO", "", ""},
    {"WONDERSWAN COLOR", "13", "14"},
    {"WONDERSWAN", "13", "11"},
    {"J2ME", "20", "15"},
    {"Neo Geo Pocket Color", "13", "14"},
}};

int32_t TableNumber(std::string_view text)
{
    int64_t value = 0;
    ParseWholeNumber(TrimChar(text, ' '), value);
    return static_cast<int32_t>(value);
}

} // namespace

TPlatformFlops PlatformFlopsByYear(int32_t releaseYear)
{
    // Early years are held at a minimum: 1978 gives GPU 1 and CPU 2, and 1990 gives 6 and 12.
    const int32_t age = releaseYear - 1978;
    TPlatformFlops flops{std::max(age / 2, 1), age < 3 ? 2 : age};
    // Later years grow faster, the CPU from 1997 and the GPU from 1998. For 2000 the age is 22, so
    // the CPU gets 22 + 5 = 27 and the GPU 11 + 2 = 13.
    if (releaseYear > 1996) {
        flops.Cpu = age + (releaseYear - 1995);
        if (releaseYear > 1997)
            flops.Gpu = age / 2 + (releaseYear - 1998);
    }
    return flops;
}

TPlatformFlops PlatformFlops(const TWorld& world, int32_t platform)
{
    const TPlatform& record = world.Platforms[platform];
    const std::string name = UpperCaseText(record.Name.View());
    for (const TFlopsRow& row : PlatformFlopsTable) {
        // A row lacking either number is passed over, which leaves platforms such as JAGUAR to the
        // release-year rule.
        if (UpperCaseText(row.Name) != name || TrimChar(row.Cpu, ' ').empty() ||
            TrimChar(row.Gpu, ' ').empty())
            continue;
        // The GPU comes first here to follow the field order of TPlatformFlops.
        TPlatformFlops flops{TableNumber(row.Gpu), TableNumber(row.Cpu)};
        // Ten years after its release, DOS has CPU 8 + 10 = 18 and GPU 1 + 10 = 11.
        if (name == "DOS") {
            const int32_t years = world.Run.CurrentYear - record.ReleaseYear;
            flops.Cpu += years;
            flops.Gpu += years;
        }
        return flops;
    }
    return PlatformFlopsByYear(record.ReleaseYear);
}
