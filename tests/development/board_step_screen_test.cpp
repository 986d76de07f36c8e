// The platform wizard's board step on a form of its own, offscreen, in a
// 1985 game started from the start screen: the options filled on entry, a
// chip dragged and clamped, and paid board tests run through "Run Check"
// that fail on the stored memory places, pass on a tidy layout and fail
// again on crowded chips. The step is grabbed to PNGs before and after.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>

#include "app/program_world.h"
#include "controls/widgets/bmp_button.h"
#include "controls/widgets/dx_check_box.h"
#include "development/platform_wizard/board_step.h"
#include "development/platform_wizard/board_step_parts.h"
#include "engine/platform_design/board_connections.h"
#include "imaging/widgets/dib_image_container.h"
#include "imaging/widgets/dib_image_control.h"
#include "imaging/widgets/dib_image_list_component.h"
#include "model/file_helpers.h"
#include "model/platform_design.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/label.h"
#include "platform/controls/memo.h"
#include "platform/layout.h"
#include "platform/string_grid.h"
#include "support/modal_answers.h"
#include "support/screens_game.h"

namespace {

template <typename T> T& Control(TForm& form, const char* name)
{
    auto* control = qobject_cast<T*>(vxtest::FindControlOf(form, name));
    if (!control)
        throw std::logic_error(std::string("no control ") + name);
    return *control;
}

void SendMouse(QWidget& w, QEvent::Type type, QPoint containerPoint, Qt::MouseButtons buttons)
{
    const QPointF local = containerPoint - w.pos();
    QMouseEvent e(type, local, w.mapToGlobal(local), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(&w, &e);
}

void SaveShot(TForm& form, const std::string& name)
{
    const std::string dir = AppDir() + "screens";
    QDir().mkpath(QString::fromStdString(dir));
    EXPECT_TRUE(form.grab().toImage().save(QString::fromStdString(dir + "/" + name)));
}

// The board step of a plain design (CPU 1, graphics 2, sound 3) on a form
// of its own, shown.
struct TPlainBoardStep {
    TForm form{"Form_board_step", "Board"};
    TPlatformDesign design = PlainDesign();
    THwBoardStep step{World(), BuiltForm(form), design};

    TPlainBoardStep() { form.Show(); }

    static TPlatformDesign PlainDesign()
    {
        TPlatformDesign plain;
        plain.DesignCpu1 = 1;
        plain.DesignGpu = 2;
        plain.DesignSpu = 3;
        return plain;
    }
    static TForm& BuiltForm(TForm& form)
    {
        form.resize(800, 660);
        BuildControls(static_cast<QWidget&>(form), THwBoardStep::Layout());
        return form;
    }
};

class BoardStepScreen : public ScreensGame {
protected:
    void StartGame()
    {
        ASSERT_TRUE(StartGameIn(1985));
        vxtest::AnswerEveryModal();
    }

    std::vector<std::string> Memo(TForm& form)
    {
        auto& memo = Control<TMemo>(form, "Memo1");
        std::vector<std::string> lines;
        for (int i = 0; i < memo.Lines().Count(); ++i)
            lines.push_back(memo.Lines()[i]);
        return lines;
    }

    // Where the player drags the chips of a plain design at level 10: far
    // apart and inside the checked area.
    static void TidyChips(TForm& form)
    {
        const std::pair<const char*, QPoint> places[] = {
            {"DIBImage2", {10, 10}},    {"DIBImage14", {200, 10}}, {"DIBImage11", {200, 150}},
            {"DIBImage10", {200, 260}}, {"DIBImage3", {20, 250}},  {"DIBImage4", {80, 250}},
        };
        for (const auto& [name, at] : places) {
            auto& chip = Control<TDIBImage>(form, name);
            chip.SetBounds(at.x(), at.y(), chip.Width(), chip.Height());
        }
    }
};

TEST_F(BoardStepScreen, EntryDragAndPaidTests)
{
    StartGame();
    TWorld& world = World();
    ASSERT_EQ(world.Run.CurrentYear, 1985);
    world.Chips[1].Name = "Zeta 80";
    world.Chips[2].Name = "Pixelmaster";
    world.Chips[3].Name = "Tunebox";
    world.GameState.MotherboardQuality.Level = 2;
    world.GameState.ChipSpeedTweak.Level = 3;
    world.GameState.BlitterChip.Level = 1;
    world.GameState.BlitterChip.YearMade = 1984;
    world.GameState.BlitterChip.WeekMade = 10;
    world.GameState.VectorChip.Level = 0;

    TPlainBoardStep board;
    TForm& form = board.form;
    TPlatformDesign& design = board.design;
    THwBoardStep& step = board.step;
    int continued = 0;
    step.OnContinue = [&] { ++continued; };
    step.Enter();

    // Entry.
    EXPECT_EQ(Control<TLabel>(form, "Label40").Caption(), "Zeta 80");
    EXPECT_EQ(Control<TLabel>(form, "Label41").Caption(), "None choosen");
    EXPECT_FALSE(Control<TdxCheckbox>(form, "dxCheckbox1").isEnabled());
    EXPECT_EQ(Control<TLabel>(form, "Label42").Caption(), "Pixelmaster");
    EXPECT_EQ(Control<TLabel>(form, "Label37").Caption(), "Tunebox");
    EXPECT_TRUE(Control<TdxCheckbox>(form, "dxCheckbox5").isEnabled());
    EXPECT_EQ(Control<TLabel>(form, "Label16").Caption().rfind("Age: ", 0), 0u);
    EXPECT_FALSE(Control<TdxCheckbox>(form, "dxCheckbox4").isEnabled());
    EXPECT_EQ(Control<TLabel>(form, "Label17").Caption(), "Not developed");
    EXPECT_EQ(Control<TComboBox>(form, "ComboBox3").Items().Count(), 3);
    EXPECT_EQ(Control<TComboBox>(form, "ComboBox5").Items().Count(), 5);
    EXPECT_EQ(Control<TComboBox>(form, "ComboBox5").ItemIndex(), csDefault);
    EXPECT_TRUE(Control<TdxCheckbox>(form, "dxCheckbox3").Checked());
    auto& continueButton = Control<TBMPButton>(form, "BMPButton7");
    EXPECT_FALSE(continueButton.isEnabled());
    QApplication::processEvents();
    SaveShot(form, "board_step_entry.png");

    // First test on the stored places: the memory chips lie too low. The
    // test is paid for all the same.
    const int64_t cash = world.GameState.Cash;
    ASSERT_TRUE(vxtest::Click(form, "BMPButton3"));
    EXPECT_EQ(world.GameState.Cash, cash - 3750);
    EXPECT_EQ(Control<TLabel>(form, "Label89").Caption(), "$3750");
    EXPECT_EQ(Memo(form).back(), "ERROR !! RAM chip position");
    EXPECT_TRUE(Control<QWidget>(form, "dxContainer9").isVisible());
    EXPECT_TRUE(Control<QWidget>(form, "Image1").isVisible());
    EXPECT_FALSE(Control<TDIBImageContainer>(form, "DIBImageContainer1").isEnabled());
    EXPECT_FALSE(continueButton.isEnabled());
    SaveShot(form, "board_step_ram_error.png");
    ASSERT_TRUE(vxtest::Click(form, "KxSpeedButton1"));
    EXPECT_FALSE(Control<QWidget>(form, "dxContainer9").isVisible());
    EXPECT_TRUE(Control<TDIBImageContainer>(form, "DIBImageContainer1").isEnabled());

    // A drag past the left edge is clamped on release, in the model too.
    ASSERT_TRUE(vxtest::Choose(form, "ComboBox1", "10"));
    auto& io = Control<TDIBImage>(form, "DIBImage14");
    const QPoint grab = io.pos() + QPoint(10, 10);
    SendMouse(io, QEvent::MouseButtonPress, grab, Qt::LeftButton);
    SendMouse(io, QEvent::MouseMove, grab + QPoint(-100, 20), Qt::LeftButton);
    SendMouse(io, QEvent::MouseMove, grab + QPoint(-200, 40), Qt::LeftButton);
    SendMouse(io, QEvent::MouseButtonRelease, grab + QPoint(-200, 40), Qt::NoButton);
    EXPECT_EQ(io.pos().x(), 0);
    EXPECT_EQ(step.Board()[bcIo].Left, 0);
    EXPECT_EQ(step.Board()[bcIo].Top, io.pos().y());

    // A tidy layout passes: "Continue" opens.
    TidyChips(form);
    ASSERT_TRUE(vxtest::Click(form, "BMPButton3"));
    EXPECT_EQ(Control<TLabel>(form, "Label89").Caption(), "$7500");
    EXPECT_EQ(Memo(form), (std::vector<std::string>{"OK No heat Error", "OK BOARD working"}));
    EXPECT_TRUE(continueButton.isEnabled());
    EXPECT_TRUE(Control<QWidget>(form, "DIB_Heat1").isVisible());
    EXPECT_FALSE(Control<QWidget>(form, "DIB_Heat2").isVisible()); // no second CPU
    QApplication::processEvents();
    SaveShot(form, "board_step_passed.png");
    ASSERT_TRUE(vxtest::Click(form, "KxSpeedButton1"));
    EXPECT_FALSE(Control<QWidget>(form, "DIB_Heat1").isVisible());

    // The connection panel shows this board's wires.
    TPlatformDesign copy = design;
    const TBoardConnections links = ComputeConnections(step.Board(), copy);
    auto& grid = Control<TStringGrid>(form, "StringGrid1");
    EXPECT_EQ(grid.Cells(0, 2), "IO <---> CPU");
    EXPECT_EQ(grid.Cells(1, 0), "NA");
    EXPECT_EQ(grid.Cells(2, 3), links.Rows[3].Cost);
    EXPECT_EQ(Control<TLabel>(form, "Label8").Caption(), std::to_string(links.Cost));

    ASSERT_TRUE(vxtest::Click(form, "BMPButton7"));
    EXPECT_EQ(continued, 1);
    EXPECT_EQ(design.MiniatureLevel, 10);
    EXPECT_EQ(design.ConnectionCost, links.Cost);
    EXPECT_EQ(design.AverageTiming, links.AverageTiming);

    // Any option change closes "Continue" again.
    ASSERT_TRUE(vxtest::Check(form, "dxCheckbox5", true));
    EXPECT_FALSE(continueButton.isEnabled());
    EXPECT_TRUE(design.BltChip);
    EXPECT_TRUE(Control<QWidget>(form, "DIBImage12").isVisible());
    ASSERT_TRUE(vxtest::Check(form, "dxCheckbox5", false));

    // Crowded chips overheat.
    io.SetBounds(40, 40, io.Width(), io.Height());
    ASSERT_TRUE(vxtest::Click(form, "BMPButton3"));
    EXPECT_EQ(Memo(form), (std::vector<std::string>{"ERROR Overheating !!! Redesign please"}));
    EXPECT_FALSE(continueButton.isEnabled());
    EXPECT_TRUE(Control<QWidget>(form, "Shape1").isVisible());
    EXPECT_EQ(Control<QWidget>(form, "Shape1").pos(),
              QPoint(step.LastTest().HotX - 8, step.LastTest().HotY - 8));
    QApplication::processEvents();
    SaveShot(form, "board_step_overheat.png");
    EXPECT_EQ(world.GameState.Cash, cash - 3 * 3750);
}

// A window that is never painted (hidden, minimised, offscreen) still hands
// on the cost and timing of its board's links.
TEST_F(BoardStepScreen, ContinueCarriesTheLinksOfABoardNeverPainted)
{
    StartGame();
    TPlainBoardStep board;
    TForm& form = board.form;
    board.step.Enter();
    ASSERT_TRUE(vxtest::Choose(form, "ComboBox1", "10"));
    TidyChips(form);
    ASSERT_TRUE(vxtest::Click(form, "BMPButton3"));
    ASSERT_TRUE(vxtest::Click(form, "KxSpeedButton1"));
    ASSERT_TRUE(vxtest::Click(form, "BMPButton7"));

    TPlatformDesign copy = board.design;
    const TBoardConnections links = ComputeConnections(board.step.Board(), copy);
    EXPECT_GT(links.Cost, 0);
    EXPECT_EQ(board.design.ConnectionCost, links.Cost);
    EXPECT_EQ(board.design.AverageTiming, links.AverageTiming);
}

// The step's heading and its three backgrounds, read from the program
// folder on entry; a missing or broken picture leaves its entry empty and
// the step goes on.
TEST_F(BoardStepScreen, HeadingAndBackgroundPictures)
{
    StartGame();
    const std::string programFolder = AppDir();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString gfx = folder.path() + "/gfx";
    ASSERT_TRUE(QDir().mkpath(gfx));
    ASSERT_TRUE(
        QFile::copy(QString::fromStdString(ResolvePathCase(programFolder + "gfx/back_factory.jpg")),
                    gfx + "/back_factory.jpg"));
    {
        QFile broken(gfx + "/bkgray.jpg");
        ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
        broken.write("not a picture");
    }

    TForm form("Form_board_step", "Board");
    form.resize(800, 660);
    BuildControls(static_cast<QWidget&>(form), THwBoardStep::Layout());
    TPlatformDesign design;
    design.DesignCpu1 = 1;
    THwBoardStep step(World(), form, design);
    form.Show();
    auto* backs = form.findChild<TDIBImageListComponent*>("images_back");
    ASSERT_NE(backs, nullptr);
    // A blank entry of the list is a single pixel.
    const auto loaded = [&](int entry) { return PictureWidth(*backs, entry) > 1; };

    struct Case {
        const char* what;
        std::string folder;
        bool factory, blue, gray;
    };
    const Case cases[] = {
        {"the program folder", programFolder, true, true, true},
        {"blue missing, gray broken", folder.path().toStdString(), true, false, false},
    };
    struct BackToTheProgramFolder {
        ~BackToTheProgramFolder() { OverrideAppDir(""); }
    } restore;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        OverrideAppDir(c.folder);
        step.Enter();
        ASSERT_EQ(backs->Count(), 3);
        EXPECT_EQ(loaded(0), c.factory);
        EXPECT_EQ(loaded(1), c.blue);
        EXPECT_EQ(loaded(2), c.gray);
        // The step itself is set up all the same.
        EXPECT_FALSE(Control<TBMPButton>(form, "BMPButton7").isEnabled());
        EXPECT_EQ(Control<TLabel>(form, "Label89").Caption(), "$0");
        OverrideAppDir("");
    }

    const TLabel& heading = Control<TLabel>(form, "Board_heading");
    EXPECT_EQ(heading.Caption(), "Motherboard Layout");
    EXPECT_TRUE(heading.isVisible());
    // Nothing of the step lies over the heading.
    for (const char* below : {"DIBImageContainer1", "Label20", "ComboBox1"})
        EXPECT_GE(Control<QWidget>(form, below).geometry().top(), heading.geometry().bottom())
            << below;
    QApplication::processEvents();
    SaveShot(form, "board_step_heading.png");
}

} // namespace
