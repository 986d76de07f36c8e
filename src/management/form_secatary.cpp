/*
 * Plays the tutor's script in a small window that stays on top. Each timer tick, 300 ms apart,
 * reads the state of the other screens, hands it to TutorialTick with the current step and carries
 * out the returned actions in order: new text, showing, hiding, moving the Tools window or
 * revealing the Close button. The timer starts when the window is shown with the tutor on and
 * keeps running while the window is hidden, which lets the script bring it back. Ticking "Turn off
 * Tutor" or pressing Close stops it.
 */
#include "management/form_secatary.h"

#include <QPainter>
#include <QPolygonF>

#include "controls/widgets/dx_button.h"
#include "controls/widgets/dx_check_box.h"
#include "controls/widgets/dx_tool_button.h"
#include "platform/controls/image.h"
#include "platform/controls/memo.h"
#include "platform/layout.h"
#include "platform/timer.h"

Tform_Secatary* form_Secatary = nullptr;

namespace {

constexpr int SecretaryFormWidth = 330;
constexpr int SecretaryFormHeight = 250;
constexpr int TickMs = 300;

constexpr TControlStyle kSecretaryText{"Arial", 9};

constexpr TControlStyle kSecretaryHiddenButton{.hidden = true};
constexpr TControlStyle kSecretaryTimer{.disabled = true};

constexpr TControlSpec kSecretaryLayout[] = {
    // kind            name            parent left top  w    h   caption          style
    {ckImage, "Image1", "", 8, 8, 64, 80, "", kPlainStyle, Member<&Tform_Secatary::Image1>},
    {ckdxToolButton, "dxToolButton1", "", 300, 4, 15, 15, "X", AsCancel(kSecretaryText),
     Member<&Tform_Secatary::dxToolButton1>, Click<&Tform_Secatary::dxToolButton1Click>},
    {ckMemo, "Memo1", "", 80, 28, 242, 150, "", kSecretaryText, Member<&Tform_Secatary::Memo1>},
    {ckdxCheckbox, "dxCheckbox1", "", 8, 190, 160, 22, "Turn off Tutor", kSecretaryText,
     Member<&Tform_Secatary::dxCheckbox1>, Click<&Tform_Secatary::dxCheckbox1Click>},
    {ckdxButton, "dxButton1", "", 232, 214, 90, 27, "Close", kSecretaryHiddenButton,
     Member<&Tform_Secatary::dxButton1>, Click<&Tform_Secatary::dxButton1Click>},
    {ckTimer, "Timer1", "", 0, 0, 0, 0, "", kSecretaryTimer, Member<&Tform_Secatary::Timer1>,
     On<&TTimer::OnTimer, &Tform_Secatary::Timer1Timer>},
};

// The secretary's portrait beside her instructions: head and shoulders on
// an office wall, drawn on a 64 x 80 grid.
QImage SecretaryPortrait()
{
    QImage portrait(64, 80, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so the wall colour must cover the whole grid before
    // anything is drawn. The shapes then go from back to front, each covering part of the one
    // before.
    portrait.fill(QColor(200, 214, 228));
    QPainter paint(&portrait);
    paint.setRenderHint(QPainter::Antialiasing);
    paint.setPen(Qt::NoPen);
    paint.setBrush(QColor(92, 52, 30)); // hair, behind the face
    paint.drawRoundedRect(QRectF(14, 8, 36, 44), 16, 16);
    paint.setBrush(QColor(48, 72, 128)); // jacket
    paint.drawRoundedRect(QRectF(6, 58, 52, 30), 14, 14);
    paint.setBrush(QColor(240, 240, 236)); // collar
    paint.drawPolygon(QPolygonF({QPointF(24, 58), QPointF(32, 70), QPointF(40, 58)}));
    paint.setBrush(QColor(236, 198, 166)); // neck and face
    paint.drawRect(QRectF(27, 46, 10, 13));
    paint.drawEllipse(QRectF(19, 16, 26, 32));
    paint.setBrush(QColor(92, 52, 30)); // fringe
    // Qt counts angles in sixteenths of a degree, counter-clockwise from three o'clock: 180 * 16
    // is the upper half of the ellipse.
    paint.drawChord(QRectF(18, 10, 28, 18), 0, 180 * 16);
    paint.setBrush(QColor(40, 40, 48)); // eyes
    paint.drawEllipse(QRectF(25, 29, 3.5, 3.5));
    paint.drawEllipse(QRectF(36, 29, 3.5, 3.5));
    paint.setPen(QPen(QColor(170, 60, 70), 1.5)); // smile
    // Starts at 200 degrees and sweeps 140 to end at 340, passing the lowest point at 270, so the
    // mouth curves upwards at both ends.
    paint.drawArc(QRectF(27, 34, 10, 7), 200 * 16, 140 * 16);
    return portrait;
}

} // namespace

Tform_Secatary::Tform_Secatary() : TForm("form_Secatary", "secretary")
{
    SetBorderStyle(TBorderStyle::bsDialog);
    SetFormStyle(TFormStyle::fsStayOnTop);
    SetPosition(TPosition::poScreenCenter);
    resize(SecretaryFormWidth, SecretaryFormHeight);
    // The control pointers have no initial values, so nothing below may touch a control before
    // this call has built them.
    BuildControls(*this, kSecretaryLayout);
    Image1->SetPicture(SecretaryPortrait());
    Timer1->SetEnabled(false);
    Memo1->setReadOnly(true);
    Timer1->SetInterval(TickMs);
}

std::span<const TControlSpec> Tform_Secatary::Layout() const
{
    return kSecretaryLayout;
}

void Tform_Secatary::FormShow()
{
    if (!dxCheckbox1->Checked())
        Timer1->SetEnabled(true);
}

void Tform_Secatary::Timer1Timer()
{
    // Without a ReadScreens callback the script sees a default set of screens, so a tick needs no
    // wiring to run.
    const TTutorialScreens screens = ReadScreens ? ReadScreens() : TTutorialScreens{};
    for (const TTutorialAction& action : TutorialTick(TutorialStep, screens))
        Apply(action);
}

void Tform_Secatary::ShowInstruction(const std::string& text)
{
    Memo1->SetText(text);
    Show();
    raise();
}

void Tform_Secatary::Apply(const TTutorialAction& action)
{
    const QRect main = MainBounds ? MainBounds() : QRect();
    switch (action.Kind) {
    case TTutorialAction::RefreshText:
        Memo1->SetText(action.Text);
        update();
        break;
    case TTutorialAction::ShowText:
        ShowInstruction(action.Text);
        // Follows the main window at every ShowText, 10 pixels in from its right edge: with left
        // 100 and width 1000 the 330 wide tutor goes to x = 100 + 1000 - 330 - 10 = 760.
        move(main.left() + main.width() - width() - 10, main.top());
        break;
    case TTutorialAction::Hide:
        Hide();
        break;
    case TTutorialAction::ShowCloseButton:
        dxButton1->show();
        break;
    case TTutorialAction::MoveTools:
        if (MoveTools)
            MoveTools();
        break;
    }
}

void Tform_Secatary::dxCheckbox1Click()
{
    // Only the timer stops here. TutorialStep keeps its value, so clearing the tick resumes the
    // script at the same step.
    if (dxCheckbox1->Checked()) {
        Timer1->SetEnabled(false);
        Hide();
    } else {
        Timer1->SetEnabled(true);
    }
}

void Tform_Secatary::dxToolButton1Click()
{
    Hide();
}

void Tform_Secatary::ShowUnlessTurnedOff()
{
    if (!dxCheckbox1->Checked() && TutorialStep < TutorialDone)
        Show();
}

void Tform_Secatary::dxButton1Click()
{
    // The timer goes first, so that no later tick can show the window again once the player has
    // closed it.
    Timer1->SetEnabled(false);
    dxButton1->hide();
    Close();
}
