/*
 * Composes the text and figures of a game preview from a title, a platform, a genre, a score and a
 * set of random draws. DrawPreview makes the draws first and PreviewView only reads them, so equal
 * input and an equal world give equal text. The score picks a band, the band and a draw pick a
 * template, and FillReviewTemplate puts the names in. ReviewVerdictText then supplies a sentence
 * that depends on the score's distance from a fixed reference.
 */
#include "engine/views/preview_view.h"

#include <algorithm>

#include "model/rules/name_lookups.h"
#include "model/world.h"

// The first index is the band from ReviewBandOf, the second the drawn line. Each band needs all
// ReviewTemplateLines entries: a shorter list still compiles, but the rest become empty views and
// leave a review with only its verdict. Placeholders must be spelled in one of the forms
// FillReviewTemplate looks for, or they reach the screen as written.
const TReviewTemplates ReviewTemplates = {{
    // 0..60
    {{
        "If the core gameplay were any good, some of those inherent design flaws might be "
        "forgivable, but this isn't the case. The Design of <Gamename> are downright terrible.",
        "We tried hard to find something to like in <GameName>, but after an hour of crashes, "
        "muddy graphics and controls that fight back, we gave up and went for a walk.",
        "<GameName> promises a lot and delivers almost none of it. Even die-hard fans of "
        "<genre> games will struggle to see it through to the end.",
        "It is hard to believe that <Company> let <GameName> out of the door in this state. "
        "Every part of it feels unfinished.",
        "The menus are the best part of <GameName>, and the menus are not very good.",
        "There are far better <genre> games on the shelf for the same money. <GameName> is one "
        "to avoid unless the developers fix a great deal before release.",
        "<GameName> plays like a rough sketch of a game: the ideas are there on paper, but "
        "nothing on the screen comes together.",
    }},
    // 61..75
    {{
        "As well intentioned as it might be, <GameName> feels limiting and repetitive and as "
        "such is suitable only as a fleeting diversion",
        "<GameName> does a few things right, but the fun runs dry long before the end. A "
        "decent rental for a rainy weekend, nothing more.",
        "There is a solid <genre> game hiding somewhere inside <GameName>, but it is buried "
        "under clumsy controls and a lack of variety.",
        "<Company> clearly knows the genre, yet <GameName> rarely rises above the average. It "
        "is playable, it is competent, and it is quickly forgotten.",
        "The first hour of <GameName> is promising; the second hour is the first hour again.",
        "Fans of <genre> games will find some enjoyment in <GameName>, everyone else can "
        "safely wait for something more ambitious.",
        "<GameName> is neither broken nor brilliant. It simply lacks the spark that would make "
        "us come back to it.",
    }},
    // 76..94
    {{
        "Although it's a bit unstable and flawed, <GameName> is nonetheless impressive in many "
        "ways.",
        "<GameName> is a good-looking, well-paced <genre> game that only stumbles now and then. "
        "With a little more polish it could have been great.",
        "<Company> has built something worth playing. <GameName> is fun from the start, even "
        "if a few rough edges remain.",
        "The controls of <GameName> feel right and the levels are full of ideas. A few bugs "
        "hold it back, but we kept playing anyway.",
        "<GameName> will not change the genre, but it is one of the more enjoyable <genre> "
        "games we have seen this season.",
        "Solid, varied and mostly stable: <GameName> is an easy recommendation for anyone who "
        "likes <genre> games.",
        "There is real craft in <GameName>. It is not quite a classic, but it is never far "
        "from one.",
    }},
    // 95..110
    {{
        "<Gamename> is a sophisticated Game for people who like their games sophisticated.",
        "<GameName> is a joy to play. <Company> has polished every corner, and it shows.",
        "Few <genre> games are as confident as <GameName>. It knows exactly what it wants to "
        "be and gets it right.",
        "We lost whole evenings to <GameName>. It is clever, generous and very hard to put "
        "down.",
        "<GameName> raises the bar for <genre> games. The design is sharp and the pacing is "
        "close to perfect.",
        "From the first screen to the last, <GameName> feels carefully made. This is "
        "<Company> at its best.",
        "<GameName> is the kind of game you tell your friends about. Buy it when it comes out.",
    }},
    // 111 and up
    {{
        "<GameName> is a masterpiece. Every part of it works, and together they make "
        "something we will remember for years.",
        "It is rare to play a game as complete as <GameName>. <Company> has set a new standard "
        "for <genre> games.",
        "We ran out of superlatives while playing <GameName>. It is simply one of the finest "
        "games ever made.",
        "<GameName> is why we love games. Brilliant design, flawless execution and a hundred "
        "small surprises.",
        "Every <genre> game from now on will be measured against <GameName>.",
        "<GameName> does not put a foot wrong. If you own a single game this year, make it "
        "this one.",
        "Bold, beautiful and endlessly playable: <GameName> is a landmark for <Company> and "
        "for the whole industry.",
    }},
}};

// The numbers in these names do not set the bands; BandTops does. A score of 92 gives band 2,
// which is Memo_75_90 here.
const std::array<std::string_view, ReviewBandCount> ReviewMemoNames = {
    "Memo_40_60", "memo_60_75", "Memo_75_90", "Memo_95_110", "Memo_110_150"};

// Each name ends in a blank, which separates first from last name when PreviewView joins them. The
// size 6 is also written out in PreviewView's Within calls, so a longer list needs a change there
// too.
const std::array<std::string_view, 6> ReviewerFirstNames = {"Tessa ", "Oskar ", "Marit ",
                                                            "Dale ",  "Ines ",  "Rupert "};
const std::array<std::string_view, 6> ReviewerLastNames = {"Quillon ",  "Harrowby ", "Vance ",
                                                           "Pellmore ", "Okafor ",   "Lindqvist "};

namespace {

// The upper score of each band but the last.
constexpr std::array<int32_t, ReviewBandCount - 1> BandTops = {60, 75, 94, 110};

// An inclusive range of the difference worked out in ReviewVerdictText, with the words that follow
// the prefix. The suffix starts with a blank because the prefix is joined to it directly.
struct TVerdictBand {
    int32_t From, To;
    std::string_view Suffix;
};

// The ranges join without gaps or overlaps from -200 to 100. Keep it so when changing a limit: a
// gap would leave the bare prefix, and an overlap would append two suffixes.
constexpr TVerdictBand VerdictBands[] = {
    {-200, -30, " is very bad and does not at all meet the standard of other games in the genre"},
    {-29, -20, " is less then perfect and in this reviews opinon could have been so much better"},
    {-19, -10, " is not very good but worse examples has been seen"},
    {-9, -1,
     " is that its clearly has some potential but falls shorts in some of the main aspects"},
    {0, 5, " is good, and has some very nice features"},
    {6, 10, " is good. Not many games in this genre has been executed better in recent year"},
    {11, 20,
     " is very good. The game has some new and exciting features and in my opinion this is "
     "one of the best games in this genre"},
    {21, 30,
     " is extremly good. The game gets nearly all aspects right and is properly the best in "
     "this genre"},
    {31, 100,
     " is just great. This is by fare the best game I have seen for as long as i can remember "
     "in this genre. A lot of very simular games will properly appeare in the comming months "
     "and years"},
};

// Replaces from left to right and goes on behind the inserted text, so a replacement that contains
// the searched text is not searched again and the loop ends. The searched text must not be empty,
// as an empty one is found at every position.
void ReplaceAll(std::string& text, std::string_view from, const std::string& to)
{
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Forces a draw into 0..count - 1, so a value outside its range picks the first or last choice
// instead of reading past an array. The count must be at least 1.
int32_t Within(int32_t value, int32_t count)
{
    return std::clamp(value, 0, count - 1);
}

} // namespace

int32_t ReviewBandOf(int32_t score)
{
    int32_t band = 0;
    // Each top belongs to its own band: 75 passes only the 60 and gives band 1, while 76 passes 60
    // and 75 and gives band 2. The band limit is tested first because BandTops has one entry fewer
    // than there are bands.
    while (band < ReviewBandCount - 1 && score > BandTops[band])
        ++band;
    return band;
}

void FillReviewTemplate(const TWorld& world, std::string_view templ, const std::string& title,
                        const std::string& genreName, std::string& text)
{
    // Overwrites the text, then makes one full pass for each spelling. Later passes also see what
    // earlier ones put in, so the order title, genre, company decides the result when a title
    // itself contains a placeholder.
    text = templ;
    for (std::string_view name :
         {"<gamename>", "<Gamename>", "<GameName>", "<Gameplay>", "<GamePlay>", "<Game>", "<game>"})
        ReplaceAll(text, name, title);
    for (std::string_view name : {"<Genre>", "<genre>"})
        ReplaceAll(text, name, genreName);
    const std::string company = world.GameState.CompanyName.Str();
    for (std::string_view name : {"<Company>", "<company>", "<Companyname>"})
        ReplaceAll(text, name, company);
}

void ReviewVerdictText(const std::string& prefix, int32_t score, int32_t reference, int32_t jitter,
                       std::string& text)
{
    // Jitter 0..14 less 7 moves the difference by -7 to 7, so equal scores do not always read
    // alike. With score 80, reference 90 and jitter 0 it is -17, in the range -19 to -10; with
    // jitter 14 it is -3, in the range -9 to -1.
    const int32_t d = score - reference + jitter - 7;
    text = prefix;
    for (const TVerdictBand& band : VerdictBands)
        if (d >= band.From && d <= band.To)
            text += band.Suffix;
}

TPreviewDraws DrawPreview(const std::function<int32_t(int32_t)>& random)
{
    TPreviewDraws draws;
    // Each call can move the generator on, so reordering, adding or dropping a draw changes which
    // preview a given random sequence yields.
    draws.Intro = random(6);
    draws.Line = random(ReviewTemplateLines);
    draws.Verdict = random(15);
    draws.Bar = random(3);
    draws.FirstName = random(static_cast<int32_t>(ReviewerFirstNames.size()));
    draws.LastName = random(static_cast<int32_t>(ReviewerLastNames.size()));
    return draws;
}

TPreviewView PreviewView(const TWorld& world, const std::string& title, int32_t platform,
                         int32_t genre, int32_t score, const TPreviewDraws& draws)
{
    TPreviewView view;
    const std::string& t = title;
    const std::string c = world.GameState.CompanyName.Str();
    const std::string p = world.GameState.PlayerName.Str();
    // Where the title meets a word a blank is added, so they never run
    // together.
    switch (Within(draws.Intro, 6)) {
    case 0:
        view.RichEdit1 = "PREVIEW\r\n\r\nThis week we get our hands on the upcoming title " + t +
                         " " + "from the people at " + c + ".";
        break;
    case 1:
        view.RichEdit1 = "PREVIEW\r\n\r\nThis week we recieved an working example of " + t + "." +
                         "\r\n" + p + " of " + c +
                         " said the game is still pretty early on in development. So heres how "
                         "we rated the game in its current stage";
        break;
    case 2:
        view.RichEdit1 =
            "PREVIEW\r\n\r\nWe played through the early single-player version of the upcoming "
            "title" +
            std::string(" ") + t + " by " + c;
        break;
    case 3:
        view.RichEdit1 = "PREVIEW\r\n\r\nIn our final preview of " + c +
                         "'s new game, we take a look at the main features of this "
                         "soon-to-be-released game " +
                         t + ".";
        break;
    case 4:
        view.RichEdit1 = "PREVIEW\r\n\r\n" + c + " is getting ready to launch their new game, " +
                         t + ", and we got our hands on it to find out what secrets are revealed.";
        break;
    default:
        view.RichEdit1 = "PREVIEW\r\n\r\nAs " + t + " nears completion, head of " + c + " " + p +
                         " is hyping the game again and again. Now we look at the pre-release "
                         "version to see if its infact true what they are claiming at " +
                         c + ".";
        break;
    }

    // A genre outside the table gives an empty name, so the genre placeholders vanish from the
    // review and the genre label stays blank.
    const std::string genreName = TGenreTable::InRange(genre) ? world.Genres[genre].Name.Str() : "";
    view.Band = ReviewBandOf(score);
    FillReviewTemplate(world, ReviewTemplates[view.Band][Within(draws.Line, ReviewTemplateLines)],
                       title, genreName, view.Memo1);
    std::string verdict;
    ReviewVerdictText("Overall game opinion", score, VerdictReference, Within(draws.Verdict, 15),
                      verdict);
    // The verdict has no full stop of its own, so one is added here. This has to follow the
    // template step, since FillReviewTemplate overwrites its target.
    view.Memo1 += "\r\n" + verdict + ".";

    // The bar stands 4 to 6 below the score: a score of 90 gives 84, 85 or 86. The clamp holds the
    // ends, so a score of 3 gives 0 and one of 160 gives 150.
    view.Overall = std::clamp(score + Within(draws.Bar, 3) - 6, 0, OverallBarMax);
    view.Label_reviewer = "written by " +
                          std::string(ReviewerFirstNames[Within(draws.FirstName, 6)]) +
                          std::string(ReviewerLastNames[Within(draws.LastName, 6)]);
    view.Label_game = title;
    view.Label_genre = genreName;
    PlatformNameOf(world, platform, view.Label_platform);
    return view;
}
