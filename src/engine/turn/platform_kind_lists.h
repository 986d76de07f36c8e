#pragma once
// The three lists of real platform names by which the sales steps tell a
// platform's kind (a case-insensitive search of the whole name inside a
// list), and that search.

#include <string_view>

namespace turn {

inline constexpr std::string_view ConsolePlatformNames =
    "3DO Amiga CD32 Atari 2600 Atari 5200 Atari 7800 ColecoVision Dreamcast GameCube Genesis "
    "Intellivision JaguarNeo Geo Neo Geo CD NES Nintendo 64 PC-FX PlayStation PlayStation 2 "
    "Saturn Sega 32X Sega CD Sega Master System SNES TurboGrafx-16 TurboGrafx CD Vectrex V.Smile "
    "Xbox Google XGamer";
inline constexpr std::string_view HandheldPlatformNames =
    "Game Boy Game Boy Advance Game Boy Color Game.Com Game Gear Gizmondo Lynx Neo Geo Pocket "
    "Neo Geo Pocket Color N-Gage Nintendo DS PSP Virtual Boy WonderSwan WonderSwan Color";
inline constexpr std::string_view ComputerPlatformNames =
    "Amiga Amstrad CPC Apple II Atari ST Commodore 128 Commodore 64 DOS Linux MSX PC Booter "
    "TI-99/4A TRS-80 TRS-80 CoCo VIC-20 Windows Windows 3.x ZX Spectrum";

// True when word occurs in text, ignoring the case of ASCII letters. An
// empty word occurs nowhere.
bool TextContains(std::string_view text, std::string_view word);

} // namespace turn
