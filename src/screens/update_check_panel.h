#pragma once
// The start screen's update panel "Check for updates": fetches the version
// text from the product's server, compares it with the first line of
// "ver.txt" and, when they differ, shows the release notes and offers the
// download. The panel holds its own controls and HTTP client, so any form
// can carry it (the start screen names it dxContainer1) and it can be shown
// on its own. The server's host comes from "update.cfg" (see
// engine/views/update_check_view.h).

#include <optional>
#include <string>

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/dx_container.h"
#include "platform/controls/animate.h"
#include "platform/http_client.h"
#include "platform/std_controls.h"

class TUpdateCheckPanel : public TdxContainer {
    Q_OBJECT
public:
    explicit TUpdateCheckPanel(QWidget* parent);

    // Runs the whole check (the start screen's "Check for\updates"). The
    // message loop runs during it; a second call while one runs is ignored.
    void RunCheck();
    bool Checking() const { return checking_; }
    void BMPButton9Click();  // "Close"
    void BMPButton10Click(); // "Get update"
    // The request failed, or the connection did: the status says so.
    void Failed();
    void ConnectionFailed();

    // The pause between two status texts, so each is painted.
    static constexpr int StatusPauseMs = 100;

    TLabel* Label6;
    TLabel* Label26; // the status
    TAnimate* Animate1;
    TMemo* Memo2; // the release notes
    TBMPButton* BMPButton9;
    TBMPButton* BMPButton10;
    THttpClient* NMHTTP1;

private:
    void SetStatus(const std::string& text);
    void SetCloseEnabled(bool enabled);
    void SetBusy(bool busy);
    // The body of the address, or nothing when the request failed or the
    // answer was longer than maxBytes.
    std::optional<std::string> Fetch(const std::string& address, long long maxBytes);
    // The server's version text from the configured host; nothing, with the
    // reason in the status, when there is none or the answer is no version.
    std::optional<std::string> FetchNewestVersion();
    void CompareWithLocalVersion(const std::string& newest);
    void ShowReleaseNotes(const std::string& notes);

    std::string host_;
    bool checking_ = false;
};

QObject* MakeUpdateCheckPanel(QWidget* parent, const TControlSpec& spec);
inline constexpr TControlKind ckUpdateCheckPanel{"TUpdateCheckPanel", &MakeUpdateCheckPanel};
