// The hand-written texts of the program folder and the local version file.

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "asset_writers.h"

namespace vxassets {
namespace {

struct TTextFile {
    const char* source; // in the texts folder
    const char* target; // below the program folder
};

// The tips pane and the wizard's text-mode samples read these.
constexpr TTextFile kTextFiles[] = {
    {"dykt.his", "gfx/dykt.his"},
    {"1.rtf", "gfx/gifgaf/1.rtf"},
    {"2.rtf", "gfx/gifgaf/2.rtf"},
};

std::string ReadSource(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read " + path.string());
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The sources are kept with LF line ends; the game's text files use CR LF.
std::string WithCrLf(const std::string& text)
{
    std::string result;
    result.reserve(text.size() + text.size() / 32);
    for (char c : text) {
        if (c == '\n')
            result += '\r';
        if (c != '\r')
            result += c;
    }
    return result;
}

} // namespace

void WriteTexts(TAssetOutput& out)
{
    for (const TTextFile& file : kTextFiles)
        out.Write(file.target, WithCrLf(ReadSource(out.TextsDir() / file.source)));
    // The update check compares the first line with the server's version.
    out.Write("ver.txt", out.Version() + "\r\n");
}

} // namespace vxassets
