#pragma once
// The screens the weekly turn and a new world's set-up open, each asked for
// by one small request that carries what the screen shows. A request names
// the answer it gets back: a publishing offer the deal taken, the player
// skill form the player's choice; the other screens answer with nothing but
// the commands they ran on the world. The real program opens a form for
// each request; the scripted players answer each from a table.

#include <string>
#include <variant>
#include <vector>

#include "model/player_skill_choice.h"

// The answer of a screen whose effect is the commands it ran.
struct TNoAnswer {
    bool operator==(const TNoAnswer&) const = default;
};

// The bank screen, opened when the company is in debt.
struct TBankScreenRequest {
    static constexpr const char* Name = "BankScreen";
    using Answer = TNoAnswer;
    std::vector<std::string> Fields() const { return {}; }
};

// The task screens get the task slot.
struct TGamePublishersRequest {
    static constexpr const char* Name = "GamePublishers";
    using Answer = TNoAnswer;
    int Slot = 0;
    std::vector<std::string> Fields() const { return {std::to_string(Slot)}; }
};

struct TPlatformPublishersRequest {
    static constexpr const char* Name = "PlatformPublishers";
    using Answer = TNoAnswer;
    int Slot = 0;
    std::vector<std::string> Fields() const { return {std::to_string(Slot)}; }
};

struct TDistributionRequest {
    static constexpr const char* Name = "Distribution";
    using Answer = TNoAnswer;
    int Slot = 0;
    std::vector<std::string> Fields() const { return {std::to_string(Slot)}; }
};

struct TProjectFinishedRequest {
    static constexpr const char* Name = "ProjectFinished";
    using Answer = TNoAnswer;
    int Slot = 0;
    std::vector<std::string> Fields() const { return {std::to_string(Slot)}; }
};

// The offer to publish a rival's game (release-table year and row). The
// answer is the deal taken: 0 declined, 1 the fixed sum, 2 a third of it
// and a share.
struct TPublishingOfferRequest {
    static constexpr const char* Name = "PublishingOffer";
    using Answer = int;
    int Year = 0;
    int Game = 0;
    int Weeks = 0;
    int Worth = 0;
    int Share = 0;
    std::vector<std::string> Fields() const
    {
        return {std::to_string(Year), std::to_string(Game), std::to_string(Weeks),
                std::to_string(Worth), std::to_string(Share)};
    }
};

// The sports licence offer: kind 1 world cup, 2 olympics.
struct TLicenceOfferRequest {
    static constexpr const char* Name = "LicenceOffer";
    using Answer = TNoAnswer;
    int Kind = 0;
    int Year = 0;
    std::vector<std::string> Fields() const { return {std::to_string(Kind), std::to_string(Year)}; }
};

struct TTradeShowRequest {
    static constexpr const char* Name = "TradeShow";
    using Answer = TNoAnswer;
    std::vector<std::string> Fields() const { return {}; }
};

struct TEndScreenRequest {
    static constexpr const char* Name = "EndScreen";
    using Answer = TNoAnswer;
    std::vector<std::string> Fields() const { return {}; }
};

// The yearly report after a year end.
struct TAnnualReportRequest {
    static constexpr const char* Name = "AnnualReport";
    using Answer = TNoAnswer;
    std::vector<std::string> Fields() const { return {}; }
};

struct TBreakingNewsRequest {
    static constexpr const char* Name = "BreakingNews";
    using Answer = TNoAnswer;
    std::string Headline;
    std::string Text;
    std::vector<std::string> Fields() const { return {Headline, Text}; }
};

// The player skill form shown while a new world is set up; the entries are
// the platforms the player may already know.
struct TPlayerBonusRequest {
    static constexpr const char* Name = "PlayerBonus";
    using Answer = TPlayerSkillChoice;
    int StartYear = 0;
    std::vector<TKnownPlatformEntry> PlatformEntries;
    std::vector<std::string> Fields() const { return {std::to_string(StartYear)}; }
};

using TScreenRequest =
    std::variant<TBankScreenRequest, TGamePublishersRequest, TPlatformPublishersRequest,
                 TDistributionRequest, TProjectFinishedRequest, TPublishingOfferRequest,
                 TLicenceOfferRequest, TTradeShowRequest, TEndScreenRequest, TAnnualReportRequest,
                 TBreakingNewsRequest, TPlayerBonusRequest>;

// Holds the answer type the request names.
using TScreenAnswer = std::variant<TNoAnswer, int, TPlayerSkillChoice>;

// The answer of a screen closed untouched: nothing done, no deal, and OK on
// the untouched skill form (age 20, leadership, the first entry).
template <class Request> typename Request::Answer UntouchedAnswer(const Request&)
{
    return {};
}
TPlayerSkillChoice UntouchedAnswer(const TPlayerBonusRequest& request);
TScreenAnswer UntouchedAnswer(const TScreenRequest& request);

// The request's name ("BankScreen", ...) and what it shows as texts.
std::string RequestName(const TScreenRequest& request);
std::vector<std::string> RequestFields(const TScreenRequest& request);
// Every request's name, in the variant's order.
const std::vector<std::string>& RequestNames();

// The position of a request type in TScreenRequest.
template <class Request> size_t RequestIndex()
{
    return TScreenRequest(std::in_place_type<Request>).index();
}
