// The tools window's engine, game and sequel panels. No visible control
// opens them; their handlers work all the same.

#include <algorithm>
#include <cmath>

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/dx_button.h"
#include "controls/widgets/dx_container.h"
#include "development/form_development.h"
#include "engine/rules/dev_tools_rules.h"
#include "engine/rules/tool_panels_rules.h"
#include "kxcontrols/widgets/kx_spin_edit.h"
#include "management/form_genredemands.h"
#include "management/form_platform_analysis.h"
#include "management/form_platforms.h"
#include "management/form_view_engines.h"
#include "model/rules/scales.h"
#include "model/world.h"
#include "platform/controls/check_box.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/group_box.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/controls/track_bar.h"
#include "platform/layout.h"
#include "platform/string_grid.h"

#include <QImage>
#include <QPainter>

namespace {

// Fills the engine, game and sequel panels from world data and turns clicks on them into fresh
// estimates. Handlers read the controls, pass the values to the rules functions and write the
// resulting texts back, while the tick vectors hold the accepted state that the check lists are
// made to match. EngineGenre and EnginePlatform are shared by the engine and game panels, so
// whichever panel changed last decides them. A sequel choice is stored as a year and row before
// the game panel opens, and opening that panel fills the genres, then the platforms, then the work
// estimate. BindPanels has to run before the sliders, spin edits and function lists respond.
constexpr int SequelPanelTop = 2;
constexpr int DevelopmentPanelLeft = 8;
constexpr int DevelopmentPanelTop = 56;

constexpr int TechnologyWidth = 116;
constexpr int TechnologyHeight = 54;

// The technology graph: a short tick per week ahead over a white ground,
// green where it starts, red a year and two years on.
QImage TechnologyPicture(const std::array<int32_t, TechnologyWeeks>& values)
{
    QImage picture(TechnologyWidth, TechnologyHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setPen(Qt::red);
    painter.drawLine(56, 0, 56, TechnologyHeight - 1);
    painter.drawLine(112, 0, 112, TechnologyHeight - 1);
    painter.setPen(QColor(0, 160, 0));
    painter.drawLine(4, 0, 4, TechnologyHeight - 1);
    // Drawn last, so the ticks stay visible where they cross the coloured lines.
    painter.setPen(Qt::black);
    for (int ahead = 0; ahead < TechnologyWeeks; ++ahead) {
        // The cap keeps high values inside the picture: 145 / 3 is 48, which puts the tick at y 2,
        // near the top. A value of 0 gives y 50.
        const int32_t value = std::min(values[static_cast<size_t>(ahead)], 145);
        // The lower bound of the picture leaves room for a tick three pixels tall: y is at most
        // 51, so the tick ends on 53, the last row.
        const int y = std::clamp(50 - value / 3, 0, TechnologyHeight - 3);
        // Week 0 falls on the green line at x 4, and week 52 on the red line at x 56.
        painter.drawLine(4 + ahead, y, 4 + ahead, y + 2);
    }
    return picture;
}

// Replaces the whole list and selects its first entry, whatever was chosen before. Each text
// carries its key, which ChosenKey reads back.
void FillItems(TComboBox& box, const std::vector<TKeyedItem>& items)
{
    box.Items().Clear();
    for (const TKeyedItem& item : items)
        box.AddItem(item.Text, item.Key);
    box.SetItemIndex(0);
}

// The key of the chosen item; 0 for none.
int32_t ChosenKey(const TComboBox& box)
{
    return static_cast<int32_t>(box.ItemData(box.ItemIndex()));
}

} // namespace

void TForm_development::BindPanels()
{
    for (size_t i = 0; i < GameSliders.size(); ++i) {
        // Sliders 0 to 2 share out the focus and 3 to 5 set the time, each group with its own
        // range. GameSliderChange splits them at the same index.
        const bool focus = i < 3;
        GameSliders[i]->SetMin(focus ? FocusSliderMin : TimeSliderMin);
        GameSliders[i]->SetMax(focus ? FocusSliderMax : TimeSliderMax);
    }

    Comboengine_genre->SetStyle(csDropDownList);
    ComboGame_genre->SetStyle(csDropDownList);
    // Both spin edits are held at 0 to 0 here; the "Find" handlers raise the maximum to the
    // leader's freelancer count.
    KxSpinEdit1->SetMinValue(0);
    KxSpinEdit1->SetMaxValue(0);
    Comboengine_platform->SetStyle(csDropDownList);
    KxSpinEdit2->SetMinValue(0);
    KxSpinEdit2->SetMaxValue(0);
    // Columns 0 to 2 are for reading; 3 and 4 hold the year and row that dxButton23Click parses
    // back.
    StringGrid4->SetColCount(5);
    StringGrid4->SetFixedRows(1);

    // Wired after the set-up above: a slider whose range moves it reports a
    // change.
    for (int i = 0; i < static_cast<int>(GameSliders.size()); ++i)
        GameSliders[static_cast<size_t>(i)]->OnChange = [this, i] { GameSliderChange(i); };
    KxSpinEdit1->OnChange = [this] { KxSpinEdit1Change(); };
    for (int list = 0; list < 3; ++list)
        FunctionLists[static_cast<size_t>(list)]->OnClickCheck = [this, list] {
            CheckListBoxClickCheck(list);
        };
    KxSpinEdit2->OnChange = [this] { KxSpinEdit2Change(); };
}

void TForm_development::MarketAnalysisClick()
{
    ShowPlatformAnalysis();
}

void TForm_development::GenreDemandsClick()
{
    ShowGenreDemands();
}

void TForm_development::PlatformSalesClick()
{
    ShowPlatformSales();
}

void TForm_development::dxButton2Click()
{
    // Lists and ticks are rebuilt on each opening, so earlier ticks are dropped in favour of the
    // defaults for the current year's functions.
    engineLists_ = FillEngineFunctionLists(EngineEvolutionMemo, world_.Run.CurrentYear);
    engineTicks_ = CheckDefaultEngineFunctions(engineLists_);
    FillItems(*Comboengine_genre, PanelGenreItems(world_));
    FillItems(*Comboengine_platform, platformItems_);
    for (size_t list = 0; list < 3; ++list) {
        TCheckListBox& box = *FunctionLists[list];
        box.Items().Clear();
        for (size_t row = 0; row < engineLists_[list].size(); ++row) {
            // Rows are added in the order of engineLists_, so a row number in the box is also the
            // index into the lists and ticks. CheckListBoxClickCheck relies on that.
            box.Items().Add(engineLists_[list][row]);
            box.SetChecked(static_cast<int>(row), engineTicks_[list][row]);
        }
    }
    EstimateEngineWork();
    dxContainer4->move(DevelopmentPanelLeft, DevelopmentPanelTop);
    dxContainer4->show();
    dxContainer4->raise();
}

void TForm_development::CheckListBoxClickCheck(int list)
{
    const TCheckListBox& box = *FunctionLists[static_cast<size_t>(list)];
    auto& ticks = engineTicks_[static_cast<size_t>(list)];
    // The event names the list but not the row, so the clicked row is found as the one where the
    // box and the stored tick differ.
    for (int row = 0; row < static_cast<int>(ticks.size()); ++row)
        if (box.Checked(row) != ticks[static_cast<size_t>(row)])
            TickEngineFunction(engineLists_, engineTicks_, list, row, box.Checked(row));
    // The rule is given all three lists and may settle on other ticks than the one clicked, so
    // each box is rewritten from the stored state.
    for (size_t other = 0; other < 3; ++other)
        for (size_t row = 0; row < engineTicks_[other].size(); ++row)
            FunctionLists[other]->SetChecked(static_cast<int>(row), engineTicks_[other][row]);
    EstimateEngineWork();
}

void TForm_development::EstimateEngineWork()
{
    const TEngineExtremes extremes{ExtremeBoxes[0]->Checked(), ExtremeBoxes[1]->Checked(),
                                   ExtremeBoxes[2]->Checked(), ExtremeBoxes[3]->Checked()};
    // The leading :: selects the free function; without it the name would resolve to this method,
    // which takes no arguments.
    const TEngineWorkEstimate estimate =
        ::EstimateEngineWork(world_, engineLists_, engineTicks_, extremes,
                             static_cast<double>(KxSpinEdit2->Value()), EnginePlatform);
    LBL_enginelines->SetCaption(estimate.LinesText);
    LBL_engineweeks->SetCaption(estimate.WeeksText);
    LBL_enginetotal->SetCaption(estimate.CostText);
}

void TForm_development::Comboengine_genreChange()
{
    // Both combos are read, so the fields agree with the panel whichever one changed. They must be
    // set first, because the market box and the work estimate below read the fields, not the
    // combos.
    EngineGenre = ChosenKey(*Comboengine_genre);
    EnginePlatform = ChosenKey(*Comboengine_platform);
    const TEngineLevelTexts levels = EngineLevelTexts(world_, EnginePlatform, EngineGenre);
    EngineLevelLabels[0]->SetCaption(levels.GenreLevel);
    EngineLevelLabels[1]->SetCaption(levels.CodeLevel);
    EngineLevelLabels[2]->SetCaption(levels.AiLevel);
    RefreshEngineMarketBox();
    LBL_enginescore->SetCaption(std::to_string(EngineScoreOf(world_, EnginePlatform, EngineGenre)) +
                                "/150");
    EstimateEngineWork();
}

void TForm_development::RefreshEngineMarketBox()
{
    const TEngineMarketBox box = EngineMarketBox(world_, EnginePlatform, EngineGenre);
    // The order must match MarketLines. The pointers refer to the local box, which outlives the
    // loop.
    const std::array<const std::string*, 4> lines = {&box.Planned, &box.OneYear, &box.NextRelease,
                                                     &box.Competitor};
    for (size_t i = 0; i < MarketLines.size(); ++i)
        MarketLines[i]->SetCaption(*lines[i]);
    // A graph needs both a platform and a genre; with either at 0 the old picture is removed
    // rather than left standing for another choice.
    if (EnginePlatform == 0 || EngineGenre == 0) {
        Image_technology->Clear();
        return;
    }
    Image_technology->SetPicture(
        TechnologyPicture(TechnologyProgress(world_, EnginePlatform, EngineGenre)));
}

void TForm_development::dxButton8Click()
{
    const TPanelLeader leader = FindPanelLeader(world_, ControlTag(*LBL_engineleader));
    LBL_engineleader->SetCaption(leader.Name);
    dxContainer5->setEnabled(leader.Found);
    // An extreme the leader cannot use is unticked as well as disabled, since the estimate reads
    // the tick even from a disabled box.
    for (size_t i = 0; i < ExtremeBoxes.size(); ++i) {
        if (!leader.ExtremesEnabled[i])
            ExtremeBoxes[i]->SetChecked(false);
        ExtremeBoxes[i]->setEnabled(leader.ExtremesEnabled[i]);
    }
    // The maximum goes up before the value, which would otherwise lie outside the old range, 0 to
    // 0 at first.
    KxSpinEdit2->SetMaxValue(leader.Freelancers);
    KxSpinEdit2->SetValue(leader.Freelancers);
    KxSpinEdit2->setEnabled(leader.Found);
    // Written after the spin edit is set, because its change handler writes to the same label and
    // the leader's text should be the one that stays.
    LBL_enginecost->SetCaption(leader.CostText);
    EstimateEngineWork();
}

void TForm_development::dxButton1Click()
{
    ShowViewEngines();
}

void TForm_development::KxSpinEdit2Change()
{
    // Each unit costs 500 a week, so a value of 3 reads "Cost 1500$ weekly".
    LBL_enginecost->SetCaption(
        "Cost " + std::to_string(std::llround(500 * static_cast<double>(KxSpinEdit2->Value()))) +
        "$ weekly");
    EstimateEngineWork();
}

void TForm_development::dxButton11Click()
{
    const std::vector<TSequelCandidate> candidates = SequelCandidates(world_);
    // One row more than the candidates, for the header. With no candidates only the header is
    // left, and dxButton23Click then has nothing to accept.
    StringGrid4->SetRowCount(static_cast<int>(candidates.size()) + 1);
    const char* header[] = {"Game name", "Fans numbers", "Earnings", "", ""};
    for (int col = 0; col < 5; ++col)
        StringGrid4->SetCells(col, 0, header[col]);
    for (size_t i = 0; i < candidates.size(); ++i) {
        const int row = static_cast<int>(i) + 1;
        StringGrid4->SetCells(0, row, candidates[i].Title);
        StringGrid4->SetCells(1, row, candidates[i].Fans);
        StringGrid4->SetCells(2, row, candidates[i].Earnings);
        StringGrid4->SetCells(3, row, std::to_string(candidates[i].Year));
        StringGrid4->SetCells(4, row, std::to_string(candidates[i].Row));
    }
    StringGrid4->SetColWidths(0, 320);
    StringGrid4->SetColWidths(1, 180);
    StringGrid4->SetColWidths(2, 180);
    StringGrid4->Refresh();
    // The year and row are the row's key, not something to read.
    StringGrid4->setColumnHidden(3, true);
    StringGrid4->setColumnHidden(4, true);
    dxContainer6->move(DevelopmentPanelLeft, SequelPanelTop);
    dxContainer6->show();
    dxContainer6->raise();
}

void TForm_development::dxButton23Click()
{
    const int row = StringGrid4->Row();
    // Row 0 is the header and a negative row means no selection. With three candidates RowCount is
    // 4, and rows 1 to 3 pass.
    if (row < 1 || row >= StringGrid4->RowCount())
        return;
    // The mode, year and row must be stored before OpenGamePanel, which uses them to look up the
    // game being continued.
    SequelPanelMode = 1;
    SequelPanelYear = std::stoi(StringGrid4->Cells(3, row));
    SequelPanelRow = std::stoi(StringGrid4->Cells(4, row));
    // Hidden first because OpenGamePanel only shows extras whose year has come and does not hide
    // the rest.
    for (size_t i = 1; i < OptionalExtras.size(); ++i)
        OptionalExtras[i]->hide();
    OpenGamePanel();
    // Must follow OpenGamePanel, which ends up in GamePlatformClickCheck and may enable the
    // button. It then stays disabled until a later genre or platform change runs that check again.
    if (dxButton28 != nullptr)
        dxButton28->setEnabled(false);
    dxContainer6->hide();
}

void TForm_development::dxButton3Click()
{
    // Clearing the sequel key makes OpenGamePanel skip the title lookup and leave the name to the
    // player.
    SequelPanelMode = 0;
    SequelPanelYear = 0;
    SequelPanelRow = 0;
    // An earlier sequel may have locked the name box, and OpenGamePanel does not unlock it.
    Edit_gamename->setEnabled(true);
    Edit_gamename->SetText("");
    for (size_t i = 1; i < OptionalExtras.size(); ++i)
        OptionalExtras[i]->hide();
    OpenGamePanel();
    if (dxButton28 != nullptr)
        dxButton28->setEnabled(false);
}

void TForm_development::OpenGamePanel()
{
    // The bounds guard the index into Games, whose rows are counted from 1 here. Outside them the
    // name box is left as it was.
    if (SequelPanelMode == 1 && SequelPanelYear >= FirstGameYear &&
        SequelPanelYear <= LastGameYear && SequelPanelRow >= 1 &&
        SequelPanelRow <= GameRowsPerYear) {
        const TGameEntry& game = world_.Games[SequelPanelYear][SequelPanelRow];
        Edit_gamename->setEnabled(false);
        Edit_gamename->SetText(SequelTitle(game.Title.Str(), game.SequelNumber));
    }
    CheckBox_network->SetCaption(NetworkFeatureName(world_.Run.CurrentYear));
    // First years in the order of OptionalExtras. In 1990 the last two are shown, from 1986 and
    // 1980, while 2000 and 1991 are still ahead.
    const std::array<int32_t, 4> fromYear = {2000, 1991, 1986, 1980};
    for (size_t i = 0; i < OptionalExtras.size(); ++i)
        if (world_.Run.CurrentYear >= fromYear[i])
            OptionalExtras[i]->show();
    // The panel opens with the music rated on the step scale; a click on
    // the line moves on to the named music levels.
    MusicLevel = 0;
    std::string rating;
    StepRatingText(MusicLevel, rating);
    LBL_music->SetCaption("Music Quality : " + rating);
    // Both slider boxes stay locked until dxButton10Click finds a leader.
    GroupBox4->setEnabled(false);
    GroupBox5->setEnabled(false);
    // Setting a position reports a change, and without this flag GameSliderChange would rebalance
    // the focus halfway through the loop. The three focus values start at a total of 100.
    balancingSliders_ = true;
    const std::array<int, 6> start = {34, 33, 33, 50, 50, 50};
    for (size_t i = 0; i < GameSliders.size(); ++i)
        GameSliders[i]->SetPosition(start[i]);
    balancingSliders_ = false;
    FillItems(*ComboGame_genre, PanelGenreItems(world_));
    // Called after the sliders are set, since it ends in the work estimate, which reads the time
    // sliders.
    ComboGame_genreChange();
    dxContainer7->move(DevelopmentPanelLeft, DevelopmentPanelTop);
    dxContainer7->show();
    dxContainer7->raise();
}

void TForm_development::URLtransparantLabel3Click()
{
    // Levels run from 0 to 4 and wrap, so the first click after opening shows level 1 and a click
    // on level 4 returns to 0.
    MusicLevel = (MusicLevel + 1) % 5;
    LBL_music->SetCaption(MusicQualityText(MusicLevel));
}

void TForm_development::ComboGame_genreChange()
{
    EngineGenre = ChosenKey(*ComboGame_genre);
    // The game panel works with a set of ticked platforms, so no single platform is kept; the
    // estimate gets their count instead.
    EnginePlatform = 0;
    const std::vector<TKeyedItem> items = GamePlatformItems(world_, EngineGenre);
    CheckListBox4->Items().Clear();
    gamePlatforms_.clear();
    gamePlatformTicks_.assign(items.size(), false);
    for (size_t row = 0; row < items.size(); ++row) {
        CheckListBox4->AddItem(items[row].Text, items[row].Key);
        // Keys, ticks and box rows are kept in the same order, one entry per platform.
        gamePlatforms_.push_back(items[row].Key);
        // Every platform with an engine comes ticked, as far as the limit
        // allows.
        TickGamePlatform(gamePlatformTicks_, static_cast<int>(row), true);
        // Shows the stored tick rather than true, because the limit may have refused this row.
        CheckListBox4->SetChecked(static_cast<int>(row), gamePlatformTicks_[row]);
    }
    const bool any = !items.empty();
    // This row is only a message. It has no entry in gamePlatformTicks_, so GamePlatformClickCheck
    // does not visit it. With no genre chosen the list stays empty.
    if (!any && EngineGenre != 0)
        CheckListBox4->Items().Add("You have no engine for this genre");
    CheckListBox4->setEnabled(any);
    if (!any)
        GroupBox4->setEnabled(false);
    // Brings the start button and the estimate in line with the new list.
    GamePlatformClickCheck();
}

void TForm_development::GamePlatformClickCheck()
{
    for (size_t row = 0; row < gamePlatformTicks_.size(); ++row) {
        const bool shown = CheckListBox4->Checked(static_cast<int>(row));
        // Only a row that differs from its stored tick was clicked. The rule decides whether the
        // change holds, and the line below puts the box back if it was refused.
        if (shown != gamePlatformTicks_[row])
            TickGamePlatform(gamePlatformTicks_, static_cast<int>(row), shown);
        CheckListBox4->SetChecked(static_cast<int>(row), gamePlatformTicks_[row]);
    }
    // Starting needs a genre and at least one ticked platform.
    if (dxButton28 != nullptr)
        dxButton28->setEnabled(EngineGenre != 0 && TickedPlatformCount(gamePlatformTicks_) > 0);
    ShowGameWorkEstimate();
}

void TForm_development::GameSliderChange(int slider)
{
    // Positions set by code come back here as changes; ignoring them stops the balancing from
    // calling itself.
    if (balancingSliders_)
        return;
    if (slider < 3) {
        std::array<int32_t, 3> focus = {GameSliders[0]->Position(), GameSliders[1]->Position(),
                                        GameSliders[2]->Position()};
        // The moved slider's index is passed along so the balancing knows which of the three the
        // player set.
        BalanceGamePanelSliders(focus, slider);
        balancingSliders_ = true;
        for (size_t i = 0; i < focus.size(); ++i)
            GameSliders[i]->SetPosition(focus[i]);
        balancingSliders_ = false;
        for (size_t i = 0; i < focus.size(); ++i)
            GameSliderLines[i]->SetCaption(std::to_string(GameSliders[i]->Position()));
        // The estimate is not refreshed, as it reads only the time sliders and not the focus.
        return;
    }
    GameSliderLines[static_cast<size_t>(slider)]->SetCaption(
        std::to_string(GameSliders[static_cast<size_t>(slider)]->Position()));
    ShowGameWorkEstimate();
}

void TForm_development::dxButton10Click()
{
    const TPanelLeader leader = FindPanelLeader(world_, ControlTag(*LBL_gameleader));
    LBL_gameleader->SetCaption(leader.Name);
    GroupBox4->setEnabled(leader.Found);
    GroupBox5->setEnabled(leader.Found);
    // OpenGamePanel moves the sliders with their handler muted, so the number lines are brought up
    // to date here.
    if (leader.Found)
        for (size_t i = 0; i < GameSliders.size(); ++i)
            GameSliderLines[i]->SetCaption(std::to_string(GameSliders[i]->Position()));
    // The maximum comes before the value, and the cost text after both, for the same reasons as in
    // dxButton8Click.
    KxSpinEdit1->SetMaxValue(leader.Freelancers);
    KxSpinEdit1->SetValue(leader.Freelancers);
    KxSpinEdit1->setEnabled(leader.Found);
    LBL_gamecost->SetCaption(leader.CostText);
    ShowGameWorkEstimate();
}

void TForm_development::KxSpinEdit1Change()
{
    LBL_gamecost->SetCaption(FreelancerCostText(static_cast<double>(KxSpinEdit1->Value())));
    ShowGameWorkEstimate();
}

void TForm_development::ShowGameWorkEstimate()
{
    // Of the four optional extras only the first enters the work percentage. The flags are matched
    // to the fields by position.
    const TGameExtras extras{GameExtras[0]->Checked(), GameExtras[1]->Checked(),
                             GameExtras[2]->Checked(), CheckBox_network->Checked(),
                             OptionalExtras[0]->Checked()};
    const std::array<int32_t, 3> time = {GameSliders[3]->Position(), GameSliders[4]->Position(),
                                         GameSliders[5]->Position()};
    // The stored tick count is used, not the boxes, so callers that change platforms must update
    // gamePlatformTicks_ before calling this.
    const TGameWorkEstimate estimate = EstimateGameWork(
        world_, EngineGenre, EnginePlatform, TickedPlatformCount(gamePlatformTicks_), time,
        ExtrasWorkPercent(extras), static_cast<double>(KxSpinEdit1->Value()));
    GameWorkLines[0]->SetCaption("Estimated work : " + std::to_string(estimate.Total) + " Week(s)");
    GameWorkLines[1]->SetCaption("Programming : " + std::to_string(estimate.Programming));
    GameWorkLines[2]->SetCaption("Design : " + std::to_string(estimate.Design));
    GameWorkLines[3]->SetCaption("Graphics : " + std::to_string(estimate.Graphics));
}
