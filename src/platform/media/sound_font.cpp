#include "platform/media/sound_font.h"

#include <cstdlib>
#include <filesystem>

namespace {

// Debian's General MIDI fonts: the alternatives link first, then the small
// font the setup installs, then the larger one some systems have instead.
constexpr const char* kSystemSoundFonts[] = {
    "/usr/share/sounds/sf2/default-GM.sf2",
    "/usr/share/sounds/sf2/TimGM6mb.sf2",
    "/usr/share/sounds/sf2/FluidR3_GM.sf2",
};

bool IsReadableFile(const std::string& path)
{
    std::error_code error;
    return !path.empty() && std::filesystem::is_regular_file(path, error);
}

} // namespace

std::string FindSoundFont()
{
    if (const char* chosen = std::getenv("VX_SOUNDFONT"); chosen && IsReadableFile(chosen))
        return chosen;
    for (const char* path : kSystemSoundFonts)
        if (IsReadableFile(path))
            return path;
    return {};
}
