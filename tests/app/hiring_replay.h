#pragma once
// Hiring on the real screens and the same hiring as commands headless: the
// hiring page's candidates interviewed in turn until one takes a wage of
// twice his asking, then the agency's search for a wage of at most 10,000;
// both hires join the first team. What the player did is written down so
// that the headless twin replays it step by step.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/program_world.h"
#include "controls/widgets/dx_check_box.h"
#include "engine/commands/hiring_commands.h"
#include "management/form_employees.h"
#include "management/vx3_recruiter.h"
#include "model/hiring_state.h"
#include "model/world.h"
#include "platform/controls/edit.h"
#include "platform/string_grid.h"
#include "support/screens_game.h"

struct THiredByInterview {
    int32_t person = 0;
    TOfferTerms terms; // empty when he would not talk
    bool hired = false;
    int32_t team = 0;
};

struct THiringChoices {
    std::vector<THiredByInterview> interviews;
    int32_t agencyArea = 0;
    int32_t agencyMaxWage = 0;
    int32_t agencyMinLevel = 0;
    bool agencyBetweenJobs = false;
    int32_t agencyTeam = 0;
    int32_t agencyHire = 0;
};

class HiringScreensGame : public ScreensGame {
protected:
    static bool ShownOn(TForm& form, const char* name)
    {
        return vxtest::FindControlOf(form, name)->isVisible();
    }

    // The interview screens; with a picture name the offer accepted is
    // rendered under it.
    void HireThroughTheInterview(const char* picture = nullptr)
    {
        ASSERT_TRUE(vxtest::Click(*Form_main, "URLtransparantLabel22"));
        TswStringGrid& grid =
            *static_cast<TswStringGrid*>(vxtest::FindControlOf(*Form_main, "swStringGrid2"));
        bool hired = false;
        for (int row = 1; row < grid.RowCount() && !hired; ++row) {
            const std::string id = grid.Cells(grid.ColCount() - 1, row);
            if (id.empty())
                continue;
            ClickGridRow(grid, row);
            THiredByInterview interview;
            interview.person = std::stoi(id);
            vxtest::WhenModal([&](TForm& form) {
                if (!ShownOn(form, "BMPButton32")) { // he will not talk
                    form.Close();
                    return;
                }
                const int32_t asking = std::stoi(
                    static_cast<TEdit*>(vxtest::FindControlOf(form, "edt_suggestion"))->Text());
                ASSERT_TRUE(vxtest::Type(form, "Edit1", std::to_string(2 * asking)));
                interview.terms = Form_employees->Terms();
                ASSERT_TRUE(vxtest::Click(form, "BMPButton32"));
                if (!ShownOn(form, "BMPButton1")) {
                    form.Close();
                    return;
                }
                if (picture)
                    vxtest::RenderToPng(form, picture);
                ASSERT_TRUE(vxtest::Click(form, "BMPButton1"));
                interview.team = 1;
                ASSERT_TRUE(vxtest::Click(form, "BMPButton3"));
                interview.hired = true;
            });
            ASSERT_TRUE(vxtest::Click(*Form_main, "BMPButton32"));
            hiring.interviews.push_back(interview);
            hired = interview.hired;
        }
        ASSERT_TRUE(hired) << "a candidate took the offer";
        EXPECT_EQ(World().Employees[hiring.interviews.back().person].WorksForPlayer, 1);
    }

    // The agency from the hiring page; with a picture name its result is
    // rendered under it.
    void HireThroughTheAgency(const char* picture = nullptr)
    {
        bool hired = false;
        vxtest::WhenModal([&](TForm& form) {
            hiring.agencyBetweenJobs = vx3_recruiter->dxCheckbox1->Checked();
            ASSERT_TRUE(vxtest::Click(form, "BMPButton2")); // Search...
            if (!ShownOn(form, "BMPButton3")) {
                form.Close();
                return;
            }
            if (picture)
                vxtest::RenderToPng(form, picture);
            ASSERT_TRUE(vxtest::Click(form, "BMPButton3"));
            hiring.agencyTeam = 1;
            hiring.agencyHire = World().Program.Hiring.AgencyCandidate;
            hired = vxtest::Click(form, "BMPButton4");
        });
        ASSERT_TRUE(vxtest::Choose(*Form_main, "ComboBox2", "10000"));
        ASSERT_TRUE(vxtest::Click(*Form_main, "BMPButtonbig1"));
        hiring.agencyArea = World().Program.Hiring.AgencyArea;
        hiring.agencyMaxWage = World().Program.Hiring.AgencyMaxWage;
        hiring.agencyMinLevel = World().Program.Hiring.AgencyMinLevel;
        ASSERT_TRUE(hired) << "the agency found someone";
        EXPECT_EQ(World().Employees[hiring.agencyHire].WorksForPlayer, 1);
    }

    // The same interviews and agency hire as commands, headless.
    void ReplayHiring(TWorld& world)
    {
        World().Program.Hiring = THiringState{};
        THiringState& state = world.Program.Hiring;
        for (const THiredByInterview& interview : hiring.interviews) {
            state.InterviewCandidate = interview.person;
            StartHireInterview(world, state);
            if (interview.terms.WageText.empty() || interview.terms.WageText == "0")
                continue;
            ASSERT_TRUE(SuggestOffer(world, state, interview.terms).Ok);
            if (interview.hired) {
                ASSERT_TRUE(HireCandidate(world, state, interview.terms).Ok);
                ASSERT_TRUE(AssignCandidate(world, state, interview.team, interview.terms).Ok);
            }
        }
        BeginAgencySearch(state, hiring.agencyArea, hiring.agencyMaxWage, hiring.agencyMinLevel);
        ASSERT_TRUE(AgencySearch(world, state, hiring.agencyBetweenJobs).Ok);
        ASSERT_TRUE(AgencyHire(world, state).Ok);
        ASSERT_TRUE(AgencyAssign(world, state, hiring.agencyTeam).Ok);
    }

    // Who was hired: the interview's hires, then the agency's.
    std::vector<int32_t> Hires() const
    {
        std::vector<int32_t> hires;
        for (const THiredByInterview& interview : hiring.interviews)
            if (interview.hired)
                hires.push_back(interview.person);
        hires.push_back(hiring.agencyHire);
        return hires;
    }

    THiringChoices hiring;
};
