#pragma once
// What the project view shows of one running task: its name, progress, hype
// and overview lines for every kind of task, and for a game in development
// the remaining work per discipline, the quality bars with their verdicts,
// the focus pair and the core lock. Fields are named after the controls.

#include <cstdint>
#include <string>
#include <vector>

struct TWorld;

struct TBarView {
    int32_t Max = 0;
    int32_t Position = 0;
};

// An LED bar with its zone marks (percent of the bar's length).
struct TLedBarView {
    int32_t Max = 0;
    int32_t Position = 0;
    uint8_t LowToMid = 0;
    uint8_t MidToHi = 0;
};

// One piece of the overview text: a caption or a value, each in its own
// font; a piece ends its line when EndsLine is set.
struct TOverviewPiece {
    std::string Text;
    bool Value = false;
    bool EndsLine = true;
};

struct TButtonView {
    std::string Caption;
    bool Visible = true;
    bool Enabled = true;
};

struct TProjectView {
    bool Exists = false;
    std::string Label_projectName;
    std::string Label_project_subname;
    std::string Label1; // the progress caption
    bool ProgressVisible = true;
    TBarView QProgressBar1;
    bool HypeVisible = true;
    TBarView QProgressBar2_hypemeter;
    std::vector<TOverviewPiece> RichEdit1;
    std::vector<std::string> RichEdit2; // the team lines

    // A game in development.
    bool Con_game_stats = false;
    std::string LBL_Weeks_prog;
    std::string LBL_Weeks_design;
    std::string LBL_Weeks_gfx;
    TLedBarView DDLedBar1; // programming left
    TLedBarView DDLedBar2; // design left
    TLedBarView DDLedBar3; // graphics left
    TLedBarView DDLedBar4; // gameplay quality
    TLedBarView DDLedBar5; // new features
    std::string Label10;   // the gameplay verdict
    std::string Label8;    // the new-features verdict
    int32_t TrackBar4 = 0; // gameplay focus
    int32_t TrackBar5 = 0; // new-features focus
    std::string LBL_TrackBar4;
    std::string LBL_TrackBar5;
    bool FocusEnabled = false;
    std::string Label11; // the core lock
    uint32_t Label11Color = 0;

    TButtonView BMPButton2; // "Details"
    TButtonView dxbutton3;  // publishers
    TButtonView dxbutton4;  // "Advertising"
};

// The view of the task in the slot; Exists is false for a slot outside the
// table or a free one.
TProjectView ProjectView(const TWorld& world, int32_t slot);

// The gameplay verdict of quality q against the standard s: "Below
// standard", "Standard" (within 5 below to 5 above), "Above standard" (6 to
// 16 above) or "The best" (17 or more above).
std::string GameplayVerdict(int32_t standard, int32_t quality);
// "New feature done" from 15 on, else "Not reached (" + percent of 15 + "%)".
std::string NewFeaturesVerdict(int32_t progress);
