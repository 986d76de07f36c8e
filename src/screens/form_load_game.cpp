#include "screens/form_load_game.h"

#include <algorithm>
#include <ctime>

#include "imaging/widgets/texture_panel_stored.h"
#include "model/file_helpers.h"
#include "model/game_ui.h"
#include "model/text_helpers.h"
#include "model/world.h"
#include "platform/services.h"

TForm_load_game* Form_load_game = nullptr;

namespace {

constexpr const char* DateSeparator = " > ";

// The modification time as the list shows it, in the local time zone.
std::string FileDateText(const std::string& path)
{
    const std::time_t time = FileDateTime(path);
    std::tm local{};
    localtime_r(&time, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

// The preview lets the background picture show through, tinted dark blue.
constexpr TStoredTexturePanel kLoadGameTextures[] = {
    {"EZTexturePanel1", {.Type = ttBlend, .BlendColor = 0x00583020, .Blend = 200}},
};
constexpr TControlStyle kPreview{.fontColor = clWhite};

// Wide enough for the longest names the game gives its saves with their
// dates: a company name of all its 30 letters, the date, the game's number
// and the autosave's mark, beside the list's scroll bar.
constexpr int LoadBoxWidth = 848;
constexpr int LoadBoxHeight = 300;
constexpr int LoadBoxInnerWidth = LoadBoxWidth - 32;
constexpr int PreviewLineWidth = LoadBoxInnerWidth - 16;

constexpr TControlSpec kLoadGameLayout[] = {
    // kind      name               parent          left top  w    h   caption  style
    {ckImage, "Image1", "", 0, 0, LoadBoxWidth, LoadBoxHeight, "", kPlainStyle,
     Member<&TForm_load_game::Background>},
    {ckListBox, "ListBox1", "", 16, 16, LoadBoxInnerWidth, 140, "", kPlainStyle,
     Member<&TForm_load_game::ListBox1>, Click<&TForm_load_game::ListBox1Click>,
     On<&TListBox::OnDblClick, &TForm_load_game::ListBox1DblClick>},
    // The preview of the selected game, shown once its file was read.
    {ckEZTexturePanel, "EZTexturePanel1", "", 16, 164, LoadBoxInnerWidth, 92, "", kHiddenStyle,
     Member<&TForm_load_game::EZTexturePanel1>},
    {ckLabel, "Label1", "EZTexturePanel1", 8, 4, PreviewLineWidth, 16, "", kPreview,
     Member<&TForm_load_game::Label1>},
    {ckLabel, "Label2", "EZTexturePanel1", 8, 21, PreviewLineWidth, 16, "", kPreview,
     Member<&TForm_load_game::Label2>},
    {ckLabel, "Label3", "EZTexturePanel1", 8, 38, PreviewLineWidth, 16, "", kPreview,
     Member<&TForm_load_game::Label3>},
    {ckLabel, "Label4", "EZTexturePanel1", 8, 55, 40, 16, "", kPreview,
     Member<&TForm_load_game::Label4>},
    {ckLabel, "Label5", "EZTexturePanel1", 48, 55, 200, 16, "", kPreview,
     Member<&TForm_load_game::Label5>},
    {ckButton, "BMPButton7", "", 16, 264, 128, 25, "Load ", kPlainStyle,
     Member<&TForm_load_game::BMPButton7>, Click<&TForm_load_game::BMPButton7Click>},
    {ckButton, "BMPButton1", "", LoadBoxWidth - 16 - 128, 264, 128, 25, "Cancel", kCancelStyle,
     Member<&TForm_load_game::BMPButton1>, Click<&TForm_load_game::BMPButton1Click>},
    // The checks of "Load "; never shown.
    {ckButton, "dxButton1", "", 0, 0, 75, 25, "Load Game", kHiddenStyle,
     Member<&TForm_load_game::dxButton1>, Click<&TForm_load_game::dxButton1Click>},
    // Dates the listed games one by one after the list shows.
    {ckTimer,
     "Timer1",
     "",
     0,
     0,
     0,
     0,
     "",
     {.disabled = true},
     Member<&TForm_load_game::Timer1>,
     On<&TTimer::OnTimer, &TForm_load_game::Timer1Timer>},
};

} // namespace

TForm_load_game::TForm_load_game(TWorld& world)
    : TForm("Form_load_game", "Load a saved game"), SaveFolder(SavedGamesFolder()), world_(world)
{
    SetBorderStyle(TBorderStyle::bsDialog);
    resize(LoadBoxWidth, LoadBoxHeight);
    BuildControls(*this, kLoadGameLayout);
    ApplyStoredTextures(*this, kLoadGameTextures);
    Background->SetStretch(true);
    Timer1->SetInterval(250);
}

std::span<const TControlSpec> TForm_load_game::Layout() const
{
    return kLoadGameLayout;
}

void TForm_load_game::SetBackground(const QPixmap& picture)
{
    Background->SetPicture(picture.toImage());
}

void TForm_load_game::FormShow()
{
    ListSavedGames();
}

void TForm_load_game::ListSavedGames()
{
    Timer1->SetEnabled(false);
    ForgetChoice();
    datedEntries_ = 0;
    RecoverSaveFolder(SaveFolder); // completes or clears a save a crash interrupted
    std::vector<std::string> names = ::ListSavedGames(SaveFolder);
    ListBox1->Items().Assign(names);
    listedNames_ = std::move(names);
    if (listedNames_.empty()) {
        EZTexturePanel1->hide();
        BMPButton7->setEnabled(false);
        return;
    }
    Select(0);
    Timer1->SetEnabled(true);
    BMPButton7->setEnabled(true);
}

std::vector<std::string> TForm_load_game::Entries() const
{
    return ListBox1->Items().ToVector();
}

void TForm_load_game::Select(int index)
{
    ListBox1->SetItemIndex(index);
    ListBox1Click();
}

void TForm_load_game::Timer1Timer()
{
    Timer1->SetEnabled(false);
    TStrings& entries = ListBox1->Items();
    if (datedEntries_ >= entries.Count())
        return;
    const int entry = datedEntries_++;
    const std::string name = entries[entry];
    entries.SetStrings(entry, name + DateSeparator + FileDateText(SavedGamePath(SaveFolder, name)));
    if (datedEntries_ < entries.Count())
        Timer1->SetEnabled(true);
}

std::string TForm_load_game::SelectedName() const
{
    // The file name as listed, not the entry's text cut at its " > ": a
    // name may hold ">" itself.
    const int index = ListBox1->ItemIndex();
    if (index < 0 || index >= static_cast<int>(listedNames_.size()))
        return {};
    return listedNames_[static_cast<size_t>(index)];
}

void TForm_load_game::ListBox1Click()
{
    EZTexturePanel1->hide();
    for (TLabel* label : {Label1, Label2, Label3, Label4, Label5})
        label->SetCaption("");
    const std::string name = SelectedName();
    if (!name.empty())
        ShowPreview(name);
}

void TForm_load_game::ShowPreview(const std::string& name)
{
    std::string problem;
    const auto preview = ReadSavePreview(SavedGamePath(SaveFolder, name), &problem);
    if (!preview && !problem.empty()) {
        // A preview file that is no regular file or far larger than any the
        // game writes is not read; the panel says so instead of staying blank.
        Label1->SetCaption("No preview:");
        Label2->SetCaption("the file " + problem);
        EZTexturePanel1->show();
    }
    if (!preview)
        return;
    Label1->SetCaption(preview->companyName);
    Label2->SetCaption(preview->playerName);
    Label3->SetCaption("Money : " + preview->money);
    Label4->SetCaption(preview->year);
    Label5->SetCaption(" - week " + preview->week);
    EZTexturePanel1->show();
}

void TForm_load_game::BMPButton7Click()
{
    if (ListBox1->ItemIndex() < 0) {
        ShowNotice(world_.Run, "No save game selected", "You have not selected a save game", 2000);
        return;
    }
    dxButton1Click();
    // Only an accepted game leaves the start screen; after a refusal the
    // dialog stays open for another choice.
    if (!ChosenName.empty() && OnGameChosen)
        OnGameChosen();
}

void TForm_load_game::ListBox1DblClick()
{
    dxButton1Click();
}

void TForm_load_game::dxButton1Click()
{
    ForgetChoice();
    const std::string name = SelectedName();
    if (name.empty())
        return;
    TSaveToLoad save;
    const SaveCheck check = ReadSaveToLoad(SaveFolder, name, save);
    if (!check.ok) {
        MessageBoxOver(this, LoadErrorTitle, check.message, false);
        return;
    }
    ChosenName = name;
    ChosenSave = std::move(save);
    SetModalResult(mrOk);
    Close();
}

void TForm_load_game::BMPButton1Click()
{
    ForgetChoice();
    Close();
}

void TForm_load_game::ForgetChoice()
{
    ChosenName.clear();
    ChosenSave = {};
}
