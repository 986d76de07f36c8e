// The tools window's engine, game and sequel panels. No visible control
// opens them; their handlers work all the same.

#include <cmath>

#include "controls/widgets/bmp_button.h"
#include "controls/widgets/dx_button.h"
#include "controls/widgets/dx_container.h"
#include "development/form_development.h"
#include "engine/dev_tools_rules.h"
#include "engine/tool_panels_rules.h"
#include "kxcontrols/widgets/kx_spin_edit.h"
#include "model/game_globals.h"
#include "model/world.h"
#include "platform/controls/check_box.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/string_grid.h"

namespace {

constexpr int SequelPanelTop = 2;
constexpr int PanelLeft = 8;
constexpr int PanelTop = 56;

std::string ChosenItem(const TComboBox& box)
{
    const int index = box.ItemIndex();
    return index >= 0 ? box.Items().Strings(index) : std::string();
}

} // namespace

void TForm_development::BindPanels()
{
    Bind(dxContainer4, *this, "dxContainer4");
    Bind(dxContainer5, *this, "dxContainer5");
    Bind(FunctionLists[0], *this, "CheckListBox1");
    Bind(FunctionLists[1], *this, "CheckListBox2");
    Bind(FunctionLists[2], *this, "CheckListBox3");
    Bind(Comboengine_genre, *this, "Comboengine_genre");
    Bind(Comboengine_platform, *this, "Comboengine_platform");
    Bind(ExtremeBoxes[0], *this, "CheckBox1");
    Bind(ExtremeBoxes[1], *this, "CheckBox2");
    Bind(ExtremeBoxes[2], *this, "CheckBox3");
    Bind(ExtremeBoxes[3], *this, "CheckBox4");
    Bind(KxSpinEdit2, *this, "KxSpinEdit2");
    Bind(LBL_enginelines, *this, "LBL_enginelines");
    Bind(LBL_engineweeks, *this, "LBL_engineweeks");
    Bind(LBL_enginetotal, *this, "LBL_enginetotal");
    Bind(LBL_enginecost, *this, "LBL_enginecost");
    Bind(LBL_enginescore, *this, "LBL_enginescore");
    Bind(dxContainer6, *this, "dxContainer6");
    Bind(StringGrid4, *this, "StringGrid4");
    Bind(dxContainer7, *this, "dxContainer7");
    Bind(Edit_gamename, *this, "Edit_gamename");
    Bind(LBL_music, *this, "LBL_music");
    Bind(CheckBox_network, *this, "CheckBox_network");
    Bind(OptionalExtras[0], *this, "CheckBox_mmo");
    Bind(OptionalExtras[1], *this, "CheckBox_actors");
    Bind(OptionalExtras[2], *this, "CheckBox_voice");
    Bind(OptionalExtras[3], *this, "CheckBox_endorse");

    Comboengine_genre->SetStyle(csDropDownList);
    Comboengine_platform->SetStyle(csDropDownList);
    KxSpinEdit2->SetMinValue(0);
    KxSpinEdit2->SetMaxValue(0);
    StringGrid4->SetColCount(5);
    StringGrid4->SetFixedRows(1);

    auto click = [this](const char* name, std::function<void()> handler) {
        if (auto* button = findChild<TBMPButtonBase*>(name))
            button->OnClick = std::move(handler);
        else if (auto* dx = findChild<TdxButton*>(name))
            dx->OnClick = std::move(handler);
    };
    click("dxButton2", [this] { dxButton2Click(); });
    click("dxButton3", [this] { dxButton3Click(); });
    click("dxButton11", [this] { dxButton11Click(); });
    click("dxButton8", [this] { dxButton8Click(); });
    click("dxButton23", [this] { dxButton23Click(); });
    // "Start development" of the engine panel starts nothing.
    click("dxButton29", [] {});
    click("BMPButton6", [this] { dxContainer4->hide(); });
    click("BMPButton7", [this] { dxContainer6->hide(); });
    click("BMPButton8", [this] { dxContainer7->hide(); });
    LBL_music->OnClick = [this] { URLtransparantLabel3Click(); };
    for (int list = 0; list < 3; ++list)
        FunctionLists[static_cast<size_t>(list)]->OnClickCheck = [this, list] {
            CheckListBoxClickCheck(list);
        };
    for (TCheckBox* box : ExtremeBoxes)
        box->OnClick = [this] { EstimateEngineWork(); };
    Comboengine_genre->OnChange = [this] { Comboengine_genreChange(); };
    Comboengine_platform->OnChange = [this] { Comboengine_genreChange(); };
    KxSpinEdit2->OnChange = [this] { KxSpinEdit2Change(); };
}

void TForm_development::dxButton2Click()
{
    engineLists_ = FillEngineFunctionLists(EngineEvolutionMemo, CurrentYear);
    engineTicks_ = CheckDefaultEngineFunctions(engineLists_);
    Comboengine_platform->Items().Clear();
    for (const std::string& item : platformItems_)
        Comboengine_platform->Items().Add(item);
    for (size_t list = 0; list < 3; ++list) {
        TCheckListBox& box = *FunctionLists[list];
        box.Items().Clear();
        for (size_t row = 0; row < engineLists_[list].size(); ++row) {
            box.Items().Add(engineLists_[list][row]);
            box.SetChecked(static_cast<int>(row), engineTicks_[list][row]);
        }
    }
    EstimateEngineWork();
    dxContainer4->move(PanelLeft, PanelTop);
    dxContainer4->show();
    dxContainer4->raise();
}

void TForm_development::CheckListBoxClickCheck(int list)
{
    const TCheckListBox& box = *FunctionLists[static_cast<size_t>(list)];
    auto& ticks = engineTicks_[static_cast<size_t>(list)];
    for (int row = 0; row < static_cast<int>(ticks.size()); ++row)
        if (box.Checked(row) != ticks[static_cast<size_t>(row)])
            TickEngineFunction(engineLists_, engineTicks_, list, row, box.Checked(row));
    for (size_t other = 0; other < 3; ++other)
        for (size_t row = 0; row < engineTicks_[other].size(); ++row)
            FunctionLists[other]->SetChecked(static_cast<int>(row), engineTicks_[other][row]);
    EstimateEngineWork();
}

void TForm_development::EstimateEngineWork()
{
    const TEngineExtremes extremes{ExtremeBoxes[0]->Checked(), ExtremeBoxes[1]->Checked(),
                                   ExtremeBoxes[2]->Checked(), ExtremeBoxes[3]->Checked()};
    const TEngineWorkEstimate estimate =
        ::EstimateEngineWork(World(), engineLists_, engineTicks_, extremes,
                             static_cast<double>(KxSpinEdit2->Value()), EnginePlatform);
    LBL_enginelines->SetCaption(estimate.LinesText);
    LBL_engineweeks->SetCaption(estimate.WeeksText);
    LBL_enginetotal->SetCaption(estimate.CostText);
}

void TForm_development::Comboengine_genreChange()
{
    EngineGenre = PlatformOfItem(ChosenItem(*Comboengine_genre));
    EnginePlatform = PlatformOfItem(ChosenItem(*Comboengine_platform));
    LBL_enginescore->SetCaption(std::to_string(EngineScoreOf(World(), EnginePlatform, EngineGenre)) +
                                "/150");
    EstimateEngineWork();
}

void TForm_development::dxButton8Click()
{
    // Nothing chooses the engine's leader, so the box stays disabled.
    dxContainer5->setEnabled(false);
    KxSpinEdit2->SetValue(0);
    KxSpinEdit2->setEnabled(false);
    LBL_enginecost->SetCaption("Cost 0$ weekly");
}

void TForm_development::KxSpinEdit2Change()
{
    LBL_enginecost->SetCaption(
        "Cost " + std::to_string(std::llround(500 * static_cast<double>(KxSpinEdit2->Value()))) +
        "$ weekly");
    EstimateEngineWork();
}

void TForm_development::dxButton11Click()
{
    const std::vector<TSequelCandidate> candidates = SequelCandidates(World());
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
    dxContainer6->move(PanelLeft, SequelPanelTop);
    dxContainer6->show();
    dxContainer6->raise();
}

void TForm_development::dxButton23Click()
{
    const int row = StringGrid4->Row();
    if (row < 1 || row >= StringGrid4->RowCount())
        return;
    SequelPanelMode = 1;
    SequelPanelYear = std::stoi(StringGrid4->Cells(3, row));
    SequelPanelRow = std::stoi(StringGrid4->Cells(4, row));
    for (size_t i = 1; i < OptionalExtras.size(); ++i)
        OptionalExtras[i]->hide();
    OpenGamePanel();
    dxContainer6->hide();
}

void TForm_development::dxButton3Click()
{
    SequelPanelMode = 0;
    SequelPanelYear = 0;
    SequelPanelRow = 0;
    Edit_gamename->setEnabled(true);
    Edit_gamename->SetText("");
    for (size_t i = 1; i < OptionalExtras.size(); ++i)
        OptionalExtras[i]->hide();
    OpenGamePanel();
}

void TForm_development::OpenGamePanel()
{
    if (SequelPanelMode == 1 && SequelPanelYear >= FirstGameYear &&
        SequelPanelYear <= LastGameYear && SequelPanelRow >= 1 &&
        SequelPanelRow <= GameRowsPerYear) {
        const TGameEntry& game = World().Games[SequelPanelYear][SequelPanelRow];
        Edit_gamename->setEnabled(false);
        Edit_gamename->SetText(SequelTitle(game.Title.Str(), game.SequelNumber));
    }
    CheckBox_network->SetCaption(NetworkFeatureName(CurrentYear));
    const std::array<int32_t, 4> fromYear = {2000, 1991, 1986, 1980};
    for (size_t i = 0; i < OptionalExtras.size(); ++i)
        if (CurrentYear >= fromYear[i])
            OptionalExtras[i]->show();
    MusicLevel = 0;
    LBL_music->SetCaption(MusicQualityText(MusicLevel));
    dxContainer7->move(PanelLeft, PanelTop);
    dxContainer7->show();
    dxContainer7->raise();
}

void TForm_development::URLtransparantLabel3Click()
{
    MusicLevel = (MusicLevel + 1) % 5;
    LBL_music->SetCaption(MusicQualityText(MusicLevel));
}
