#include "screens/update_check_panel.h"

#include <QTextCursor>

#include "engine/views/update_check_view.h"
#include "model/file_helpers.h"
#include "platform/services.h"
#include "platform/text_codec.h"

namespace {

constexpr int PanelWidth = 380;
constexpr int PanelHeight = 290;

constexpr TControlStyle fsStatus{"Arial", 9};
constexpr TControlStyle fsHiddenArial9{"Arial", 9, fsNone, clDefault, clDefault, true};

constexpr TControlSpec kUpdateCheckLayout[] = {
    // kind             name          parent left top  w    h   caption              style
    {ckLabel,
     "Label6",
     "",
     12,
     10,
     250,
     20,
     "Check for updates",
     {"Arial", 12, fsBold},
     Member<&TUpdateCheckPanel::Label6>},
    {ckAnimate, "Animate1", "", 332, 8, 32, 32, "", kHiddenStyle,
     Member<&TUpdateCheckPanel::Animate1>},
    {ckLabel, "Label26", "", 12, 44, 356, 36, "", fsStatus, Member<&TUpdateCheckPanel::Label26>},
    {ckMemo, "Memo2", "", 12, 86, 356, 150, "", fsHiddenArial9, Member<&TUpdateCheckPanel::Memo2>},
    {ckBMPButton, "BMPButton10", "", 12, 252, 78, 25, "Get update", kHiddenStyle,
     Member<&TUpdateCheckPanel::BMPButton10>, Click<&TUpdateCheckPanel::BMPButton10Click>},
    {ckBMPButton, "BMPButton9", "", 290, 252, 78, 25, "Close", kCancelStyle,
     Member<&TUpdateCheckPanel::BMPButton9>, Click<&TUpdateCheckPanel::BMPButton9Click>},
    {ckHttpClient, "NMHTTP1", "", 0, 0, 0, 0, "", kPlainStyle, Member<&TUpdateCheckPanel::NMHTTP1>,
     On<&THttpClient::OnFailure, &TUpdateCheckPanel::Failed>,
     On<&THttpClient::OnConnectionFailed, &TUpdateCheckPanel::ConnectionFailed>},
};

constexpr int UpdateCheckPanelLeft = 16;
constexpr int UpdateCheckPanelTop = 8;

// The panel's frame, so it stands apart from the screen behind it.
constexpr TColor PanelFrameColor = 0x00808080;

// A line of the notes never grows longer than this, and the memo takes
// them a piece at a time with the messages processed in between, so long
// notes never hold the window still.
constexpr size_t NotesLineChars = 1000;
constexpr size_t NotesPieceBytes = 4 * 1024;

// A failure's status: the text the player knows, then what happened.
std::string FailureStatus(const char* text, const std::string& reason)
{
    return reason.empty() ? std::string(text) : std::string(text) + " (" + reason + ")";
}

} // namespace

TUpdateCheckPanel::TUpdateCheckPanel(QWidget* parent) : TdxContainer(parent)
{
    resize(PanelWidth, PanelHeight);
    BuildControls(*this, kUpdateCheckLayout);

    SetBoundLines(blAll);
    SetBoundColor(PanelFrameColor);
    Label26->SetWordWrap(true);
    Memo2->SetReadOnly(true);
    Memo2->SetWordWrap(true);
    NMHTTP1->OnInvalidHost = [this] {
        SetStatus(FailureStatus(UpdateInvalidHostText, NMHTTP1->FailureReason()));
    };
}

void TUpdateCheckPanel::RunCheck()
{
    if (checking_)
        return;
    checking_ = true;
    BMPButton10->hide();
    Memo2->hide();
    SetBusy(true);
    SetStatus(UpdateInitText);
    ProcessMessagesFor(StatusPauseMs);

    // "Close" stays disabled while the check runs, so the panel cannot be
    // closed in the middle of it.
    SetCloseEnabled(false);
    move(UpdateCheckPanelLeft, UpdateCheckPanelTop);
    SetStatus(UpdateCheckingText);
    ProcessMessagesFor(StatusPauseMs);
    show();
    raise();

    SetStatus(UpdateConnectingText);
    ProcessMessagesFor(StatusPauseMs);
    if (const std::optional<std::string> newest = FetchNewestVersion())
        CompareWithLocalVersion(*newest);

    SetCloseEnabled(true);
    SetBusy(false);
    checking_ = false;
}

// The busy animation shows only while the check works: a ring left on the
// panel once the check has ended would read as a check still running.
void TUpdateCheckPanel::SetBusy(bool busy)
{
    Animate1->SetActive(busy);
    Animate1->setVisible(busy);
}

void TUpdateCheckPanel::CompareWithLocalVersion(const std::string& newest)
{
    ProcessMessagesFor(StatusPauseMs);
    const TLocalVersion local = ReadLocalVersion(AppDir());
    SetStatus(local.Status);
    ProcessMessagesFor(StatusPauseMs);
    const std::string versions = NewestVersionStatus(local, newest);
    SetStatus(versions);
    ProcessMessagesFor(StatusPauseMs);

    if (!UpdateOffered(local, newest)) {
        MessageBox(NoUpdatesTitle, NoUpdatesText(newest), false);
        return;
    }
    const std::optional<std::string> notes =
        Fetch(ReleaseNotesAddress(host_), MaxReleaseNotesBytes);
    if (!notes || !IsReleaseNotesText(*notes)) {
        // The check still ends normally: the player reads why and can close.
        SetStatus(versions + ReleaseNotesFailedText);
        return;
    }
    ShowReleaseNotes(*notes);
    Memo2->show();
    BMPButton10->show();
}

std::optional<std::string> TUpdateCheckPanel::FetchNewestVersion()
{
    host_ = ReadUpdateHost(AppDir());
    // Without a configured server there is nothing to connect to.
    if (host_.empty()) {
        SetStatus(FailureStatus(UpdateFailedText, NoUpdateServerReason));
        return std::nullopt;
    }
    // A failed request has set its status through the client's events.
    std::optional<std::string> newest = Fetch(VersionAddress(host_), MaxVersionAnswerBytes);
    if (newest && !IsVersionText(*newest)) {
        SetStatus(UpdateInvalidAnswerText);
        return std::nullopt;
    }
    return newest;
}

void TUpdateCheckPanel::ShowReleaseNotes(const std::string& notes)
{
    const TNotesEncoding encoding = ReleaseNotesEncoding(NMHTTP1->Charset());
    const std::string shown = ReleaseNotesForDisplay(notes, NotesLineChars);
    Memo2->SetText("");
    QTextCursor end(Memo2->document());
    for (size_t start = 0; start < shown.size();) {
        const size_t length = NotesPieceLength(shown, start, NotesPieceBytes);
        const std::string piece = shown.substr(start, length);
        end.movePosition(QTextCursor::End);
        end.insertText(encoding == TNotesEncoding::Utf8
                           ? QString::fromUtf8(piece.data(), static_cast<qsizetype>(piece.size()))
                           : ToQt(piece));
        start += length;
        ProcessMessagesFor(0);
    }
}

std::optional<std::string> TUpdateCheckPanel::Fetch(const std::string& address, long long maxBytes)
{
    NMHTTP1->SetMaxBodyBytes(maxBytes);
    try {
        NMHTTP1->Get(address);
        return NMHTTP1->Body();
    } catch (const EHttpError&) {
        return std::nullopt;
    }
}

void TUpdateCheckPanel::Failed()
{
    SetStatus(NMHTTP1->TooLarge() ? UpdateInvalidAnswerText
                                  : FailureStatus(UpdateFailedText, NMHTTP1->FailureReason()));
}

void TUpdateCheckPanel::ConnectionFailed()
{
    SetStatus(FailureStatus(UpdateFailedText, NMHTTP1->FailureReason()));
    if (NMHTTP1->Cancelled())
        SetStatus(UpdateCancelledText);
    if (NMHTTP1->TimedOut())
        SetStatus(UpdateTimedOutText);
}

void TUpdateCheckPanel::BMPButton9Click()
{
    hide();
}

void TUpdateCheckPanel::BMPButton10Click()
{
    if (MessageBox(NewVersionTitle, NewVersionQuestion, true)) {
        ShellOpen(DownloadAddress(host_));
        MessageBox(CloseProgramTitle, CloseProgramText, false);
    }
    hide();
}

void TUpdateCheckPanel::SetStatus(const std::string& text)
{
    Label26->SetCaption(text);
}

void TUpdateCheckPanel::SetCloseEnabled(bool enabled)
{
    BMPButton9->setEnabled(enabled);
    BMPButton9->Showall();
}

QObject* MakeUpdateCheckPanel(QWidget* parent, const TControlSpec&)
{
    return new TUpdateCheckPanel(parent);
}
