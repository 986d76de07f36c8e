#pragma once
// The ways a player opens a window from the desktop of a game under way: the
// links, buttons and menu items the program offers for it, and the choices
// made on the way, all pressed through the screen driver. The steps taken are
// written down as they are taken, so a window's dump tells how it was opened.

#include <functional>
#include <map>
#include <string>
#include <vector>

class TForm;

namespace screens {

// One opening of one window: the steps taken, the answers to the windows
// the steps show modally, and the hand-over of the window once it shows.
class TOpening {
public:
    // The writer gets the window and the steps that opened it, once.
    using TWriter = std::function<void(TForm& window, const std::string& steps)>;
    TOpening(TForm& target, TWriter writer);

    bool Click(TForm& form, const std::string& control);
    bool Choose(TForm& form, const std::string& control, const std::string& item);
    // Chooses the combo box's item at the index by its text.
    bool ChooseIndex(TForm& form, const std::string& control, int index);
    // Clicks the grid's row (rows count the fixed ones) in its first cell.
    bool ClickRow(TForm& form, const std::string& grid, int row);
    // Clicks the control whose menu pops up and picks the item with this
    // text (a doubled ampersand shows as one).
    bool PickFromMenu(TForm& form, const std::string& control, const std::string& item);

    // The answer to the window when the steps show it modally, in place of
    // handing it over (when it is the target) and closing it.
    void OnModal(const TForm& form, std::function<void(TForm&)> answer);
    // Answers a modal window: its own answer, else the hand-over; then it is
    // closed if still open.
    void AnswerModal(TForm& form);
    // Hands the window over when it is the target and not yet handed over.
    void Capture(TForm& form);

    bool Captured() const { return captured_; }
    const std::string& Steps() const { return steps_; }

private:
    bool Step(const std::string& step, const std::function<bool()>& take);

    TForm& target_;
    TWriter writer_;
    bool captured_ = false;
    std::string steps_;
    std::map<const TForm*, std::function<void(TForm&)>> answers_;
};

struct TOpener {
    // Empty for the window's main opener, whose files keep the window's
    // name; else the suffix of its own files.
    std::string name;
    // False when a step could not be taken.
    std::function<bool(TOpening&)> open;
};

// The openers a player has for the window (by objectName), or none when only
// the weekly turn or the game's own routine opens it.
std::vector<TOpener> PlayerOpeners(const std::string& window);

// The tools window from the desktop's "Games" menu; the window shows
// modally, answered by the opening's answer for it.
bool OpenToolsFromGamesMenu(TOpening& opening);

// Sets up a small factory the game's factory windows can show (the first
// platform on sale made on two lines, a week of its output stored) and
// returns the platform.
int SampleFactory();

} // namespace screens
