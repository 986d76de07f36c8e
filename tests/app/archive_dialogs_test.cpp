// The archive component's questions reach the player through the platform's
// message and input boxes once the program installs them.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

#include "app/archive_dialogs.h"
#include "platform/services.h"
#include "test_support.h"
#include "zip/zip_vault.h"

namespace {

namespace fs = std::filesystem;

// Reads the whole file in binary, so archive bytes come back unchanged when a test alters and
// rewrites them. A file that cannot be opened gives an empty string, not an error, and the
// comparison then fails.
std::string Slurp(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Makes the parent folders first, since a stream creates no directories. The temporary stream
// closes at the end of its statement, so the contents are on disk before the archive code looks at
// the file.
void Spill(const std::string& path, const std::string& contents)
{
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << contents;
}

// The map hands its entries over in name order, so a.txt is added before b.txt; the tests that
// look at the first question or the first directory entry rely on that.
void Pack(const std::string& archive, const std::map<std::string, std::string>& files,
          const std::string& password)
{
    zv::TZipVault vault;
    vault.FileName = archive;
    vault.Password = password;
    vault.OpenZipMode(zv::fmCreate);
    vault.BeginUpdate();
    for (const auto& [name, contents] : files)
        vault.AddFromBuffer(name, contents);
    vault.EndUpdate();
    vault.CloseZip();
}

// Installs the dialogs for one test and takes every hook away afterwards.
class ArchiveDialogs : public ::testing::Test {
protected:
    void SetUp() override { InstallArchiveDialogs(); }
    // Runs even after a failed ASSERT. The hooks hold the fixture or locals of a test body, so one
    // left installed would point at dead objects in the next test.
    void TearDown() override
    {
        RemoveArchiveDialogs();
        SetMessageDlgHook(nullptr);
        SetInputBoxHook(nullptr);
    }
    // Answers each message box with the next result and records its text.
    void Answer(std::vector<int> results)
    {
        // The request is stored first, so the index starts at 0; past the end the last answer
        // repeats. With {mrNo, mrYes} the boxes get No, Yes, Yes. The list must not be empty, or
        // the index wraps and at() throws.
        SetMessageDlgHook([this, results](const TMessageDlgRequest& request) {
            requests.push_back(request);
            return results.at(std::min(requests.size(), results.size()) - 1);
        });
    }
    vxtest::TempDir dir;
    std::vector<TMessageDlgRequest> requests;
};

} // namespace

TEST_F(ArchiveDialogs, OverwriteIsAskedWithYesAndNo)
{
    Pack(dir.file("o.zip"), {{"a.txt", "new a"}, {"b.txt", "new b"}}, "");
    Spill(dir.file("out/a.txt"), "old a");
    Spill(dir.file("out/b.txt"), "old b");
    Answer({mrNo, mrYes});
    zv::TZipVault vault;
    vault.FileName = dir.file("o.zip");
    vault.OpenZip();
    vault.Options.OverwriteMode = zv::TZVOverwriteMode::omPrompt;
    vault.BaseDir = dir.file("out");
    vault.ExtractMatching("*.*");
    // One question for each file already there, in entry order: No keeps old a, Yes lets new b in.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_NE(requests[0].text.find("Overwrite file"), std::string::npos) << requests[0].text;
    EXPECT_NE(requests[0].text.find("a.txt"), std::string::npos);
    EXPECT_TRUE(requests[0].buttons.Contains(mbYes));
    EXPECT_TRUE(requests[0].buttons.Contains(mbNo));
    EXPECT_EQ(Slurp(dir.file("out/a.txt")), "old a");
    EXPECT_EQ(Slurp(dir.file("out/b.txt")), "new b");
}

TEST_F(ArchiveDialogs, PasswordIsAskedInAnInputBox)
{
    // One encryption header in 256 lets a wrong password through its check
    // byte; such an archive is made again so the box is surely asked for.
    for (int attempt = 0;; ++attempt) {
        // Bounds the loop, so that an archive that never asks fails the test instead of hanging
        // it.
        ASSERT_LT(attempt, 20);
        Pack(dir.file("p.zip"), {{"secret.txt", "hidden"}}, "opensesame");
        zv::TZipVault probe;
        probe.FileName = dir.file("p.zip");
        probe.Password = "wrong";
        bool asked = false;
        // The handler only notes the question and skips the entry. Whether the extraction then
        // throws or returns makes no difference, as asked alone decides.
        probe.OnPassword = [&](zv::TZVBaseArchiver&, const std::string&, std::string&, bool& skip) {
            asked = true;
            skip = true;
        };
        probe.OpenZip();
        zv::TZVMemoryStream sink;
        try {
            probe.ExtractEntryToStream(0, sink);
        } catch (const zv::EZVException&) {
        }
        if (asked)
            break;
    }
    struct Case {
        const char* label;
        std::optional<std::string> typed;
        bool extracted;
    };
    const Case cases[] = {{"right password typed", "opensesame", true},
                          {"box cancelled", std::nullopt, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // The first case leaves secret.txt behind, which the cancelled case would otherwise find
        // and take for an extraction.
        fs::remove_all(dir.file("out"));
        std::vector<std::string> captions;
        SetInputBoxHook([&](const std::string& caption, const std::string&,
                            const std::string&) -> std::optional<std::string> {
            captions.push_back(caption);
            return c.typed;
        });
        zv::TZipVault vault;
        vault.FileName = dir.file("p.zip");
        vault.Password = "wrong";
        vault.OpenZip();
        vault.BaseDir = dir.file("out");
        vault.ExtractMatching("*.*");
        ASSERT_EQ(captions.size(), 1u);
        EXPECT_NE(captions[0].find("secret.txt"), std::string::npos) << captions[0];
        if (c.extracted) {
            EXPECT_EQ(Slurp(dir.file("out/secret.txt")), "hidden");
            EXPECT_TRUE(vault.SkippedFiles().empty());
        } else {
            EXPECT_FALSE(fs::exists(dir.file("out/secret.txt")));
            EXPECT_EQ(vault.SkippedFiles(), std::vector<std::string>{"secret.txt"});
        }
    }
}

TEST_F(ArchiveDialogs, AFailedEntryAsksAbortRetryOrIgnore)
{
    Pack(dir.file("f.zip"), {{"a.txt", "first entry"}, {"b.txt", "second entry"}}, "");
    // Damage the check sum of the first entry in the directory.
    std::string bytes = Slurp(dir.file("f.zip"));
    // The signature of a central directory header; its first occurrence is taken as a.txt's entry.
    size_t central = bytes.find(std::string("PK\x01\x02", 4));
    ASSERT_NE(central, std::string::npos);
    // The CRC-32 starts 16 bytes into that header. XOR with a nonzero value changes the byte
    // whatever it was, 0x00 to 0x55 for instance, so the stored sum no longer matches the intact
    // data.
    bytes[central + 16] = static_cast<char>(bytes[central + 16] ^ 0x55);
    Spill(dir.file("f.zip"), bytes);

    struct Case {
        const char* label;
        int answer;
        bool secondExtracted;
    };
    const Case cases[] = {{"ignore goes on", mrIgnore, true}, {"abort stops", mrAbort, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        fs::remove_all(dir.file("out"));
        // Answer picks by the number of requests so far and the test expects one per pass, so
        // those of the last pass must go.
        requests.clear();
        Answer({c.answer});
        zv::TZipVault vault;
        vault.FileName = dir.file("f.zip");
        vault.OpenZip();
        vault.BaseDir = dir.file("out");
        vault.ExtractMatching("*.*");
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_NE(requests[0].text.find("check sum"), std::string::npos) << requests[0].text;
        EXPECT_TRUE(requests[0].buttons.Contains(mbAbort));
        EXPECT_TRUE(requests[0].buttons.Contains(mbRetry));
        EXPECT_TRUE(requests[0].buttons.Contains(mbIgnore));
        EXPECT_EQ(requests[0].type, mtError);
        EXPECT_FALSE(fs::exists(dir.file("out/a.txt")));
        EXPECT_EQ(fs::exists(dir.file("out/b.txt")), c.secondExtracted);
    }
}

TEST_F(ArchiveDialogs, RemovedDialogsAskNobody)
{
    Pack(dir.file("o.zip"), {{"a.txt", "new a"}}, "");
    Spill(dir.file("out/a.txt"), "old a");
    // A Yes stands ready at the platform's box: had the question still been asked, it would be
    // recorded and a.txt overwritten.
    Answer({mrYes});
    RemoveArchiveDialogs();
    zv::TZipVault vault;
    vault.FileName = dir.file("o.zip");
    vault.OpenZip();
    vault.Options.OverwriteMode = zv::TZVOverwriteMode::omPrompt;
    vault.BaseDir = dir.file("out");
    vault.ExtractMatching("*.*");
    EXPECT_TRUE(requests.empty());
    EXPECT_EQ(Slurp(dir.file("out/a.txt")), "old a"); // nobody said yes
}
