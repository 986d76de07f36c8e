/*
 * Runs the desktop's scene corner: a small video, the talking advisor, the play-time clocks and
 * the music switch. The video is played in short sections; a section may leave a frame in
 * ScenePendingFrame, and MediaPlayer_ImageNotify jumps there when the section ends by itself.
 * OpenSceneVideo has to load the video first, since PlaySection does nothing without it. Two
 * timers drive the advisor and the clocks, while the second media player goes from one piece of
 * music to the next for as long as pieces end normally.
 */
#include "desktop/pages/scene_panel.h"

#include <QPainter>
#include <algorithm>

#include "desktop/desktop_rows.h"
#include "desktop/desktop_shell.h"
#include "desktop/pages/console_panel.h"
#include "engine/rules/music_rotation.h"
#include "imaging/widgets/dib_anim_container.h"
#include "imaging/widgets/dib_container.h"
#include "imaging/widgets/dib_feature.h"
#include "imaging/widgets/dib_feature_highlight.h"
#include "imaging/widgets/dib_image_control.h"
#include "imaging/widgets/dib_image_list_component.h"
#include "imaging/widgets/texture_panel.h"
#include "model/file_helpers.h"
#include "model/game_ui.h"
#include "model/text_helpers.h"
#include "model/world.h"
#include "platform/colors.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/panel.h"
#include "platform/form.h"
#include "platform/media/media_player.h"
#include "platform/std_controls.h"
#include "platform/timer.h"

namespace {

// The corner under the navigation's building buttons is free.
constexpr int PanelLeft = 904;
constexpr int PanelTop = 174;
constexpr int PanelWidth = 104;
constexpr int PanelHeight = 116;
// The scene is 100 wide inside a panel of 104, which leaves a border of two pixels on both sides.
// SceneStill draws with fixed coordinates for this size, so a new size means a new drawing.
constexpr int SceneWidth = 100;
constexpr int SceneHeight = 52;
constexpr int FaceSize = 32;
constexpr int SpeakerSize = 30;
constexpr int ConsoleSize = 36;
constexpr int NoteSize = 14;
// Seconds added at each tick of Timer2_old. The clocks run true only if that timer's interval is
// ten seconds as well.
constexpr int ClockSeconds = 10;
constexpr int SceneNoticeMs = 2000;
// The advisor opens his mouth when a draw of 0..9 is above this.
constexpr int MouthOpenAbove = 5;

// Used for the strip, the clock labels and the ground of the advisor's pictures alike, so that the
// square pictures show no edge.
constexpr TColor SceneStripColour = 0x00301810;
// The market panel's colour, around the desktop's pictures.
constexpr TColor DeskPicturesColour = 0x003A2A1E;
// The pictures rest dimmed and light up fully while the mouse is over them.
constexpr uint8_t DeskPictureOpacity = 150;
// Opacity runs from 0 to 255: the resting 150 is about 59 percent, and this is fully opaque.
constexpr uint8_t DeskPictureHighlight = 255;
constexpr TControlStyle kClockCaption{"Arial", 7, fsNone, clSilver, SceneStripColour};
constexpr TControlStyle kClock{"Arial", 8, fsBold, clWhite, SceneStripColour};

// The two advisor pictures lie on the same spot with the open mouth hidden at first, and
// Timer2Timer swaps them. The media players have no parent and no size, as the video is shown on
// Panel1. The speaker and its note share one click handler, so either one switches the music.
// Con_market is not in this table and belongs to the desktop.
constexpr TControlSpec kSceneLayout[] = {
    // kind    name                 parent       left top  w   h   caption style
    {ckEZTexturePanel,
     "Con_scene",
     "",
     PanelLeft,
     PanelTop,
     PanelWidth,
     PanelHeight,
     "",
     {.color = SceneStripColour},
     Member<&TScenePanel::Con_scene>},
    {ckPanel,
     "Panel1",
     "Con_scene",
     2,
     2,
     SceneWidth,
     SceneHeight,
     "",
     {.color = clBlack},
     Member<&TScenePanel::Panel1>},
    {ckImage, "Image8", "Panel1", 0, 0, SceneWidth, SceneHeight, "", kPlainStyle,
     Member<&TScenePanel::Image8>, Click<&TScenePanel::Image8Click>},
    {ckMediaPlayer, "MediaPlayer_Image", "", 0, 0, 0, 0, "", kPlainStyle,
     Member<&TScenePanel::MediaPlayer_Image>,
     On<&TMediaPlayer::OnNotify, &TScenePanel::MediaPlayer_ImageNotify>},
    {ckMediaPlayer, "MediaPlayer3", "", 0, 0, 0, 0, "", kPlainStyle,
     Member<&TScenePanel::MediaPlayer3>,
     On<&TMediaPlayer::OnNotify, &TScenePanel::MediaPlayer3Notify>},
    // The advisor and the play-time clock each lie on an animated container
    // of the strip's colour; neither keeps snapshots.
    {ckDIBAnimContainer, "DIBAnimContainer1", "Con_scene", 2, 58, FaceSize, FaceSize, "",
     kPlainStyle, Member<&TScenePanel::DIBAnimContainer1>},
    {ckImage, "Image_talk1", "DIBAnimContainer1", 0, 0, FaceSize, FaceSize, "", kPlainStyle,
     Member<&TScenePanel::Image_talk1>},
    {ckImage, "Image_talk2", "DIBAnimContainer1", 0, 0, FaceSize, FaceSize, "", kHiddenStyle,
     Member<&TScenePanel::Image_talk2>},
    {ckDIBAnimContainer, "DIBAnimContainer2", "Con_scene", 40, 56, 62, 53, "", kPlainStyle,
     Member<&TScenePanel::DIBAnimContainer2>},
    {ckLabel, "Label_session_time", "DIBAnimContainer2", 0, 0, 62, 11, "This session",
     kClockCaption},
    {ckLabel, "Lokal_game_time", "DIBAnimContainer2", 0, 11, 62, 14, "0s", kClock,
     Member<&TScenePanel::Lokal_game_time>},
    {ckLabel, "Label_total_time", "DIBAnimContainer2", 0, 28, 62, 11, "Total play time",
     kClockCaption},
    {ckLabel, "total_game_time", "DIBAnimContainer2", 0, 39, 62, 14, "0s", kClock,
     Member<&TScenePanel::total_game_time>},
    // The desktop's two pictures that light up under the mouse, below the
    // hardware demand charts: the console and the music switch with its note.
    {ckDIBContainer, "DIBContainer1", "Con_market", 486, 148, 100, 44, "", kPlainStyle,
     Member<&TScenePanel::DIBContainer1>},
    {ckDIBImage,
     "DIBImage24",
     "DIBContainer1",
     4,
     4,
     ConsoleSize,
     ConsoleSize,
     "",
     {.hint = "Start D6A Console"},
     Member<&TScenePanel::DIBImage24>},
    {ckDIBImage,
     "DIBImage22",
     "DIBContainer1",
     50,
     7,
     SpeakerSize,
     SpeakerSize,
     "",
     {.hint = "Turn Sound fx on/off"},
     Member<&TScenePanel::DIBImage22>,
     Click<&TScenePanel::DIBImage22Click>},
    {ckImage,
     "Image70",
     "DIBContainer1",
     82,
     15,
     NoteSize,
     NoteSize,
     "",
     {.hint = "Turn Sound fx on/off"},
     Member<&TScenePanel::Image70>,
     Click<&TScenePanel::DIBImage22Click>},
    {ckDIBImageList, "DIBImageList_desk", "", 0, 0, 0, 0, "", kPlainStyle,
     Member<&TScenePanel::DIBImageList_desk>},
};

// The pictures of DIBImageList_desk.
enum TDeskPicture { dpSpeakerOn, dpSpeakerOff, dpConsole };

// The advisor's head, with the mouth open or closed.
QImage AdvisorFace(bool mouthOpen)
{
    // The ground is filled before painting because a new QImage holds undefined pixels.
    QImage face(FaceSize, FaceSize, QImage::Format_ARGB32);
    face.fill(ToQColor(SceneStripColour));
    QPainter paint(&face);
    paint.setRenderHint(QPainter::Antialiasing);
    // Drawn on a 40 x 40 grid.
    paint.scale(FaceSize / 40.0, FaceSize / 40.0);
    // At the scale of 0.8 set above, the head's 28 units become about 22 of the 32 pixels.
    // Changing FaceSize scales the whole face without touching the coordinates.
    paint.setPen(QColor(90, 60, 40));
    paint.setBrush(QColor(235, 195, 160));
    paint.drawEllipse(6, 4, 28, 32);
    paint.setBrush(QColor(80, 50, 30));
    // Qt counts angles in sixteenths of a degree, so 180 * 16 is the upper half turn: the hair
    // covers the top of the head.
    paint.drawChord(6, 2, 28, 18, 0, 180 * 16);
    paint.setBrush(Qt::black);
    paint.drawEllipse(13, 16, 4, 4);
    paint.drawEllipse(23, 16, 4, 4);
    if (mouthOpen) {
        paint.setBrush(QColor(120, 20, 20));
        paint.drawEllipse(16, 26, 8, 6);
    } else {
        paint.drawLine(15, 29, 25, 29);
    }
    return face;
}

// The office the scene video shows, drawn small: the panel shows it while
// no video plays in it, so the corner is never a black box.
QImage SceneStill()
{
    // Painted from back to front, as later shapes cover earlier ones: the wall, the window, the
    // clock, then the desk with the monitor standing on it.
    QImage still(SceneWidth, SceneHeight, QImage::Format_ARGB32);
    still.fill(QColor(196, 176, 142)); // the wall
    QPainter paint(&still);
    paint.setRenderHint(QPainter::Antialiasing);
    // The window with the sky and the town.
    paint.fillRect(6, 5, 40, 30, QColor(150, 196, 232));
    paint.setPen(Qt::NoPen);
    paint.setBrush(QColor(90, 104, 128));
    paint.drawRect(8, 22, 8, 13);
    paint.drawRect(18, 17, 9, 18);
    paint.drawRect(30, 25, 13, 10);
    paint.setPen(QPen(QColor(110, 78, 48), 2));
    paint.setBrush(Qt::NoBrush);
    paint.drawRect(6, 5, 40, 30);
    paint.drawLine(26, 5, 26, 35);
    // The wall clock.
    paint.setPen(QPen(QColor(60, 60, 60), 1));
    paint.setBrush(QColor(250, 250, 240));
    paint.drawEllipse(QPoint(80, 12), 6, 6);
    paint.drawLine(80, 12, 80, 8);
    paint.drawLine(80, 12, 83, 13);
    // The desk and the monitor with a game on it.
    paint.fillRect(0, 38, SceneWidth, SceneHeight - 38, QColor(120, 82, 50));
    paint.fillRect(56, 20, 26, 17, QColor(48, 48, 52));
    paint.fillRect(58, 22, 22, 13, QColor(24, 60, 120));
    paint.fillRect(62, 30, 4, 3, QColor(250, 220, 60));
    paint.fillRect(72, 25, 3, 3, QColor(230, 70, 70));
    paint.fillRect(66, 37, 6, 2, QColor(48, 48, 52));
    return still;
}

void DrawSpeaker(QPainter& paint, bool on);

// A loudspeaker; crossed out while the music is off.
QImage SpeakerIcon(bool on)
{
    // Drawn on a 40 x 40 grid and then reduced to 30, which smooths the slanted edges.
    QImage icon(40, 40, QImage::Format_ARGB32);
    icon.fill(ToQColor(DeskPicturesColour));
    {
        // The block ends the painter before the image is scaled, so that the drawing is finished
        // when it is read.
        QPainter paint(&icon);
        DrawSpeaker(paint, on);
    }
    return icon.scaled(SpeakerSize, SpeakerSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

void DrawSpeaker(QPainter& paint, bool on)
{
    paint.setRenderHint(QPainter::Antialiasing);
    paint.setPen(QColor(40, 40, 40));
    paint.setBrush(QColor(220, 220, 220));
    paint.drawPolygon(QPolygon({QPoint(6, 15), QPoint(14, 15), QPoint(24, 6), QPoint(24, 34),
                                QPoint(14, 25), QPoint(6, 25)}));
    paint.setBrush(Qt::NoBrush);
    if (on) {
        paint.setPen(QPen(QColor(120, 240, 120), 2));
        // The sound waves run from -60 to +60 degrees around three o'clock, so they open to the
        // right, away from the horn.
        paint.drawArc(20, 12, 12, 16, -60 * 16, 120 * 16);
        paint.drawArc(20, 6, 18, 28, -60 * 16, 120 * 16);
    } else {
        paint.setPen(QPen(QColor(240, 70, 70), 3));
        paint.drawLine(28, 12, 38, 28);
        paint.drawLine(38, 12, 28, 28);
    }
}

// Drawn directly at its final 14 pixels, unlike the speaker, so the coordinates have to stay below
// NoteSize.
QImage NoteIcon()
{
    QImage icon(NoteSize, NoteSize, QImage::Format_ARGB32);
    icon.fill(ToQColor(DeskPicturesColour));
    QPainter paint(&icon);
    paint.setRenderHint(QPainter::Antialiasing);
    paint.setPen(QPen(QColor(240, 200, 60), 2));
    paint.drawLine(9, 1, 9, 10);
    paint.drawLine(9, 1, 13, 4);
    paint.setBrush(QColor(240, 200, 60));
    paint.drawEllipse(3, 8, 6, 5);
    return icon;
}

// The console's monitor on the desk's colour.
QImage ConsolePicture()
{
    // The console's own icon is stretched over the whole square, whatever its size, and smoothed
    // on the way.
    QImage picture(ConsoleSize, ConsoleSize, QImage::Format_ARGB32);
    picture.fill(ToQColor(DeskPicturesColour));
    QPainter paint(&picture);
    paint.setRenderHint(QPainter::SmoothPixmapTransform);
    paint.drawImage(picture.rect(), ConsoleIcon());
    return picture;
}

} // namespace

std::span<const TControlSpec> TScenePanel::Layout()
{
    return kSceneLayout;
}

// The controls are bound first, since everything after that uses them. The video file is not
// opened here but in OpenSceneVideo.
TScenePanel::TScenePanel(TWorld& world, TDesktopShell& shell) : shell_(shell), world_(world)
{
    static constexpr TControlSpec kDesktopRows[] = {
        DesktopControl("Timer2", Member<&TScenePanel::Timer2>,
                       On<&TTimer::OnTimer, &TScenePanel::Timer2Timer>),
        DesktopControl("Timer2_old", Member<&TScenePanel::Timer2_old>,
                       On<&TTimer::OnTimer, &TScenePanel::Timer2_oldTimer>),
    };
    BindRows(*this, shell.Form(), Layout());
    BindRows(*this, shell.Form(), kDesktopRows);
    Con_scene->SetBevelOuter(bvNone);
    Panel1->SetBevelOuter(bvNone);
    // Stretching lets the picture fill the control whatever its own size.
    Image8->SetStretch(true);
    Image8->SetPicture(SceneStill());
    Image_talk1->SetPicture(AdvisorFace(false));
    Image_talk2->SetPicture(AdvisorFace(true));
    SetUpDeskPictures();
    Image70->SetPicture(NoteIcon());

    // The video plays on the panel that also holds Image8, so the still drawing and the film share
    // one place.
    MediaPlayer_Image->SetDisplay(Panel1);
}

// Starts without a section or a queued frame. The -1 matters: 0 would look to the notification
// like a section begun at the first frame.
void TScenePanel::OpenSceneVideo()
{
    MediaPlayer_Image->SetFileName(AppDir() + "gfx/vx3.avi");
    MediaPlayer_Image->Open();
    sectionStart_ = -1;
    ScenePendingFrame = 0;
}

// Plays the frames from one position to another, kept within the film, and returns false if no
// video is open. With 200 frames, 190 to 210 becomes 190 to 199, and a start at 300 plays just
// frame 199.
bool TScenePanel::PlaySection(int from, int to)
{
    if (!MediaPlayer_Image->IsOpen())
        return false;
    const int last = MediaPlayer_Image->Length() - 1;
    // An empty film gives last = -1. The max keeps the upper bound at 0, because std::clamp is
    // undefined when the upper bound lies below the lower one.
    from = std::clamp(from, 0, std::max(last, 0));
    to = std::clamp(to, from, std::max(last, 0));
    sectionStart_ = from;
    MediaPlayer_Image->SetStartPos(from);
    MediaPlayer_Image->SetEndPos(to);
    MediaPlayer_Image->Play();
    return true;
}

// Frame 1 is where ShowFirstSceneFrame comes to rest. From there the film runs on to frame 19 and
// stops; from anywhere else it plays 20 frames and then jumps back to frame 1 for another section.
void TScenePanel::BMPButton6Click()
{
    const int position = MediaPlayer_Image->Position();
    if (position == 1) {
        ScenePendingFrame = 0;
        PlaySection(position, position + 18);
    } else {
        ScenePendingFrame = 1;
        PlaySection(position, position + 20);
    }
}

// Plays 20 frames from the current position and then goes on at the queued frame. The frame is
// queued before playing starts, so the end of the section is sure to find it.
void TScenePanel::PlaySectionThen(int queuedFrame)
{
    const int position = MediaPlayer_Image->Position();
    ScenePendingFrame = queuedFrame;
    PlaySection(position, position + 20);
}

// From position 160, for example, this plays 160 to 180 and then 40 to 60.
void TScenePanel::PlayWarehouseSection()
{
    PlaySectionThen(40);
}

// Plays from 0 to 1 so the film rests on its opening picture. A section begun at 0 also drops a
// queued frame when it ends.
void TScenePanel::ShowFirstSceneFrame()
{
    MediaPlayer_Image->Seek(0);
    PlaySection(0, 1);
}

void TScenePanel::MediaPlayer_ImageNotify()
{
    // A section cut short by the next one or by a seek queues nothing: the
    // section that replaced it has queued its own.
    if (MediaPlayer_Image->NotifyValue() != nvSuccessful)
        return;
    if (sectionStart_ == 0)
        ScenePendingFrame = 0;
    // The frame is taken out of the queue before the next section starts; otherwise that section's
    // end would jump to it again without stopping. As 0 means an empty queue, frame 0 itself
    // cannot be queued.
    if (ScenePendingFrame > 0) {
        const int frame = ScenePendingFrame;
        ScenePendingFrame = 0;
        MediaPlayer_Image->Seek(frame);
        PlaySection(frame, frame + 20);
    }
}

void TScenePanel::Image8Click()
{
    Image8->repaint();
}

// Closes the mouth and then opens it again for a draw of 6, 7, 8 or 9, that is in four ticks out
// of ten. One of the two faces is visible at a time. While a turn is being worked out the face
// stays as it is.
void TScenePanel::Timer2Timer()
{
    if (world_.Program.TurnInProgress)
        return;
    if (Image_talk2->isVisible()) {
        Image_talk2->hide();
        Image_talk1->show();
    }
    if (random_.Random(10) > MouthOpenAbove) {
        Image_talk2->show();
        Image_talk1->hide();
    }
}

void TScenePanel::Timer2_oldTimer()
{
    world_.Program.SessionPlayTime += ClockSeconds;
    ShowPlayTime();
}

// The total adds this session to the stored time without changing either. Both are turned into
// doubles before the addition, so the sum is not limited by the range of their own types.
void TScenePanel::ShowPlayTime()
{
    Lokal_game_time->SetCaption(SecondsToText(false, world_.Program.SessionPlayTime));
    total_game_time->SetCaption(SecondsToText(false, double(world_.Program.SessionPlayTime) +
                                                         double(world_.Program.StoredPlayTime)));
}

// MusicOn is set before the speaker is redrawn, because ShowSpeaker chooses its picture from it.
// Switching on starts the next piece, not the one that was interrupted.
void TScenePanel::DIBImage22Click()
{
    if (world_.Program.MusicOn) {
        ShowNotice(world_.Run, "Music turned off", "Music turned off", SceneNoticeMs);
        world_.Program.MusicOn = 0;
        MediaPlayer3->Stop();
    } else {
        ShowNotice(world_.Run, "Music turned on", "Music turned on", SceneNoticeMs);
        world_.Program.MusicOn = 1;
        PlayNextMusic(world_.Program);
    }
    ShowSpeaker();
}

// Pictures must be added in the order of TDeskPicture, whose values serve as indexes: the console
// is added third and found as dpConsole, 2. They must also be in the list before ShowOn asks for
// them.
void TScenePanel::SetUpDeskPictures()
{
    DIBContainer1->SetColor(DeskPicturesColour);
    for (TDIBAnimContainer* holder : {DIBAnimContainer1, DIBAnimContainer2})
        holder->SetColor(SceneStripColour);
    DIBImageList_desk->AddPicture(SpeakerIcon(true));
    DIBImageList_desk->AddPicture(SpeakerIcon(false));
    DIBImageList_desk->AddPicture(ConsolePicture());
    DIBImageList_desk->ShowOn(*DIBImage24, dpConsole);
    ShowSpeaker();
    for (TDIBImage* picture : {DIBImage22, DIBImage24}) {
        picture->SetOpacity(DeskPictureOpacity);
        // The feature is created from its class name and then cast without a check, so the string
        // and the cast type must name the same class.
        auto& highlight = static_cast<THighlightDIB&>(picture->DIBFeatures().Add("THighlightDIB"));
        highlight.HighlightOpacity = DeskPictureHighlight;
    }
}

void TScenePanel::ShowSpeaker()
{
    DIBImageList_desk->ShowOn(*DIBImage22, world_.Program.MusicOn ? dpSpeakerOn : dpSpeakerOff);
}

// Only a piece that played to its end leads to the next. Other notifications are ignored, so a
// piece that was cut off does not start another.
void TScenePanel::MediaPlayer3Notify()
{
    if (MediaPlayer3->NotifyValue() == nvSuccessful)
        PlayNextMusic(world_.Program);
}

// The file must be named before Open and opened before Play. MusicOn is not looked at here, so
// that decision rests with the caller.
void TScenePanel::PlayMusic(const std::string& fileName)
{
    MediaPlayer3->SetFileName(fileName);
    MediaPlayer3->Open();
    MediaPlayer3->Play();
}
