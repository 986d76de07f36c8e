// Web addresses without a scheme, and opening them in the browser.
#include <gtest/gtest.h>

#include <QDesktopServices>
#include <QObject>
#include <QUrl>
#include <string>
#include <vector>

#include "platform/services.h"
#include "platform/web_address.h"

namespace {

TEST(WebAddressTest, AnAddressWithoutASchemeIsAnHttpAddress)
{
    struct Case {
        std::string address;
        std::string url;
    };
    const Case cases[] = {
        {"example.org/vx3/ver.txt", "http://example.org/vx3/ver.txt"},
        {"http://example.org/vx3/ver.txt", "http://example.org/vx3/ver.txt"},
        {"https://example.org/a", "https://example.org/a"},
        {"HTTP://example.org/a", "http://example.org/a"},
        {"localhost:8080/x", "http://localhost:8080/x"},
        {"127.0.0.1:80/x", "http://127.0.0.1:80/x"},
        {"  example.org/a \r\n", "http://example.org/a"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        const QUrl url = WebAddressUrl(c.address);
        EXPECT_TRUE(url.isValid());
        EXPECT_EQ(url.toString().toStdString(), c.url);
    }
}

// Stands in for the browser: Qt hands it the addresses of its scheme.
class TBrowser : public QObject {
    Q_OBJECT
public:
    // Addresses in the order in which Qt delivered them.
    std::vector<std::string> opened;
public slots:
    // Qt calls this slot by its name through the meta-object, so the name must match the one given
    // to setUrlHandler.
    void Open(const QUrl& url) { opened.push_back(url.toString().toStdString()); }
};

class ShellOpenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // From here on Qt passes http and https addresses to the test object, so no real browser
        // starts.
        QDesktopServices::setUrlHandler("http", &browser, "Open");
        QDesktopServices::setUrlHandler("https", &browser, "Open");
    }
    void TearDown() override
    {
        // Qt keeps a plain pointer to the handler object, so both schemes are released before the
        // browser member is destroyed.
        QDesktopServices::unsetUrlHandler("http");
        QDesktopServices::unsetUrlHandler("https");
        // Clears a hook that captured a test's locals; without one this changes nothing.
        SetShellOpenHook(nullptr);
    }
    TBrowser browser;
};

TEST_F(ShellOpenTest, TheBrowserGetsTheAddressWithItsScheme)
{
    EXPECT_TRUE(ShellOpen("example.org/vexmora/vx3/setup.zip"));
    EXPECT_TRUE(ShellOpen("https://example.org/notes"));
    EXPECT_EQ(browser.opened, (std::vector<std::string>{"http://example.org/vexmora/vx3/setup.zip",
                                                        "https://example.org/notes"}));
}

TEST_F(ShellOpenTest, AMalformedAddressOpensNothing)
{
    // The blank sits inside the host name, where trimming does not reach it, so no valid address
    // results.
    EXPECT_FALSE(ShellOpen("exa mple.org/setup.zip"));
    EXPECT_TRUE(browser.opened.empty());
}

TEST_F(ShellOpenTest, TheHookReceivesTheAddressAsItWouldBeOpened)
{
    std::vector<std::string> hooked;
    SetShellOpenHook([&](const std::string& address) {
        hooked.push_back(address);
        // The hook's answer becomes ShellOpen's result, and false makes that visible since a
        // successful opening gives true.
        return false;
    });
    EXPECT_FALSE(ShellOpen("example.org/setup.zip"));
    EXPECT_EQ(hooked, std::vector<std::string>{"http://example.org/setup.zip"});
    // A hook takes the place of the browser: the address does not go on to Qt, even when the hook
    // answers false.
    EXPECT_TRUE(browser.opened.empty());
}

} // namespace

#include "web_address_test.moc"
