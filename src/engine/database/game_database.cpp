/*
 * Holds the first years of the known platforms and builds the message of a database error.
 * DatabaseError joins file, line and problem through Describe for its base class, and keeps file
 * and line separately for its accessors.
 */
#include "engine/database/game_database.h"

// The size must match the entries: a shorter list would still compile and leave entries with an
// empty name and year 0.
const std::array<TPlatformYear, 42> PlatformYearTable = {{
    {"WINDOWS", 1996},
    {"windows 3.X", 1988},
    {"NES", 1985},
    {"SNES", 1991},
    {"TurboGrafx-16", 1989},
    {"TurboGrafx CD", 1990},
    {"DOS", 1985},
    {"AMSTRAD CPC", 1983},
    {"COMMODORE 64", 1983},
    {"ZX SPECTRUM", 1983},
    {"AMIGA", 1987},
    {"AMIGA CD32", 1991},
    {"ATARI 5200", 1982},
    {"ATARI 7800", 1985},
    {"ATARI ST", 1987},
    {"LYNX", 1988},
    {"JAGUAR", 1993},
    {"SEGA MASTER SYSTEM", 1986},
    {"SEGA CD", 1992},
    {"GAME GEAR", 1990},
    {"SEGA 32X", 1992},
    {"SATURN", 1994},
    {"GENESIS", 1989},
    {"LINUX", 1998},
    {"GAME BOY", 1989},
    {"GAME BOY COLOR", 1998},
    {"GAME BOY ADVANCE", 2001},
    {"NINTENDO 64", 1996},
    {"GAMECUBE", 2001},
    {"PLAYSTATION", 1994},
    {"PLAYSTATION 2", 2000},
    {"XBOX", 2001},
    {"PSP", 2005},
    {"N-GAGE", 2003},
    {"XBOX 360", 2006},
    {"Playstation 3", 2007},
    {"3DO", 1993},
    {"WONDERSWAN COLOR", 2000},
    {"WONDERSWAN", 1999},
    {"J2ME", 2003},
    {"Neo Geo Pocket Color", 1999},
    {"Nintendo DS", 2004},
}};

namespace {

std::string Describe(const std::string& file, int line, const std::string& problem)
{
    std::string where = file;
    if (line > 0)
        where += ", line " + std::to_string(line);
    return where + ": " + problem;
}

} // namespace

DatabaseError::DatabaseError(const std::string& file, int line, const std::string& problem)
    : std::runtime_error(Describe(file, line, problem)), file_(file), line_(line)
{
}
