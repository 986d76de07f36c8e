#pragma once
// The files of a save as they were written, read once: writing them back
// before each case of a table gives the case the same sound save as saving
// again, without building and checking the record anew.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

class SavedFiles {
public:
    explicit SavedFiles(const std::string& recordPath)
    {
        for (const char* suffix : {"", ".tem", ".nfo", "_INbox.txt"}) {
            std::ifstream in(recordPath + suffix, std::ios::binary);
            files_.push_back({recordPath + suffix, std::string(std::istreambuf_iterator<char>(in),
                                                               std::istreambuf_iterator<char>())});
        }
    }
    void WriteBack() const
    {
        for (const auto& [path, bytes] : files_)
            std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    }

private:
    std::vector<std::pair<std::string, std::string>> files_;
};
