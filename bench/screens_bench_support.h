#pragma once
// What the benchmarks of the real screens share: their main (offscreen,
// with the session log and the application object), the program's GameUi
// with waits that only let pending events through (the figures are the
// work, not the pauses), and a folder of their own holding the data archive.

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "app/qt_game_ui.h"
#include "app/startup.h"
#include "model/file_helpers.h"
#include "platform/application.h"

class NoWaitUi : public QtGameUi {
public:
    void WaitMs(int) override { QCoreApplication::processEvents(); }
};

// A temporary folder of that name with a copy of the program's data.zip.
inline std::string BenchFolder(const std::string& name)
{
    const std::string folder = (std::filesystem::temp_directory_path() / name).string() + "/";
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(AppDir() + "data.zip", folder + "data.zip",
                               std::filesystem::copy_options::overwrite_existing);
    return folder;
}

// Runs the benchmarks offscreen; setUp runs once before them (false: the
// run fails) and tearDown once after.
inline int RunScreenBenchmarks(int argc, char** argv, const std::function<bool()>& setUp = {},
                               const std::function<void()>& tearDown = {})
{
    if (qgetenv("QT_QPA_PLATFORM").isEmpty())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    StartSessionLog("");
    TApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (setUp && !setUp()) {
        std::fprintf(stderr, "the benchmarks' set-up failed\n");
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (tearDown)
        tearDown();
    return 0;
}
