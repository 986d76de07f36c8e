// The update check's decisions: the configured host, the local version
// from "ver.txt", the comparison with the server's text and the addresses.

#include <gtest/gtest.h>

#include "engine/views/update_check_view.h"
#include "test_support.h"

namespace {

TEST(UpdateCheckView, LocalVersionAndWhetherAnUpdateIsOffered)
{
    struct Case {
        const char* verTxt; // nullptr: no file
        const char* newest; // the server's body
        const char* status;
        bool offered;
    };
    const Case cases[] = {
        {"3.1.0\r\n", "3.1.0", "Local version is :3.1.0", false},
        {"3.1.0", "3.1.0", "Local version is :3.1.0", false},
        {"3.1.0\r\nbuilt by us\r\n", "3.1.0", "Local version is :3.1.0", false},
        {"3.1.0\r\n", "3.2.0", "Local version is :3.1.0", true},
        // A trailing line break or blank in the server's text differs.
        {"3.1.0\r\n", "3.1.0\r\n", "Local version is :3.1.0", true},
        {"3.1.0\r\n", "3.1.0\n", "Local version is :3.1.0", true},
        {"3.1.0\r\n", "3.1.0 ", "Local version is :3.1.0", true},
        // Letter case counts.
        {"3.1.0a\r\n", "3.1.0A", "Local version is :3.1.0a", true},
        // An empty "ver.txt" has an empty first line.
        {"", "3.1.0", "Local version is :", true},
        {"", "", "Local version is :", false},
        // Without "ver.txt" the local version never equals a server text.
        {nullptr, "3.1.0", "Local version is 2.9.3 or older...", true},
    };
    for (const Case& c : cases) {
        vxtest::TempDir dir;
        if (c.verTxt)
            vxtest::WriteTextFile(dir.file("ver.txt"), c.verTxt);
        const TLocalVersion local = ReadLocalVersion(dir.path());
        const std::string label = std::string(c.verTxt ? c.verTxt : "(none)") + " vs " + c.newest;
        EXPECT_EQ(local.Status, c.status) << label;
        EXPECT_EQ(UpdateOffered(local, c.newest), c.offered) << label;
        EXPECT_EQ(NewestVersionStatus(local, c.newest),
                  std::string(c.status) + "...Newest version is :" + c.newest)
            << label;
    }
}

TEST(UpdateCheckView, HostFromTheConfigurationFile)
{
    struct Case {
        const char* contents; // nullptr: no file
        const char* host;
    };
    const Case cases[] = {
        {nullptr, ""},
        {"", ""},
        {"  \r\n\t\r\n", ""},
        {"updates.example.org\r\n", "updates.example.org"},
        {"\r\n  127.0.0.1:8080 \r\nignored.example.org\r\n", "127.0.0.1:8080"},
    };
    for (const Case& c : cases) {
        vxtest::TempDir dir;
        if (c.contents)
            vxtest::WriteTextFile(dir.file("update.cfg"), c.contents);
        EXPECT_EQ(ReadUpdateHost(dir.path()), c.host) << (c.contents ? c.contents : "(none)");
    }
}

TEST(UpdateCheckView, AddressesOnTheHost)
{
    EXPECT_EQ(VersionAddress("host.example:81"), "host.example:81/vx3/ver.txt");
    EXPECT_EQ(ReleaseNotesAddress("host.example:81"), "host.example:81/vx3/readme.txt");
    EXPECT_EQ(DownloadAddress("host.example:81"),
              "http://host.example:81/vexmora/vx3/rivedar/vx3setup.zip");
    EXPECT_EQ(NoUpdatesText("3.1.0"), "You have the newest version 3.1.0. No need to update.");
}

} // namespace
