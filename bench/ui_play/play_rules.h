#pragma once
// How the played game answers the screens its turns open, in both modes:
// on the real screens by clicks (a table of rules by form objectName) and
// headless through a GameUi that gives the same answers through the core's
// commands. Both keep the same record of what happened, so a later player
// can add rules in one place and both modes follow.
//
// The rules: a question box gets its second button when it shows one
// (No/Cancel), else its first; the games show buys no booth; no publishing
// deal is taken; a finished game goes to the publisher ChoosePublisher
// names (a ticked in-house line and "Publish", or the company's row of the
// list and Yes to its deal), else the screen is closed and the game waits;
// the distribution screen ticks the regions ChooseRegions names and
// distributes; licence offers and breaking news are closed with their
// button; on the bank screen the loan is raised in 50,000 steps from the
// amount the screen remembers until it covers the debt (or can rise no
// more), borrowed if the bank lends, and the screen closed; nobody is let go
// on the bank's warnings; the end screen's score is read and the screen
// closed. Any other screen is closed as it shows.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/active_player/active_player_ui.h"
#include "engine/active_player/headless_game.h"
#include "engine/commands/bank_commands.h"

class TForm;
class TStringGrid;
struct TWorld;

// What the turn's screens did, kept alike by both modes.
struct TPlayRecord {
    bool endScreenShown = false;
    int64_t finalScore = 0;               // the end screen's score
    std::vector<int64_t> bankLoans;       // borrowed on each bank screen
    std::vector<std::string> closedForms; // screens no rule answers, in order
    // The player's desktop steps (hires, games, releases, repayments).
    int64_t stepsDone = 0;
    int64_t stepsRefused = 0;
    std::vector<std::string> stepFailures; // why each refused step was refused
};

// Clicks a row of the grid (rows count the fixed ones) with the mouse, as
// a player selects it; false for a row the grid does not have or show.
bool ClickGridRow(TStringGrid& grid, int row);

// One rule: the form it answers (objectName) and the clicks it makes.
struct TTurnScreenRule {
    std::string form;
    std::function<void(TForm&, TPlayRecord&)> answer;
};

// The rules of the screens, in the order they are tried.
std::vector<TTurnScreenRule>& TurnScreenRules();

// Answers a modal form by its rule; a form without a rule is closed and
// named in the record.
void AnswerTurnScreen(TForm& form, TPlayRecord& record);

// The bank screen's loan amount after the spin-up rule: from the amount the
// screen remembers, kept within what the view allows, raised in BankStep
// steps up to maximum while below the shortfall. Both modes borrow this.
int64_t RaisedLoanAmount(int64_t remembered, int64_t maximum, int64_t shortfall);

// The headless player with the same answers: the active player's questions,
// publisher and distribution (ActivePlayerUi), except the bank, which
// borrows what the screen's spin would reach (remembering the amount from
// screen to screen as the screen does); the end screen records the score as
// the screen does (in programDir).
class TRulesPlayerUi : public ActivePlayerUi {
public:
    // Sets the answer rows of the bank and the end screen.
    explicit TRulesPlayerUi(TPlayRecord& record);

    // "Repay now" of the amount on the bank screen opened from the desktop:
    // the screen fits its remembered amounts as it opens and after the
    // click, as the turn's bank screen does.
    TCommandResult RepayOnTheBankScreen(TWorld& world, int64_t amount);

    TPlayRecord& Record() { return record_; }

    std::string programDir;

private:
    void BorrowOnTheBankScreen();
    void ReadTheEndScreen();
    // Fits the remembered amounts to the bank's view and keeps the borrow
    // maximum while the borrow controls are enabled; true when they are.
    bool FitToTheBankView(TWorld& world);

    TPlayRecord& record_;
    TBankAmounts bankAmounts_;
    int64_t borrowMaximum_ = 0;
};
