#pragma once
// The desktop's actions on one finished product of the player: releasing a
// ready game or platform, the items of the released products' pop-up menu,
// a platform's advertising check and its "lower production cost" task.
// Products are addressed by their entry in TGameState.Products.

#include <cstdint>
#include <string>

#include "model/command_result.h"

struct TWorld;

// Below this many units in stock a game the player publishes is released
// only after the player confirmed it.
inline constexpr int32_t ReleaseStockWarningBelow = 100;

// The question the desktop asks before a release, and whether the answer
// "No" stops it. Kind None: no question.
struct TReleaseQuestion {
    enum class TKind { None, NoGameUnits, NoPlatformUnits } Kind = TKind::None;
    std::string Caption;
    std::string Text;
};
// The stock question of a release: a game the player publishes with fewer
// than 100 units in stock (No stops the release), a platform with none in
// stock (Yes offers the assembly lines, the release goes on either way).
TReleaseQuestion ReleaseStockQuestion(const TWorld& world, int32_t product);
// The confirmation a platform release asks ("Release Product :" and the
// name); empty for a game.
std::string ReleaseConfirmation(const TWorld& world, int32_t product);

// What a release showed the player.
struct TReleaseOutcome {
    TCommandResult Result;
    std::string NoticeCaption;
    std::string NoticeText;
    int NoticeMs = 0;
};
// Releases the ready product. A game is copied from its parking row to a
// free row of the release year (next week's), and the product entry, its
// warehouse record and the publishing lines follow it there. A platform
// goes on the market next week with its popularity, appeal and bug cool
// down set. Refused, changing nothing, for an entry that is no ready
// product, and for a game whose release year lies past the table or has no
// free row.
TReleaseOutcome ReleaseProduct(TWorld& world, int32_t product);

// The items of the released products' pop-up menu: "Show Product" always,
// the platform items only for a platform.
struct TReleasedPopupItems {
    bool ShowProduct1 = true;
    bool Advertise3 = false;
    bool Lowerproductioncost1 = false;
    bool Production1 = false;
};
TReleasedPopupItems ReleasedPopupItems(const TWorld& world, int32_t product);

// The platform of a platform product entry, or 0.
int32_t ProductPlatform(const TWorld& world, int32_t product);

// Refused while the platform's advertising campaign runs.
TCommandResult PlatformAdvertisingAllowed(const TWorld& world, int32_t platform);
