#pragma once
// Fixtures shared by the game database tests: a program folder holding the
// shipped data.zip, archives made from test files, the data set's own files
// and a scripted random sequence.

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "model/random.h"
#include "test_support.h"

namespace dbtest {

inline std::string BinDir()
{
    const char* dir = std::getenv("VX_BIN_DIR");
    return dir ? std::string(dir) + "/" : std::string("./");
}

inline std::string ShippedArchive()
{
    return BinDir() + "data.zip";
}

// The data set's file split into lines (CR LF removed).
inline std::vector<std::string> DataFileLines(const std::string& name)
{
    std::string text = vxtest::ReadTextFile(vxtest::SourceDir() + "/data/" + name);
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

inline std::vector<std::string> Split(const std::string& text, char separator)
{
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

// Packs the files (name -> contents) into a password-protected archive.
inline void MakeArchive(const std::string& archive, const std::map<std::string, std::string>& files,
                        const std::string& password = "hK7PuLe")
{
    vxtest::TempDir staging;
    std::string command =
        "cd '" + staging.path() + "' && zip -q -j -X -P '" + password + "' '" + archive + "'";
    for (const auto& [name, contents] : files) {
        vxtest::WriteTextFile(staging.file(name), contents);
        command += " '" + name + "'";
    }
    std::filesystem::remove(archive);
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
}

// The data set's four packed files, by name, as the archive holds them.
inline std::map<std::string, std::string> ShippedFiles()
{
    std::map<std::string, std::string> files;
    for (const char* name :
         {"vx2_test.txt", "platform_release.csv", "vx2_cpus.csv", "vx2_test_people.txt"})
        files[name] = vxtest::ReadTextFile(vxtest::SourceDir() + "/data/" + name);
    return files;
}

// A generator whose Next(n) answers from the list, in order; afterwards 0.
// It scripts the given generator (a world's) or a generator of its own,
// which code under test is handed in its place; the script is removed again
// when the object goes.
class ScriptedRandom {
public:
    explicit ScriptedRandom(std::vector<int> answers, TRandom* target = nullptr)
        : target_(target ? *target : own_), answers_(answers.begin(), answers.end())
    {
        target_.SetScript([this](int32_t n) {
            asked_.push_back(n);
            if (answers_.empty())
                return 0;
            int answer = answers_.front();
            answers_.pop_front();
            return answer;
        });
    }
    ~ScriptedRandom() { target_.SetScript(nullptr); }
    operator TRandom&() { return target_; }
    const std::vector<int>& Asked() const { return asked_; }
    size_t Left() const { return answers_.size(); }

private:
    TRandom own_;
    TRandom& target_;
    std::deque<int> answers_;
    std::vector<int> asked_;
};

} // namespace dbtest
