#pragma once
// What the hiring interview and the recruitment agency keep between their
// uses: the candidate, the negotiation's figures and the candidate's mood,
// and the agency's search terms and deal. Lives for the whole run and is not
// saved.

#include <cstdint>

// How the candidate feels, for the colour of the mood line.
enum class TMoodColour { Green, Yellow, Red };

struct THiringState {
    // The interview. InterviewCandidate is the "Person of interest" (an
    // Employees index, 0 for none) and is kept between uses of the form.
    int32_t InterviewCandidate = 0;
    int32_t WageBudget = 0; // the company's attraction, added to every offer
    int32_t AskingWage = 0;
    int32_t CandidatePatience = 0; // 0 or less: he has lost interest
    int32_t OfferedWage = 0;       // of the last offer
    int32_t OneOffPayment = 0;
    // The two extra terms the screen keeps hidden; levels 0..3.
    int32_t StudyTimeLevel = 0;
    int32_t TeamManagingLevel = 0;
    // An interview with a person who can be hired is under way.
    bool Negotiating = false;
    // The last offer was accepted: "Hire " is shown until the next refusal.
    bool OfferAccepted = false;
    // The last reply's mark: 0 none, 1 accept, 2 refuse.
    int32_t ReplyMark = 0;
    // The candidate's reply and the mood line; always texts of the game's
    // own.
    const char* Comment = "";
    const char* Mood = "";
    TMoodColour MoodColour = TMoodColour::Green;
    // The team assignment panel is open for a hire.
    bool TeamPanelOpen = false;
    // The hire is booked and the form closes.
    bool Hired = false;

    // The agency.
    int32_t AgencyArea = 1; // profession 1..6
    int32_t AgencyMaxWage = 0;
    int32_t AgencyMinLevel = 0;
    int32_t AgencyCandidate = 0; // 0 = none found
    int32_t AgencyRaise = 3;     // 3..5
    int32_t AgencyFreePhone = 0;
    int32_t AgencyFreeCar = 0;
    // A search has run: its result or the empty result is on show.
    bool AgencySearched = false;
    bool AgencyTeamPanelOpen = false;
    // The dialog has done its work (a person placed, or no room) and closes.
    bool AgencyDone = false;
};
