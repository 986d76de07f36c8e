// A damaged GIF that the picture loaders read around is shown as far as it
// could be read, and each piece of damage is written to the session log
// naming the file.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "imaging/dib/memory_dib.h"
#include "imaging/gif/gif_test_bytes.h"
#include "model/session_log.h"
#include "platform/controls/image.h"
#include "test_support.h"

namespace {

// What follows the text in the log's lines that hold it, in order.
std::vector<std::string> LoggedAfter(const std::string& text)
{
    std::vector<std::string> found;
    for (const std::string& line : ProgramLog().Lines())
        if (const size_t at = line.find(text); at != std::string::npos)
            found.push_back(line.substr(at + text.size()));
    return found;
}

} // namespace

TEST(GifDamageLog, LoadersShowTheReadablePartAndLogTheDamage)
{
    struct Loader {
        const char* name;
        std::function<int(const std::string& file)> widthLoaded;
    };
    const Loader loaders[] = {
        {"picture control",
         [](const std::string& file) {
             TImage image(nullptr);
             return image.LoadFromFile(file) && image.GIF() ? image.GIF()->Width() : 0;
         }},
        {"DIB import",
         [](const std::string& file) {
             TMemoryDIB dib;
             dib.ImportImage(file);
             return int(dib.Width());
         }},
    };
    vxtest::TempDir dir;
    const std::vector<uint8_t> cut = giftest::GifCutInsideItsData();
    for (const Loader& loader : loaders) {
        SCOPED_TRACE(loader.name);
        const std::string file = dir.file(std::string(loader.name) + ".gif");
        vxtest::WriteTextFile(file, std::string(cut.begin(), cut.end()));
        EXPECT_EQ(loader.widthLoaded(file), 4);
        EXPECT_EQ(LoggedAfter("Warning: picture " + file + " is damaged: "),
                  (std::vector<std::string>{
                      "Premature end of data", "Too few pixels in the image data: 1 of 4",
                      "Premature end of data: the file ends without a trailer"}));
    }
}
