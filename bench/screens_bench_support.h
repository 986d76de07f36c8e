#pragma once
// What the benchmarks of the real screens share: the program's GameUi with
// waits that only let pending events through (the figures are the work,
// not the pauses), and a folder of their own holding the data archive.

#include <QCoreApplication>
#include <filesystem>
#include <string>

#include "app/qt_game_ui.h"
#include "model/file_helpers.h"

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
