/*
 * Builds the options dialog from a control table and turns its clicks into two results: a language
 * name kept in the shared UiLanguage, and a display mode change passed to OnDisplayModeChange. The
 * constructor creates the controls, binds them to members by name, wires the handlers and fills
 * the language list. A click on a list row writes UiLanguage at once, so the buttons only decide
 * whether that value stays or is cleared. Either display box reports its change and closes the
 * form.
 */
#include "engine/screens/form_lng.h"

#include <QKeyEvent>

#include "model/file_helpers.h"
#include "model/game_ui.h"
#include "model/program_run.h"

TForm_lng* Form_lng = nullptr;

namespace {

constexpr int FormWidth = 440;
constexpr int FormHeight = 330;
// Amber, readable on the dark background picture.
constexpr TColor WarningColour = 0x0040C0FF;

constexpr TControlStyle fsWarning{"Arial", 8, fsNone, WarningColour};
constexpr TControlStyle fsHiddenArial10{"Arial", 10, fsNone, clDefault, clDefault, true};
constexpr TControlStyle fsCancelLanguage{
    "Arial",   10,   fsNone, clDefault,
    clDefault, true, false,  "If you cancel VX2 will run with the default text in English"};

// The name column ties this table to the constructor, which binds each member by the same string,
// so a renamed row needs its Bind call changed as well.
constexpr TControlSpec kLanguageLayout[] = {
    // kind               name          parent left top  w    h   caption  style
    {ckImage, "Image1", "", 0, 0, FormWidth, FormHeight, "", {}},
    {ckdxCheckbox, "CHK_windowed", "", 24, 20, 300, 20, "Run in windowed mode", fsArial10Bold},
    {ckLabel, "Label3", "", 44, 44, 380, 48,
     "NOTE : Caution. This mode can cause undesired results.\r\n"
     "Run all game windows in windowed mode that is sizeable.\r\n"
     "Black background will be removed.",
     fsWarning},
    {ckdxCheckbox, "chk_background", "", 24, 104, 300, 20, "Run without background.",
     fsArial10Bold},
    {ckLabel, "Label4", "", 44, 128, 380, 32,
     "Black Background will be removed and main game window will run in a sizeable window.",
     fsWarning},
    {ckLabel, "Label1", "", 24, 172, 200, 16, "Choose language", fsHiddenArial10},
    {ckListBox, "ListBox1", "", 24, 190, 200, 84, "", fsHiddenArial10},
    {ckdxButton, "dxButton1", "", 240, 190, 90, 24, "Choose", fsHiddenArial10},
    {ckdxButton, "dxButton2", "", 240, 220, 90, 24, "Cancel", fsCancelLanguage},
    {ckURLtransparantLabel, "URLtransparantLabel6", "", 240, 252, 190, 16,
     "Download additional Languages", fsHiddenArial10},
    {ckBMPButton, "BMPButton1", "", 340, 288, 78, 25, "Close", {}},
};

} // namespace

TForm_lng::TForm_lng() : TForm("Form_lng", "Options")
{
    SetBorderStyle(TBorderStyle::bsDialog);
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetPosition(TPosition::poMainFormCenter);
    resize(FormWidth, FormHeight);
    // The controls have to exist before the Bind calls look them up, and the lines after those
    // calls already dereference the bound members.
    BuildControls(*this, kLanguageLayout);
    Bind(Image1, *this, "Image1");
    Bind(CHK_windowed, *this, "CHK_windowed");
    Bind(Label3, *this, "Label3");
    Bind(chk_background, *this, "chk_background");
    Bind(Label4, *this, "Label4");
    Bind(Label1, *this, "Label1");
    Bind(ListBox1, *this, "ListBox1");
    Bind(dxButton1, *this, "dxButton1");
    Bind(dxButton2, *this, "dxButton2");
    Bind(URLtransparantLabel6, *this, "URLtransparantLabel6");
    Bind(BMPButton1, *this, "BMPButton1");

    // The background picture fills the form whatever its size.
    Image1->SetStretch(true);
    Label3->SetWordWrap(true);
    Label4->SetWordWrap(true);
    ListBox1->OnClick = [this] { ListBox1Click(); };
    dxButton1->OnClick = [this] { dxButton1Click(); };
    dxButton2->OnClick = [this] { dxButton2Click(); };
    URLtransparantLabel6->OnClick = [this] { URLtransparantLabel6Click(); };
    BMPButton1->OnClick = [this] { BMPButton1Click(); };
    CHK_windowed->OnClick = [this] { CHK_windowedClick(); };
    chk_background->OnClick = [this] { chk_backgroundClick(); };
    FillLanguageList();
}

std::span<const TControlSpec> TForm_lng::Layout() const
{
    return kLanguageLayout;
}

// Appends without clearing, so a second call on the same form would list the languages twice.
void TForm_lng::FillLanguageList()
{
    for (const std::string& language : LanguageChoices(UiLanguage, AppDir()))
        ListBox1->Items().Add(language);
}

// Takes effect before any button is pressed. An index below 0 means no row is selected and leaves
// UiLanguage as it was.
void TForm_lng::ListBox1Click()
{
    if (ListBox1->ItemIndex() >= 0)
        UiLanguage = ListBox1->Items().Strings(ListBox1->ItemIndex());
}

// A clicked row has already stored its name, so only the case without a selection needs work here:
// it empties UiLanguage.
void TForm_lng::dxButton1Click()
{
    if (ListBox1->ItemIndex() < 0)
        UiLanguage.clear();
    Close();
}

// Also drops a language that was set before the form opened, not just a click made in it.
void TForm_lng::dxButton2Click()
{
    UiLanguage.clear();
    Close();
}

void TForm_lng::URLtransparantLabel6Click()
{
    OpenWebPage(FromQt(URLtransparantLabel6->toolTip()), true);
}

// Unlike Cancel, this keeps whatever UiLanguage holds by now.
void TForm_lng::BMPButton1Click()
{
    Close();
}

void TForm_lng::CHK_windowedClick()
{
    DisplayBoxClicked(TDisplayBox::Windowed, CHK_windowed->Checked());
}

void TForm_lng::chk_backgroundClick()
{
    DisplayBoxClicked(TDisplayBox::NoBackground, chk_background->Checked());
}

void TForm_lng::DisplayBoxClicked(TDisplayBox box, bool ticked)
{
    const TDisplayModeChange change = DisplayModeChange(box, ticked);
    // The box that was not clicked is the one cleared: a click on CHK_windowed can untick
    // chk_background, and the reverse.
    if (change.UntickOther)
        (box == TDisplayBox::Windowed ? chk_background : CHK_windowed)->SetChecked(false);
    // The callback is optional; without one the change goes unreported and the form still closes.
    if (OnDisplayModeChange)
        OnDisplayModeChange(change);
    Close();
}

// Escape takes the same path as Cancel, so it empties UiLanguage too. The early return keeps the
// base class from handling the key a second time.
void TForm_lng::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        dxButton2Click();
        return;
    }
    TForm::keyPressEvent(event);
}
