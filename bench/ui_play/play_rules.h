#pragma once
// How the played game answers the screens its turns open, in both modes:
// on the real screens by clicks (a table of rules by form objectName) and
// headless through a GameUi that gives the same answers through the core's
// commands. Both keep the same record of what happened, so a later player
// can add rules in one place and both modes follow.
//
// The rules: a question box gets its second button when it shows one
// (No/Cancel), else its first; the games show buys no booth; no publishing
// deal is taken; licence offers and breaking news are closed with their
// button; on the bank screen the loan is raised in 50,000 steps from the
// amount the screen remembers until it covers the debt (or can rise no
// more), borrowed if the bank lends, and the screen closed; nobody is let go
// on the bank's warnings; the end screen's score is read and the screen
// closed. Any other screen is closed as it shows.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/commands/bank_commands.h"
#include "engine/headless_game.h"

class TForm;
struct TWorld;

// What the turn's screens did, kept alike by both modes.
struct TPlayRecord {
    bool endScreenShown = false;
    int64_t finalScore = 0;            // the end screen's score
    std::vector<int64_t> bankLoans;    // borrowed on each bank screen
    std::vector<std::string> closedForms; // screens no rule answers, in order
};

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

// The headless player with the same answers: the bank borrows what the
// screen's spin would reach (remembering the amount from screen to screen as
// the screen does), no one is let go on the bank's warnings, game publishers
// are left as a closed screen leaves them, and the end screen records the
// score as the screen does (in programDir).
class TRulesPlayerUi : public HeadlessPlayerUi {
public:
    explicit TRulesPlayerUi(TPlayRecord& record) : record_(record) {}
    bool ShowDialogBox(const std::string& header, const std::string& text, bool yesNo) override;
    void ShowBankScreen() override;
    void ShowGamePublishers(int slot) override;
    void ShowEndScreen() override;

    std::string programDir;

private:
    TPlayRecord& record_;
    TBankAmounts bankAmounts_;
    int64_t borrowMaximum_ = 0;
};
