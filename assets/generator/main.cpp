// vx-assets PROGRAM_DIR --texts DIR --data DIR [--version TEXT] [--only NAME]
// vx-assets --contact-sheet PROGRAM_DIR OUT.png
// Draws and composes every picture, sound, video and text file the game reads
// from its program folder. The output depends only on the sources: the same
// sources give the same files.

#include <QGuiApplication>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <vector>

#include "asset_writers.h"
#include "contact_sheet.h"

namespace {

// Runs the asset writers in table order, or makes a contact sheet of an existing program folder.
// main chooses the mode, ParseOptions fills TOptions, and one TAssetOutput built from them is
// handed to each selected writer, gathering the totals printed at the end. The exit code is 0 on
// success, 1 when a writer or the sheet throws, and 2 for a bad command line.
struct TWriterEntry {
    const char* name;
    void (*write)(vxassets::TAssetOutput&);
};

const std::vector<TWriterEntry>& Writers()
{
    // The names are what --only is compared with, letter for letter. The list is built on the
    // first call and lives until the program ends, so returning a reference is fine.
    static const std::vector<TWriterEntry> writers = {
        {"texts", vxassets::WriteTexts},
        {"buttons", vxassets::WriteButtonFaces},
        {"backgrounds", vxassets::WriteBackgrounds},
        {"previews", vxassets::WritePreviewLayers},
        {"cube", vxassets::WriteCubePreviewPictures},
        {"boards", vxassets::WriteMotherboards},
        {"platforms", vxassets::WritePlatformPictures},
        {"themes", vxassets::WriteDesktopThemes},
        {"tv", vxassets::WriteRetroTv},
        {"factory", vxassets::WriteFactoryAnimations},
        {"music", vxassets::WriteMusic},
        {"video", vxassets::WriteSceneVideo},
    };
    return writers;
}

struct TOptions {
    std::string programDir, textsDir, dataDir, version = "3.0", only;
};

// Takes the first argument as the program folder, then reads key and value pairs in any order. A
// repeated key keeps its last value, and an unknown key fails the whole parse.
bool ParseOptions(int argc, char** argv, TOptions& options)
{
    if (argc < 2)
        return false;
    options.programDir = argv[1];
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string key = argv[i], value = argv[i + 1];
        if (key == "--texts")
            options.textsDir = value;
        else if (key == "--data")
            options.dataDir = value;
        else if (key == "--version")
            options.version = value;
        else if (key == "--only")
            options.only = value;
        else
            return false;
    }
    // Only the version and the --only filter may be left out; an empty folder name counts as
    // missing.
    return !options.textsDir.empty() && !options.dataDir.empty();
}

int WriteSheet(const char* programDir, const char* png)
{
    try {
        const int count = vxassets::WriteContactSheet(programDir, png);
        std::printf("vx-assets: %d pictures on %s\n", count, png);
        return 0;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vx-assets: %s\n", error.what());
        return 1;
    }
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before the application object, which picks its platform when constructed. The
    // final 0 keeps a value already set in the environment.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication application(argc, argv);
    // With any other argument count the flag is parsed as a program folder; "--contact-sheet DIR"
    // alone then lacks --texts and --data and prints the usage.
    if (argc == 4 && std::string(argv[1]) == "--contact-sheet")
        return WriteSheet(argv[2], argv[3]);

    TOptions options;
    if (!ParseOptions(argc, argv, options)) {
        std::fprintf(stderr, "usage: vx-assets PROGRAM_DIR --texts DIR --data DIR "
                             "[--version TEXT] [--only NAME]\n"
                             "       vx-assets --contact-sheet PROGRAM_DIR OUT.png\n");
        return 2;
    }

    vxassets::TAssetOutput out(options.programDir, options.textsDir, options.dataDir,
                               options.version);
    const auto started = std::chrono::steady_clock::now();
    try {
        // The first exception ends the run, so the writers after it are not started.
        for (const TWriterEntry& writer : Writers())
            if (options.only.empty() || options.only == writer.name)
                writer.write(out);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "vx-assets: %s\n", error.what());
        return 1;
    }
    const auto elapsed = std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - started);
    std::printf("vx-assets: %d files, %llu bytes in %lld ms\n", out.FilesWritten(),
                static_cast<unsigned long long>(out.BytesWritten()),
                static_cast<long long>(elapsed.count()));
    return 0;
}
