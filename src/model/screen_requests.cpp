/*
 * Answers, names and lists the fields of a screen request by visiting its variant, so the type
 * held inside picks the code that runs and a new request type needs no branch here.
 */
#include "model/screen_requests.h"

#include <utility>

TPlayerSkillChoice UntouchedAnswer(const TPlayerBonusRequest& request)
{
    TPlayerSkillChoice choice;
    if (!request.PlatformEntries.empty())
        choice.platform = request.PlatformEntries.front().Platform;
    return choice;
}

TScreenAnswer UntouchedAnswer(const TScreenRequest& request)
{
    // Overload resolution picks the skill form's own function over the template, and the template
    // for the other request types.
    return std::visit([](const auto& r) -> TScreenAnswer { return UntouchedAnswer(r); }, request);
}

std::string RequestName(const TScreenRequest& request)
{
    return std::visit([](const auto& r) -> std::string { return r.Name; }, request);
}

std::vector<std::string> RequestFields(const TScreenRequest& request)
{
    return std::visit([](const auto& r) { return r.Fields(); }, request);
}

namespace {
template <size_t... Index> std::vector<std::string> NamesOfRequests(std::index_sequence<Index...>)
{
    return {std::variant_alternative_t<Index, TScreenRequest>::Name...};
}
} // namespace

const std::vector<std::string>& RequestNames()
{
    static const std::vector<std::string> names =
        NamesOfRequests(std::make_index_sequence<std::variant_size_v<TScreenRequest>>());
    return names;
}
