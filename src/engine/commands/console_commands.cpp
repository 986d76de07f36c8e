/*
 * Answers lines typed into the in-game console. A line is put into upper case and compared with
 * the closing words, then with a table of fixed replies, then with phrases that change the
 * company's cash or building levels. Replies are gathered in the answer, and a line that nothing
 * recognised gets a standard hint. Closing is only flagged in the answer, for the caller to act
 * on.
 */
#include "engine/commands/console_commands.h"

#include <algorithm>
#include <cctype>

#include "model/world.h"

namespace {

constexpr std::string_view kClosing = "closing console.....";
constexpr std::string_view kSayWhat =
    "Say what ? Try typing known Video game names, consoles or computers";

// Both views point at string literals, which live as long as the program, so the table owns no
// text.
struct TKeywordReply {
    std::string_view Keyword;
    std::string_view Reply;
};

// The words that only answer, in the order they are tested ("QUIT" and
// "EXIT" close the console and are handled apart).
constexpr TKeywordReply kReplies[] = {
    {"ME", "Yes, please tell me about your self....."},
    {"YES", "Yes, Yes....."},
    {"NO", "Is that so ?......"},
    {"NES", "Great platform..., do I want to give you a factory perhaps ?"},
    {"C64", "Greatest computer ever !!well, it is :)"},
    {"AMIGA", "Yes that's a great system.."},
    {"DOOM", "The one and only true FPS...the rest is cheap imitations :-)"},
    {"CIVILIZATION", "GREAT GREAT GAME.... :-D"},
    {"HELP", "Try typing known Programmers, developers, games, platforms :-D"},
    {"?", "Try typing known Programmers, developers, games, platforms :-D"},
    {"FOOD", "Remember to eat yes"},
    {"WHAT IS THIS", "I'm a console, write something and watch my answer"},
    {"BEER", "Not now. thank your very much.. :-)"},
    {"WHO'S THE MAN", "You are"},
    {"STRANGERS", "Do not talk to them..."},
    {"TEST", "1...2...3...can you hear me...."},
    {"PASSWORD", "Here is a million....no wait I still need the password...."},
};

// Keywords and phrases are written in capitals, so this makes matching ignore case. The character
// goes through unsigned char because std::toupper is undefined for negative values other than EOF.
std::string UpperCase(std::string_view text)
{
    std::string upper(text);
    std::transform(upper.begin(), upper.end(), upper.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return upper;
}

// Money when the company is short of it, and the two levels the console
// can raise.
bool AnswerCompanyPhrase(TGameState& state, const std::string& line, bool developerMode,
                         std::vector<std::string>& replies)
{
    // Tells the caller whether a phrase was recognised, which decides if the standard hint is
    // added.
    bool answered = false;
    if (line == "TWIRK") {
        // Cash of 99,999 becomes 199,999, while exactly 100,000 gets only the refusal.
        if (state.Cash < 100000) {
            state.Cash += 100000;
            replies.emplace_back("Ok you have less than 100k...Here you go...100.000 :)");
        } else {
            replies.emplace_back("You do not need more moneys at the moment !!");
        }
        answered = true;
    }
    if (line == "LAMP OWL") {
        if (state.Cash < 0) {
            // Sets the cash instead of adding to it, so a debt of any size ends at 50,000.
            state.Cash = 50000;
            replies.emplace_back("okay, here is a little money to keep your company running");
        }
        answered = true;
    }
    if (line == "FZKCGI WUPO SW Z XNJKCRI, PSMADU DEDJHE") {
        // Level 2 is the highest this phrase can reach; the reply is the same when nothing is
        // raised.
        if (state.FactoryLevel < 2)
            ++state.FactoryLevel;
        replies.emplace_back("Here you go");
        answered = true;
    }
    if (line == "BOSMZB VBZQ WX Y PXVILEHEY") {
        if (state.WarehouseLevel < 2)
            ++state.WarehouseLevel;
        replies.emplace_back("Okay, here you go");
        answered = true;
    }
    // All three conditions belong to the match, so outside developer mode or with 10,000,000 or
    // more the line counts as unknown.
    if (line == "OTTER RAN UP BRIDGE" && developerMode && state.Cash < 10000000) {
        state.Cash += 1000000;
        replies.emplace_back("Good for you. Here is a million :)");
        answered = true;
    }
    if (line == "MARSH OK FERN LIT CROW") {
        if (developerMode) {
            state.Cash = 1111150000;
            replies.emplace_back("Here is a lot of money..just for you.");
            answered = true;
        } else {
            replies.emplace_back("That one only works with the development environment running.");
        }
    }
    return answered;
}

} // namespace

std::vector<std::string> ConsoleBanner(int32_t year, int32_t freeBytesJitter)
{
    // Both figures grow with the years since 1978: 1983 gives an age of 5, hence 20K and 5 x 3,072
    // - 256 = 15,104 bytes, less the jitter.
    const int32_t age = year - 1978;
    return {
        "**** VEXMORA CONSOLE V3 ****",
        std::to_string(age * 4) + "K Ram System " +
            std::to_string(age * 3072 - 256 - freeBytesJitter) + " Bytes free\n",
        "READY.\n",
    };
}

TConsoleAnswer AnswerConsoleLine(TWorld& world, int32_t lineIndex, std::string_view line,
                                 bool developerMode)
{
    TConsoleAnswer answer;
    bool answered = false;
    // A line at index 0 is not interpreted at all and gets the standard hint.
    if (lineIndex > 0) {
        const std::string upper = UpperCase(line);
        if (upper == "QUIT" || upper == "EXIT") {
            answer.Replies.emplace_back(kClosing);
            answer.Close = true;
            answered = true;
        }
        for (const TKeywordReply& entry : kReplies) {
            // The whole line has to equal the keyword: "nes" is answered, "nes please" is not.
            if (upper == entry.Keyword) {
                answer.Replies.emplace_back(entry.Reply);
                answered = true;
            }
        }
        // The compound assignment always runs the call and keeps an earlier match, which a
        // short-circuiting "or" would not do.
        answered |= AnswerCompanyPhrase(world.GameState, upper, developerMode, answer.Replies);
    }
    if (!answered)
        answer.Replies.emplace_back(kSayWhat);
    return answer;
}
