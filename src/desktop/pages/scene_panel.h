#pragma once
// The desktop's living corner: the company-scene video that plays a short
// section when certain screens open, the advisor whose mouth moves between
// turns, the play-time clock, and beside it the desktop's two pictures that
// light up under the mouse (the console and the music switch). None of it
// changes the game.

#include <span>
#include <string>

#include "controls/dx_random.h"
#include "platform/layout.h"

class TEZTexturePanel;

class TDIBAnimContainer;
class TDIBContainer;
class TDIBImage;
class TDIBImageListComponent;
class TDesktopShell;
struct TWorld;
class TTimer;
class TImage;
class TLabel;
class TPanel;
class TMediaPlayer;

class TScenePanel {
public:
    static std::span<const TControlSpec> Layout();

    TScenePanel(TWorld& world, TDesktopShell& shell);

    TEZTexturePanel* Con_scene;
    TPanel* Panel1;                  // where the scene video shows
    TImage* Image8;                  // the scene's still, behind the video
    TMediaPlayer* MediaPlayer_Image; // "gfx/vx3.avi"
    TMediaPlayer* MediaPlayer3;      // the background music
    TImage* Image_talk1;             // the advisor, mouth closed
    TImage* Image_talk2;             // the advisor, mouth open
    TLabel* Lokal_game_time;
    TLabel* total_game_time;
    // The desktop's pictures that light up under the mouse.
    TDIBContainer* DIBContainer1;
    // The advisor's and the play-time clock's containers.
    TDIBAnimContainer* DIBAnimContainer1;
    TDIBAnimContainer* DIBAnimContainer2;
    TDIBImage* DIBImage22; // the music switch
    TDIBImage* DIBImage24; // the console's starter
    TImage* Image70;       // the music switch's note
    TDIBImageListComponent* DIBImageList_desk;

    // The first frame of the section to play when the current one ends
    // (0: nothing queued).
    int ScenePendingFrame = 0;

    // Opens the scene video; a missing or damaged file, or no player for
    // it, leaves the panel's still picture showing and everything else
    // working.
    void OpenSceneVideo();
    // Plays the next section of the scene.
    void BMPButton6Click();
    // The next twenty frames from the current one, then twenty from
    // `queuedFrame`.
    void PlaySectionThen(int queuedFrame);
    // The warehouse's section: the next twenty frames, then from frame 40.
    void PlayWarehouseSection();
    // After a Next Week turn: back to the first frame.
    void ShowFirstSceneFrame();
    void MediaPlayer_ImageNotify();
    void Image8Click();

    // 25 ms: the advisor's mouth, still while a turn runs.
    void Timer2Timer();
    // 10 s: the play-time clock.
    void Timer2_oldTimer();
    // The play-time clock's two figures as they stand; a game that is set up
    // shows them at once, not only at the clock's next tick.
    void ShowPlayTime();

    // Music on or off.
    void DIBImage22Click();
    void MediaPlayer3Notify();
    // Plays one music file (the music rotation's tracks come here).
    void PlayMusic(const std::string& fileName);

private:
    void SetUpDeskPictures();
    // The speaker as the music is: on, or crossed out.
    void ShowSpeaker();
    // Plays frames from .. to, never past the video's last frame; returns
    // false when there is nothing to play.
    bool PlaySection(int from, int to);

    TDesktopShell& shell_;
    TWorld& world_;
    // The desktop's own controls this part shows and hides.
    TTimer* Timer2 = nullptr;
    TTimer* Timer2_old = nullptr;
    int sectionStart_ = -1;
    // The advisor's mouth is decoration: it never draws from the game's
    // generator, so a game plays the same with and without the desktop.
    TdxRandom random_;
};
