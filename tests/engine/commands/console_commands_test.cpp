// The hidden console's interpreter: the whole upper-cased line is matched,
// each phrase acts on its own, and a line nothing answers gets "Say what ?".

#include "engine/commands/console_commands.h"

#include "command_fixture.h"

namespace {

// The catch-all reply, compared as a whole string, so any change to its wording in the interpreter
// fails several tests here.
constexpr const char* SayWhat = "Say what ? Try typing known Video game names, consoles or computers";
constexpr const char* FactoryPhrase = "fzkcgi wupo sw z xnjkcri, psmadu dedjhe";

class ConsoleCommands : public CommandTest {
protected:
    // The default index of 3 stands for any line after the first, since index 0 is never
    // interpreted, and developer phrases stay off unless a test asks for them.
    TConsoleAnswer Answer(const char* line, bool developer = false, int32_t index = 3)
    {
        return AnswerConsoleLine(*world, index, line, developer);
    }
    TGameState& State() { return world->GameState; }
};

TEST_F(ConsoleCommands, BannerCountsMemoryByYear)
{
    // The 100 passed here is the amount taken off last: 21504 - 256 - 100 = 21148. The 28K is 4K
    // for each of the seven years.
    const std::vector<std::string> banner = ConsoleBanner(1985, 100);
    ASSERT_EQ(banner.size(), 3u);
    EXPECT_FALSE(banner[0].empty());
    // Seven years past 1978: 28K, 7 x 3072 - 256 - 100 bytes free.
    EXPECT_EQ(banner[1], "28K Ram System 21148 Bytes free\n");
    EXPECT_EQ(banner[2], "READY.\n");
}

TEST_F(ConsoleCommands, WordsReplyWhateverTheirCase)
{
    const struct {
        const char* line;
        const char* reply;
        bool close;
    } cases[] = {
        {"quit", "closing console.....", true},
        {"Exit", "closing console.....", true},
        {"c64", "Greatest computer ever !!well, it is :)", false},
        {"?", "Try typing known Programmers, developers, games, platforms :-D", false},
        {"who's the man", "You are", false},
        {"quit ", SayWhat, false}, // trailing blanks match nothing
        {"super nes", SayWhat, false},
        {"", SayWhat, false},
    };
    for (const auto& c : cases) {
        const TConsoleAnswer answer = Answer(c.line);
        // An assertion rather than an expectation, because the next line reads the first reply and
        // must not run on an empty list.
        ASSERT_EQ(answer.Replies.size(), 1u) << c.line;
        EXPECT_EQ(answer.Replies[0], c.reply) << c.line;
        EXPECT_EQ(answer.Close, c.close) << c.line;
    }
}

// With no cash, "twirk" would pay 100000 on a later line, so an unchanged 0 shows that the index
// alone stopped it.
TEST_F(ConsoleCommands, TheFirstLineIsNeverInterpreted)
{
    State().Cash = 0;
    const TConsoleAnswer answer = Answer("twirk", false, 0);
    EXPECT_EQ(answer.Replies, std::vector<std::string>{SayWhat});
    EXPECT_EQ(State().Cash, 0);
}

TEST_F(ConsoleCommands, MoneyPhrasesGiveOnlyWhenShort)
{
    // Each limit is tested on both sides. "twirk" adds 100000 below 100000, and the bridge phrase
    // adds a million below ten million. "lamp owl" sets the cash instead of adding: -1 becomes
    // 50000, not 49999. The last row also sets it, as the 5 is gone from the result.
    const struct {
        const char* line;
        bool developer;
        int64_t cash;
        int64_t after;
        const char* reply;
    } cases[] = {
        {"twirk", false, 99999, 199999, "Ok you have less than 100k...Here you go...100.000 :)"},
        {"twirk", false, 100000, 100000, "You do not need more moneys at the moment !!"},
        {"lamp owl", false, -1, 50000, "okay, here is a little money to keep your company running"},
        {"lamp owl", false, 0, 0, nullptr}, // answered, but nothing to say
        {"otter ran up bridge", true, 9999999, 10999999, "Good for you. Here is a million :)"},
        {"otter ran up bridge", true, 10000000, 10000000, SayWhat},
        {"otter ran up bridge", false, 0, 0, SayWhat},
        {"marsh ok fern lit crow", true, 5, 1111150000, "Here is a lot of money..just for you."},
    };
    for (const auto& c : cases) {
        State().Cash = c.cash;
        const TConsoleAnswer answer = Answer(c.line, c.developer);
        EXPECT_EQ(State().Cash, c.after) << c.line << " with " << c.cash;
        // A null reply means the line was recognised but stayed silent, which differs from an
        // unknown line, where SayWhat would be in the list.
        if (c.reply == nullptr)
            EXPECT_TRUE(answer.Replies.empty()) << c.line;
        else
            EXPECT_EQ(answer.Replies, std::vector<std::string>{c.reply}) << c.line;
    }
}

TEST_F(ConsoleCommands, TheDeveloperPhraseOutsideDevelopmentExplainsAndSaysWhat)
{
    State().Cash = 5;
    const TConsoleAnswer answer = Answer("marsh ok fern lit crow");
    ASSERT_EQ(answer.Replies.size(), 2u);
    EXPECT_NE(answer.Replies[0], SayWhat);
    EXPECT_EQ(answer.Replies[1], SayWhat);
    EXPECT_EQ(State().Cash, 5);
}

TEST_F(ConsoleCommands, FactoryAndWarehouseRiseToTwoAndNoFurther)
{
    State().FactoryLevel = 0;
    State().WarehouseLevel = 1;
    // The second 2 is the cap: the phrase still answers the same way, but the level stays put.
    for (int expected : {1, 2, 2}) {
        EXPECT_EQ(Answer(FactoryPhrase).Replies, std::vector<std::string>{"Here you go"});
        EXPECT_EQ(State().FactoryLevel, expected);
    }
    // The warehouse starts at 1, so the first call already reaches the cap. The phrase mixes cases
    // and must still match.
    for (int expected : {2, 2}) {
        EXPECT_EQ(Answer("bosmzb vbzq wx y pxvileheY").Replies,
                  std::vector<std::string>{"Okay, here you go"});
        EXPECT_EQ(State().WarehouseLevel, expected);
    }
}

} // namespace
