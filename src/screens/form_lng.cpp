/*
 * Turns a click on either display box into a TDisplayModeChange, hands it to OnDisplayModeChange
 * and closes, so each such click ends the dialog. A second, hidden part picks the interface
 * language and writes it straight to world_.Program.UiLanguage, which cancelling clears. The
 * layout table ties the controls to their members and handlers, so the constructor has to build it
 * before it touches a control.
 */
#include "screens/form_lng.h"

#include <QKeyEvent>

#include "model/file_helpers.h"
#include "model/game_ui.h"
#include "model/world.h"

TForm_lng* Form_lng = nullptr;

namespace {

constexpr int FormWidth = 440;
constexpr int FormHeight = 330;
// Amber, readable on the dark background picture.
constexpr TColor WarningColour = 0x0040C0FF;

constexpr TControlStyle fsWarning{"Arial", 8, fsNone, WarningColour};
constexpr TControlStyle fsHiddenArial10{"Arial", 10, fsNone, clDefault, clDefault, true};
// The values are given by position, so they must follow the member order of TControlStyle: the
// sixth, true, hides the button as in fsHiddenArial10, and the last is its hint.
constexpr TControlStyle fsCancelLanguage{
    "Arial",   10,   fsNone, clDefault,
    clDefault, true, false,  "If you cancel VX2 will run with the default text in English"};

// The entries from Label1 to URLtransparantLabel6 are hidden but keep their handlers; Escape still
// reaches the one of dxButton2.
constexpr TControlSpec kLanguageLayout[] = {
    // kind               name          parent left top  w    h   caption  style
    {ckImage, "Image1", "", 0, 0, FormWidth, FormHeight, "", kPlainStyle,
     Member<&TForm_lng::Image1>},
    {ckdxCheckbox, "CHK_windowed", "", 24, 20, 300, 20, "Run in windowed mode", fsArial10Bold,
     Member<&TForm_lng::CHK_windowed>, Click<&TForm_lng::CHK_windowedClick>},
    {ckLabel, "Label3", "", 44, 44, 380, 48,
     "NOTE : Caution. This mode can cause undesired results.\r\n"
     "Run all game windows in windowed mode that is sizeable.\r\n"
     "Black background will be removed.",
     fsWarning, Member<&TForm_lng::Label3>},
    {ckdxCheckbox, "chk_background", "", 24, 104, 300, 20, "Run without background.", fsArial10Bold,
     Member<&TForm_lng::chk_background>, Click<&TForm_lng::chk_backgroundClick>},
    {ckLabel, "Label4", "", 44, 128, 380, 32,
     "Black Background will be removed and main game window will run in a sizeable window.",
     fsWarning, Member<&TForm_lng::Label4>},
    {ckLabel, "Label1", "", 24, 172, 200, 16, "Choose language", fsHiddenArial10,
     Member<&TForm_lng::Label1>},
    {ckListBox, "ListBox1", "", 24, 190, 200, 84, "", fsHiddenArial10, Member<&TForm_lng::ListBox1>,
     Click<&TForm_lng::ListBox1Click>},
    {ckdxButton, "dxButton1", "", 240, 190, 90, 24, "Choose", fsHiddenArial10,
     Member<&TForm_lng::dxButton1>, Click<&TForm_lng::dxButton1Click>},
    {ckdxButton, "dxButton2", "", 240, 220, 90, 24, "Cancel", fsCancelLanguage,
     Member<&TForm_lng::dxButton2>, Click<&TForm_lng::dxButton2Click>},
    {ckURLtransparantLabel, "URLtransparantLabel6", "", 240, 252, 190, 16,
     "Download additional Languages", fsHiddenArial10, Member<&TForm_lng::URLtransparantLabel6>,
     Click<&TForm_lng::URLtransparantLabel6Click>},
    {ckBMPButton, "BMPButton1", "", 340, 288, 78, 25, "Close", kPlainStyle,
     Member<&TForm_lng::BMPButton1>, Click<&TForm_lng::BMPButton1Click>},
};

} // namespace

TForm_lng::TForm_lng(TWorld& world) : TForm("Form_lng", "Options"), world_(world)
{
    SetBorderStyle(TBorderStyle::bsDialog);
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetPosition(TPosition::poMainFormCenter);
    resize(FormWidth, FormHeight);
    BuildControls(*this, kLanguageLayout);

    // The background picture fills the form whatever its size.
    Image1->SetStretch(true);
    // The caption of Label4 has no line breaks of its own, so it needs wrapping to use the height
    // of its 380 by 32 box.
    Label3->SetWordWrap(true);
    Label4->SetWordWrap(true);
    FillLanguageList();
}

std::span<const TControlSpec> TForm_lng::Layout() const
{
    return kLanguageLayout;
}

// Appends without clearing the list first, so a second call would double the entries. The
// constructor calls it once, after BuildControls has set ListBox1.
void TForm_lng::FillLanguageList()
{
    for (const std::string& language : LanguageChoices(world_.Program.UiLanguage, AppDir()))
        ListBox1->Items().Add(language);
}

// The language is stored on the click itself, before "Choose" is pressed. An index below 0 means
// no selection and leaves the setting as it was.
void TForm_lng::ListBox1Click()
{
    if (ListBox1->ItemIndex() >= 0)
        world_.Program.UiLanguage = ListBox1->Items().Strings(ListBox1->ItemIndex());
}

// A selected language was already stored by ListBox1Click, so only the case without a selection is
// handled here: it drops a language kept from before.
void TForm_lng::dxButton1Click()
{
    if (ListBox1->ItemIndex() < 0)
        world_.Program.UiLanguage.clear();
    Close();
}

void TForm_lng::dxButton2Click()
{
    world_.Program.UiLanguage.clear();
    Close();
}

void TForm_lng::URLtransparantLabel6Click()
{
    OpenWebPage(FromQt(URLtransparantLabel6->toolTip()), true);
}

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

// Both boxes end up here. With box Windowed and UntickOther set, chk_background loses its tick;
// with NoBackground it is CHK_windowed. The callback is tested first because calling an empty
// std::function throws, and it runs before the form closes.
void TForm_lng::DisplayBoxClicked(TDisplayBox box, bool ticked)
{
    const TDisplayModeChange change = DisplayModeChange(box, ticked);
    if (change.UntickOther)
        (box == TDisplayBox::Windowed ? chk_background : CHK_windowed)->SetChecked(false);
    if (OnDisplayModeChange)
        OnDisplayModeChange(change);
    Close();
}

// Escape counts as "Cancel" and so also clears the language, unlike the "Close" button, which
// leaves it alone. Other keys go on to TForm.
void TForm_lng::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        dxButton2Click();
        return;
    }
    TForm::keyPressEvent(event);
}
