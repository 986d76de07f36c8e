/*
 * Lists the *.sav files of SaveFolder, previews the selected one and leaves the accepted file name
 * in ChosenSaveName. FormShow refills the list, after which Timer1 adds the file dates one row at
 * a time. A row may therefore read as a bare name or as a name with a date, and code that needs
 * the name has to cut the text first. The Load button and a double click share the check in
 * dxButton1Click; an empty ChosenSaveName afterwards means no game was accepted.
 */
#include "engine/screens/form_load_game.h"

#include <QFrame>
#include <QListWidget>
#include <algorithm>
#include <ctime>

#include "engine/saved_game.h"
#include "model/file_helpers.h"
#include "model/game_globals.h"
#include "model/game_ui.h"
#include "model/text_helpers.h"
#include "platform/services.h"
#include "platform/text_codec.h"
#include "platform/timer.h"

TForm_load_game* Form_load_game = nullptr;

namespace {

// Has to keep its '>': SelectedName cuts at that single character, while dxButton1Click cuts at
// the whole string.
constexpr const char* DateSeparator = " > ";

// The modification time as the list shows it, in the local time zone.
std::string FileDateText(const std::string& path)
{
    const std::time_t time = FileDateTime(path);
    std::tm local{};
    localtime_r(&time, &local);
    // A date such as "2024-05-01 13:45:09" takes 19 characters and a terminator, so 32 leaves room
    // to spare.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

TLabel* PreviewLabel(QWidget* parent, const char* name, int top)
{
    auto* label = new TLabel(parent, name);
    label->SetBounds(8, top, 252, 16);
    label->SetFontColor(0x00FFFFFF);
    return label;
}

constexpr TControlSpec kLayout[] = {
    // kind     name          parent left top  w    h   caption       style
    {ckImage, "Image1", "", 0, 0, 300, 300, "", {}},
    {ckButton, "BMPButton7", "", 16, 264, 128, 25, "Load ", {}},
    {ckButton, "BMPButton1", "", 156, 264, 128, 25, "Cancel", {}},
    // The checks of "Load "; never shown.
    {ckButton, "dxButton1", "", 0, 0, 75, 25, "Load Game", {.hidden = true}},
};

} // namespace

TForm_load_game::TForm_load_game()
    : TForm("Form_load_game", "Load a saved game"), SaveFolder(SavedGamesFolder())
{
    SetBorderStyle(TBorderStyle::bsDialog);
    resize(300, 300);
    BuildControls(*this, kLayout);
    Bind(Background, *this, "Image1");
    Bind(BMPButton7, *this, "BMPButton7");
    Bind(BMPButton1, *this, "BMPButton1");
    Bind(dxButton1, *this, "dxButton1");
    Background->SetStretch(true);
    BMPButton7->OnClick = [this] { BMPButton7Click(); };
    BMPButton1->OnClick = [this] { BMPButton1Click(); };
    dxButton1->OnClick = [this] { dxButton1Click(); };

    ListBox1 = new QListWidget(this);
    ListBox1->setObjectName("ListBox1");
    ListBox1->setGeometry(16, 16, 268, 140);
    connect(ListBox1, &QListWidget::itemClicked, this, [this] { ListBox1Click(); });
    connect(ListBox1, &QListWidget::itemDoubleClicked, this, [this] { ListBox1DblClick(); });

    EZTexturePanel1 = new QFrame(this);
    EZTexturePanel1->setObjectName("EZTexturePanel1");
    EZTexturePanel1->setGeometry(16, 164, 268, 92);
    EZTexturePanel1->setFrameShape(QFrame::Panel);
    EZTexturePanel1->setStyleSheet("#EZTexturePanel1 { background-color: #203058; }");
    Label1 = PreviewLabel(EZTexturePanel1, "Label1", 4);
    Label2 = PreviewLabel(EZTexturePanel1, "Label2", 21);
    Label3 = PreviewLabel(EZTexturePanel1, "Label3", 38);
    Label4 = PreviewLabel(EZTexturePanel1, "Label4", 55);
    // Label4 and Label5 share the row at 55, so the full width set by PreviewLabel is replaced:
    // the first covers 8 to 48 and the second starts at 48.
    Label4->SetBounds(8, 55, 40, 16);
    Label5 = PreviewLabel(EZTexturePanel1, "Label5", 55);
    Label5->SetBounds(48, 55, 200, 16);
    EZTexturePanel1->hide();

    Timer1 = new TTimer(this, 250, false);
    Timer1->setObjectName("Timer1");
    Timer1->OnTimer = [this] { Timer1Timer(); };
}

std::span<const TControlSpec> TForm_load_game::Layout() const
{
    return kLayout;
}

void TForm_load_game::SetBackground(const QPixmap& picture)
{
    Background->SetPicture(picture.toImage());
}

void TForm_load_game::FormShow()
{
    ListSavedGames();
}

// Stops the timer and resets datedEntries_ along with the list, so that dating starts again at row
// 0 and no old position is applied to the new rows.
void TForm_load_game::ListSavedGames()
{
    Timer1->SetEnabled(false);
    ListBox1->clear();
    ChosenSaveName.clear();
    datedEntries_ = 0;
    std::vector<std::string> names = ListFiles(SaveFolder, "*.sav");
    std::sort(names.begin(), names.end(), LessIgnoringCase);
    for (const std::string& name : names)
        ListBox1->addItem(ToQt(name));
    // With no saves the timer stays off and Load is disabled, since there is nothing to date or
    // choose.
    if (names.empty()) {
        EZTexturePanel1->hide();
        BMPButton7->setEnabled(false);
        return;
    }
    Select(0);
    Timer1->SetEnabled(true);
    BMPButton7->setEnabled(true);
}

// Returns the rows as displayed, so those already dated include the separator and the date.
std::vector<std::string> TForm_load_game::Entries() const
{
    std::vector<std::string> entries;
    for (int i = 0; i < ListBox1->count(); ++i)
        entries.push_back(FromQt(ListBox1->item(i)->text()));
    return entries;
}

// Changing the row from code does not emit itemClicked, so the click handler is called directly to
// refresh the preview.
void TForm_load_game::Select(int index)
{
    ListBox1->setCurrentRow(index);
    ListBox1Click();
}

// Dates one row per tick, with datedEntries_ as the index of the next row. The timer is switched
// off on entry and on again only while rows remain: with 3 rows the ticks handle 0, 1 and 2, and
// after the third 3 < 3 fails, so it stays off.
void TForm_load_game::Timer1Timer()
{
    Timer1->SetEnabled(false);
    if (datedEntries_ >= ListBox1->count())
        return;
    QListWidgetItem* item = ListBox1->item(datedEntries_++);
    // Each row is visited once per listing, so its text is still the bare file name and can be
    // used to build the path.
    const std::string name = FromQt(item->text());
    item->setText(ToQt(name + DateSeparator + FileDateText(IncludeBackslash(SaveFolder) + name)));
    if (datedEntries_ < ListBox1->count())
        Timer1->SetEnabled(true);
}

// Cuts the date off and trims the space left before it: "alpha.sav > 2024-05-01 13:45:09" becomes
// "alpha.sav". In an undated row find returns npos and the whole text is kept. No selection gives
// an empty string.
std::string TForm_load_game::SelectedName() const
{
    const QListWidgetItem* item = ListBox1->currentItem();
    if (!item)
        return {};
    const std::string entry = FromQt(item->text());
    return TrimChars(entry.substr(0, entry.find('>')), " \t");
}

// Hides and empties the preview first, so a save that can't be previewed doesn't leave the details
// of the previous one on display.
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
    const auto preview = ReadSavePreview(IncludeBackslash(SaveFolder) + name);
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
    // dxButton1Click returns silently when nothing is selected, so the notice has to be given
    // here.
    if (!ListBox1->currentItem()) {
        ShowNotice("No save game selected", "You have not selected a save game", 2000);
        return;
    }
    dxButton1Click();
    // Only an accepted game leaves the start screen; after a refusal the
    // dialog stays open for another choice.
    if (!ChosenSaveName.empty() && OnGameChosen)
        OnGameChosen();
}

void TForm_load_game::ListBox1DblClick()
{
    dxButton1Click();
}

void TForm_load_game::dxButton1Click()
{
    const QListWidgetItem* item = ListBox1->currentItem();
    if (!item)
        return;
    const std::string entry = FromQt(item->text());
    // An undated row has no separator, in which case substr keeps the full name.
    ChosenSaveName = entry.substr(0, entry.find(DateSeparator));
    const SaveCheck check = VerifySavedGame(SaveFolder, ChosenSaveName);
    if (!check.ok) {
        // The name was stored before the check, so a refusal must clear it again; BMPButton7Click
        // reads a non-empty name as success.
        ChosenSaveName.clear();
        MessageBox(LoadErrorTitle, check.message, false);
        return;
    }
    SetModalResult(mrOk);
    Close();
}

// Clears the name so that a cancelled dialog leaves no choice behind.
void TForm_load_game::BMPButton1Click()
{
    ChosenSaveName.clear();
    Close();
}
