/*
 * Turns one play step into the chain of player's commands that the screens would issue.
 * ApplyPlayStep picks the chain by the step's kind, and kinds without a case in its switch are
 * handed to ApplyPlatformStep. Hiring carries a local interview state from command to command,
 * while starting a game leaves its progress in the world's wizard, which is closed again when a
 * command refuses. A success is reduced to a plain Done, so callers get text only with a refusal.
 */
#include "engine/active_player/play_step_commands.h"

#include <string>

#include "engine/active_player/active_platform.h"
#include "engine/commands/bank_commands.h"
#include "engine/commands/game_wizard_commands.h"
#include "engine/commands/hiring_commands.h"
#include "engine/commands/product_commands.h"
#include "engine/commands/staff_commands.h"
#include "model/hiring_state.h"
#include "model/world.h"

namespace {

// The four interview commands share one local THiringState: each reads what the one before left in
// it, so their order is fixed. Nothing of the interview outlives this call except what the
// commands changed in the world.
TCommandResult Hire(TWorld& world, const TPlayStep& step)
{
    // Asked before the interview opens, so a lack of room refuses the step before any candidate
    // has been approached.
    if (const TCommandResult room = CheckOfficeSpace(world); !room.Ok)
        return room;
    THiringState state;
    state.InterviewCandidate = step.Person;
    if (const TCommandResult opened = StartHireInterview(world, state); !opened.Ok)
        return opened;
    // Ok only says that the command ran. The candidate's own refusal shows in Negotiating, and his
    // words are passed on in the refusal text.
    if (!state.Negotiating)
        return TCommandResult::Refused("Hire", std::string("The candidate would not talk: ") +
                                                   state.Comment);
    // Only the wage is filled in, as text, because the offer takes what a player would type; a
    // Wage of 1200 becomes "1200". The other terms keep their defaults.
    TOfferTerms terms;
    terms.WageText = std::to_string(step.Wage);
    if (const TCommandResult offered = SuggestOffer(world, state, terms); !offered.Ok)
        return offered;
    // Again two separate results: SuggestOffer can succeed as a command while the candidate turns
    // the offer down. Without this check HireCandidate would be called with no deal made.
    if (!state.OfferAccepted)
        return TCommandResult::Refused("Hire", "The candidate did not take the offer.");
    if (const TCommandResult hired = HireCandidate(world, state, terms); !hired.Ok)
        return hired;
    TCommandResult assigned = AssignCandidate(world, state, step.Team, terms);
    // The hire's confirmation is a notice, not a refusal.
    return assigned.Ok ? TCommandResult::Done() : assigned;
}

// Replays the choices in w on the world's own wizard. w is only read; what the commands build up
// is in the world.
TCommandResult StartGame(TWorld& world, const TGameWizardState& w)
{
    // The unary plus turns each captureless lambda into a plain function pointer. Without it every
    // lambda would have its own type and the braced list could not be deduced as one
    // initializer_list. The list order is the order of execution.
    const auto steps = {
        +[](TWorld& wd, const TGameWizardState& s) { return OpenGameWizard(wd, s.WizardTeam); },
        +[](TWorld& wd, const TGameWizardState& s) {
            return SetWizardPlatformFilter(wd, s.PlatformFilter);
        },
        +[](TWorld& wd, const TGameWizardState& s) {
            return ShowWizardPlatformDetails(wd, s.WizardSelectedPlatform);
        },
        +[](TWorld& wd, const TGameWizardState& s) {
            return ChooseWizardPlatform(wd, s.WizardSelectedPlatform);
        },
        +[](TWorld& wd, const TGameWizardState& s) { return ChooseWizardGenre(wd, s.Core.Genre); },
        +[](TWorld& wd, const TGameWizardState& s) { return ChooseWizardTheme(wd, s.Core.Theme); },
        +[](TWorld& wd, const TGameWizardState& s) { return ChooseWizardMode(wd, s.Core.Mode); },
        +[](TWorld& wd, const TGameWizardState& s) { return ChooseWizardType(wd, s.Core.Type); },
        // Objects, border and effects are enabled for the pixel and vector
        // modes only.
        +[](TWorld& wd, const TGameWizardState& s) {
            return s.Core.Mode == wmText ? TCommandResult::Done()
                                         : ChooseWizardObjects(wd, s.Core.Objects);
        },
        +[](TWorld& wd, const TGameWizardState& s) {
            return s.Core.Mode == wmText ? TCommandResult::Done()
                                         : ChooseWizardBorder(wd, s.Core.Border);
        },
        +[](TWorld& wd, const TGameWizardState& s) {
            return s.Core.Mode == wmText ? TCommandResult::Done()
                                         : SetWizardSpecialEffects(wd, s.Core.SpecialEffects);
        },
        +[](TWorld& wd, const TGameWizardState&) { return CreateGameCore(wd); },
        +[](TWorld& wd, const TGameWizardState& s) {
            // With no ticked platforms the loop does nothing and only the confirmation runs.
            for (const int32_t platform : s.TickedExtraPlatforms)
                if (TCommandResult ticked = TickExtraPlatform(wd, platform, true); !ticked.Ok)
                    return ticked;
            return ConfirmExtraPlatforms(wd);
        },
        +[](TWorld& wd, const TGameWizardState& s) {
            // Sets every extra, the unwanted ones to their stored value too, so the result does
            // not depend on what the wizard had selected before.
            for (int extra = 0; extra < WizardExtraCount; ++extra)
                if (TCommandResult set =
                        SetWizardExtra(wd, TWizardExtra(extra), s.Settings.Extras[size_t(extra)]);
                    !set.Ok)
                    return set;
            return TCommandResult::Done();
        },
        +[](TWorld& wd, const TGameWizardState& s) { return SetWizardMusic(wd, s.Settings.Music); },
        +[](TWorld& wd, const TGameWizardState& s) { return SetWizardSound(wd, s.Settings.Sound); },
        +[](TWorld& wd, const TGameWizardState& s) {
            return SetWizardFocus(wd, true, s.Settings.GameplayFocus);
        },
        +[](TWorld& wd, const TGameWizardState& s) { return SetWizardScale(wd, s.Settings.Scale); },
        +[](TWorld& wd, const TGameWizardState& s) { return SetWizardGameName(wd, s.GameName); },
    };
    // Stops at the first refusal: if the third command refuses, the fourth is never called, and
    // the wizard is closed before the refusal is returned.
    for (const auto& command : steps)
        if (TCommandResult result = command(world, w); !result.Ok) {
            CloseGameWizard(world);
            return result;
        }
    // Creation comes after the whole list has succeeded, and a refusal here needs the same closing
    // of the wizard as one inside the loop.
    TCommandResult created = CreateGameProject(world, {w.WizardTeam, 0, 0, 0});
    if (!created.Ok) {
        CloseGameWizard(world);
        return created;
    }
    return TCommandResult::Done();
}

} // namespace

TCommandResult ApplyPlayStep(TWorld& world, const TPlayStep& step)
{
    switch (step.Kind) {
    case TPlayStepKind::Hire:
        return Hire(world, step);
    case TPlayStepKind::StartGame:
        return StartGame(world, step.Wizard);
    case TPlayStepKind::ReleaseGame: {
        // The outcome holds more than the command result; only Result decides what the caller
        // sees.
        const TReleaseOutcome released = ReleaseProduct(world, step.Product);
        return released.Result.Ok ? TCommandResult::Done() : released.Result;
    }
    case TPlayStepKind::LetGo: {
        TCommandResult fired = FireEmployee(world, step.Person);
        return fired.Ok ? TCommandResult::Done() : fired;
    }
    case TPlayStepKind::Repay: {
        TCommandResult repaid = RepayNow(world, step.Amount);
        return repaid.Ok ? TCommandResult::Done() : repaid;
    }
    default:
        break;
    }
    // ApplyPlatformStep tells by its return value whether it knows the kind, and puts success or
    // refusal in result. A refused platform step therefore still returns true here, and "Unknown
    // step." is left for kinds that neither place handles.
    if (TCommandResult result; ApplyPlatformStep(world, step, result))
        return result;
    return TCommandResult::Refused("Play step", "Unknown step.");
}
