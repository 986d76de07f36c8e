#pragma once
// TProject: one running task of the player (992 bytes), and the task table
// Projects (1..500). A slot is free when its name is empty; the index of a
// task is its identity for its whole life. A saved game stores the record
// byte for byte.

#include <cstdint>

#include "model/game_state.h"
#include "model/indexed_array.h"
#include "model/record_layout.h"
#include "model/short_string.h"
#include "model/world_tables.h"

constexpr int MaxProjects = 500;

struct TProject {
    ShortString<20> Name; // shown in the task lists; empty = free slot
    uint8_t Pad21[3];
    int32_t Index;   // the slot's own number 1..500
    uint8_t Kind;    // TProjectKind
    uint8_t SubKind; // TProjectSubKind
    uint8_t Pad30[2];
    int32_t WorkDone;
    int32_t WorkNeeded;
    uint8_t ImproveAnswer;
    uint8_t Improving;
    uint8_t Pad42[2];
    int32_t ImproveWeeksLeft;
    int32_t TargetPlatform;
    int32_t TargetGame;
    TGameEntry Game;    // game tasks: copied whole into Games at release
    TPlatform Platform; // platform tasks: copied into the first free Platforms slot
    TEngine Engine;     // engine tasks
    uint8_t Reserved788[4];
    int32_t Team; // team 1..20, -1 = none; study tasks: the student's Employees index
    ShortString<80> PlatformList; // chosen platforms joined with ";"
    uint8_t Pad877[3];
    IndexedArray<int32_t, 0, 5> ExtraPlatforms;    // elements 1..5 used; 0 = none
    IndexedArray<int32_t, 0, 5> ExtraPlatformWork; // port work per further platform
    int32_t FreelancersProgramming;
    int32_t FreelancersDesign;
    int32_t FreelancersGraphics;
    int32_t CostReduction;
    int32_t Reserved944;
    int32_t Cost; // dollars spent on the task
    int32_t Reserved952;
    uint8_t Finished;
    uint8_t Pad957[3];
    int32_t Hype;
    IndexedArray<int32_t, 1, 7> CampaignWeeks; // weeks left of each advertising medium
};
VX_RECORD_SIZE(TProject, 992);
VX_FIELD_AT(TProject, Index, 24);
VX_FIELD_AT(TProject, Kind, 28);
VX_FIELD_AT(TProject, SubKind, 29);
VX_FIELD_AT(TProject, WorkDone, 32);
VX_FIELD_AT(TProject, WorkNeeded, 36);
VX_FIELD_AT(TProject, ImproveAnswer, 40);
VX_FIELD_AT(TProject, Improving, 41);
VX_FIELD_AT(TProject, ImproveWeeksLeft, 44);
VX_FIELD_AT(TProject, TargetPlatform, 48);
VX_FIELD_AT(TProject, TargetGame, 52);
VX_FIELD_AT(TProject, Game, 56);
VX_FIELD_AT(TProject, Platform, 216);
VX_FIELD_AT(TProject, Engine, 744);
VX_FIELD_AT(TProject, Reserved788, 788);
VX_FIELD_AT(TProject, Team, 792);
VX_FIELD_AT(TProject, PlatformList, 796);
VX_FIELD_AT(TProject, ExtraPlatforms, 880);
VX_FIELD_AT(TProject, ExtraPlatformWork, 904);
VX_FIELD_AT(TProject, FreelancersProgramming, 928);
VX_FIELD_AT(TProject, FreelancersDesign, 932);
VX_FIELD_AT(TProject, FreelancersGraphics, 936);
VX_FIELD_AT(TProject, CostReduction, 940);
VX_FIELD_AT(TProject, Reserved944, 944);
VX_FIELD_AT(TProject, Cost, 948);
VX_FIELD_AT(TProject, Reserved952, 952);
VX_FIELD_AT(TProject, Finished, 956);
VX_FIELD_AT(TProject, Hype, 960);
VX_FIELD_AT(TProject, CampaignWeeks, 964);

using TProjectTable = IndexedArray<TProject, 1, MaxProjects>;
