// The press preview screen driven as a player meets it: the game's labels,
// the introduction, the review from the score's template memo with its
// verdict, the overall bar and the reviewer, then "Close". The game's random
// sequence and the world stay as they were.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "controls/widgets/q_progress_bar.h"
#include "engine/game_task_world.h"
#include "engine/views/preview_view.h"
#include "management/form_preview.h"
#include "model/random.h"
#include "model/world.h"
#include "platform/controls/label.h"
#include "platform/controls/memo.h"
#include "platform/controls/rich_edit.h"
#include "support/screen_driver.h"
#include "support/world_bytes.h"
#include "test_support.h"

namespace {

class PreviewScreenTest : public ::testing::Test {
protected:
    // Declared before the reference below, which is bound to it: members are initialised in this
    // order. The form also works on this world, so TearDown deletes the form while the world still
    // exists.
    std::unique_ptr<TWorld> ownedWorld_ = TWorld::Create();
    TWorld& world = *ownedWorld_;

    void SetUp() override
    {
        TProject& task = gametask::MakeGameTask(world);
        world.GameState.CompanyName = "Nimbus Soft";
        world.GameState.PlayerName = "Ada Park";
        // The indexes 4 and 7 must match the task's genre and platform below, and the numbers the
        // tests pass directly.
        world.Genres[4].Name = "Strategy";
        world.Platforms[7].Name = "Zephyr 16";
        task.Game.Genre = 4;
        task.Game.Platform = 7;
        Form_preview = new TForm_preview(world);
    }
    void TearDown() override
    {
        vxtest::ClearModalActions();
        delete Form_preview;
        Form_preview = nullptr;
    }

    // The screen's draws answer from the list, in order.
    void Script(std::vector<int32_t> answers)
    {
        // The lambda owns a copy of the answers and its own position, so each call to Script
        // starts afresh. The range asked for is ignored, so answers must suit their draw; one draw
        // too many makes at() throw.
        Form_preview->Draw = [answers, next = size_t{0}](int32_t) mutable {
            return answers.at(next++);
        };
    }

    const TGameEntry& Game() const { return world.Projects[gametask::Slot].Game; }
    // The expected texts may hold CR LF line ends while the controls give back plain LF, so both
    // sides are brought to LF before comparing: "a\r\nb" becomes "a\nb".
    static std::string Lf(std::string text)
    {
        for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
            text.replace(at, 2, "\n");
        return text;
    }
};

TEST_F(PreviewScreenTest, ShowsTheReviewOfTheScoresBandAndCloses)
{
    struct Case {
        int32_t score;
        std::vector<int32_t> draws; // intro, line, verdict, bar, first, last
        const char* png;            // written for the first case only
    };
    const Case cases[] = {
        {88, {4, 1, 7, 2, 0, 3}, "Form_preview"},
        {60, {0, 6, 0, 0, 5, 5}, nullptr},
        {111, {5, 0, 14, 1, 2, 1}, nullptr},
    };
    // The cases share one form, so each opening also has to replace what the previous case left in
    // it.
    for (const Case& c : cases) {
        world.Projects[gametask::Slot].Game.ReviewScore = static_cast<uint8_t>(c.score);
        Script(c.draws);
        // The same six numbers feed the form's draws and the view computed here, so the two must
        // agree text for text.
        TPreviewDraws draws{c.draws[0], c.draws[1], c.draws[2], c.draws[3], c.draws[4], c.draws[5]};
        const TPreviewView expected = PreviewView(world, "Dragon Keep II", 7, 4, c.score, draws);
        world.Random.SetSeed(77);
        // Looks ahead at the first number seed 77 gives; seeding again then rewinds the sequence.
        // If the screen drew even once from it, the draw after closing would give a later number.
        const int32_t nextGameDraw = world.Random.Next(1000000);
        world.Random.SetSeed(77);
        std::vector<unsigned char> before(vxtest::WorldTableBytes(world));
        // Taken after the score and the seed are set, so only changes made by the preview itself
        // can show up in the comparison.
        std::memcpy(before.data(), &world, before.size());

        bool answered = false;
        // Registered before ShowPreview, because that call returns only once the screen is closed;
        // the checks must run while it is open.
        vxtest::WhenModal([&](TForm& form) {
            EXPECT_EQ(Form_preview->Caption(), "Review");
            EXPECT_EQ(Form_preview->Label_game->Caption(), "Dragon Keep II");
            EXPECT_EQ(Form_preview->Label_genre->Caption(), "Strategy");
            EXPECT_EQ(Form_preview->Label_platform->Caption(), "Zephyr 16");
            EXPECT_EQ(Form_preview->RichEdit1->Text(), Lf(expected.RichEdit1)) << c.score;
            EXPECT_EQ(Form_preview->Memo1->Text(), Lf(expected.Memo1)) << c.score;
            EXPECT_EQ(Form_preview->QProgressBar_overall->position(), expected.Overall);
            EXPECT_EQ(Form_preview->QProgressBar_overall->maximum(), 150);
            EXPECT_EQ(Form_preview->Label_reviewer->Caption(), expected.Label_reviewer);
            // The review is the filled line of the band's memo.
            const TMemo& memo = *Form_preview->ReviewMemos[ReviewBandOf(c.score)];
            // Built from the memo directly, not from the expected view, as a second check on band
            // and line. For score 88 the second draw is 1, which picks the memo's second line, as
            // lines count from 0.
            std::string review;
            FillReviewTemplate(world, memo.Lines().Strings(c.draws[1]), "Dragon Keep II",
                               "Strategy", review);
            // One character more than the review is compared, so the line must end there and the
            // verdict start on a new one.
            EXPECT_EQ(Form_preview->Memo1->Text().substr(0, review.size() + 1), review + "\n");
            EXPECT_TRUE(Form_preview->Memo1->ReadOnly());
            EXPECT_TRUE(Form_preview->RichEdit1->isReadOnly());
            if (c.png)
                vxtest::RenderToPng(form, c.png);
            answered = vxtest::Click(form, "BMPButton1");
        });
        ShowPreview(Game().Title.Str(), Game().Platform, Game().Genre, Game().ReviewScore);
        // Also proves that the modal action ran; without it the checks inside could be skipped
        // unnoticed.
        EXPECT_TRUE(answered) << c.score;
        EXPECT_FALSE(Form_preview->isVisible());
        EXPECT_EQ(world.Random.Next(1000000), nextGameDraw)
            << "the preview drew from the game's sequence";
        EXPECT_EQ(std::memcmp(before.data(), &world, before.size()), 0);
        world.Random.ClearSeed();
    }
}

TEST_F(PreviewScreenTest, TheTemplateMemosHoldSevenLinesPerBand)
{
    for (int32_t band = 0; band < ReviewBandCount; ++band) {
        const TMemo& memo = *Form_preview->ReviewMemos[band];
        // Ties the order of the memo pointers to the order of the names, since both are indexed by
        // band.
        EXPECT_EQ(memo.objectName().toStdString(), ReviewMemoNames[band]);
        EXPECT_FALSE(memo.isVisible());
        // Stops the test on a wrong count, before the loop below reads lines by index.
        ASSERT_EQ(memo.Lines().Count(), ReviewTemplateLines) << band;
        for (int32_t line = 0; line < ReviewTemplateLines; ++line)
            EXPECT_EQ(memo.Lines().Strings(line), ReviewTemplates[band][line]);
    }
}

TEST_F(PreviewScreenTest, EachOpeningRebuildsTheTexts)
{
    // Twelve answers for two openings of six draws each: the second starts at the 3, as the
    // position runs on between them.
    Script({0, 0, 7, 0, 0, 0, 3, 0, 7, 0, 1, 1});
    // Prepare fills the controls without opening the window, so no modal action is needed here.
    Form_preview->Prepare("First Game", 7, 4, 40);
    const std::string first = Form_preview->Memo1->Text();
    Form_preview->Prepare("Second Game", 7, 4, 120);
    EXPECT_EQ(Form_preview->Label_game->Caption(), "Second Game");
    EXPECT_NE(Form_preview->Memo1->Text(), first);
    // The old title must be gone, which shows the text was replaced and not added to.
    EXPECT_EQ(Form_preview->Memo1->Text().find("First Game"), std::string::npos);
    EXPECT_NE(Form_preview->RichEdit1->Text().find("Second Game"), std::string::npos);
}

} // namespace
