/*
 * Builds the contents of the tools window from the world: the panel for one platform, a grid of
 * tool levels over the known platforms, and the copy-protection panel. Both panels check the
 * platform number before indexing with it and fall back to a neutral view when it is not valid.
 */
#include "engine/views/dev_tools_view.h"

#include "engine/rules/dev_tools_rules.h"
#include "model/world.h"

namespace {

// The position here is the index into the lines, prices and buttons of the panel and into the
// grids, so reordering the tools would move their texts to other controls.
constexpr std::array<TDevTool, 3> Tools = {TDevTool::Code, TDevTool::Gfx, TDevTool::Editor};

bool IsPlatform(int32_t platform)
{
    return platform >= 1 && platform <= MaxPlatforms;
}

} // namespace

TToolsPanelView ToolsPanelView(const TWorld& world, int32_t platform)
{
    TToolsPanelView view;
    // The default view has platform 0, empty lines and all upgrade buttons off.
    if (!IsPlatform(platform))
        return view;
    view.ToolsPlatform = platform;
    // Depends only on the current year and the platform's release year, so one factor serves all
    // three tools.
    const int32_t factor =
        ToolAgeFactor(world.Run.CurrentYear, world.Platforms[platform].ReleaseYear);
    for (size_t i = 0; i < Tools.size(); ++i) {
        const int32_t level = ToolLevel(world.GameState, Tools[i], platform);
        view.LevelLines[i] = ToolLevelName(level);
        // At the top level the price line stays empty and the button stays disabled, both from the
        // defaults.
        if (level >= MaxToolLevel)
            continue;
        view.UpgradeEnabled[i] = true;
        view.PriceLines[i] =
            "Upgrade Price :" + std::to_string(ToolUpgradePrice(Tools[i], level, factor)) + "$";
    }
    return view;
}

TToolLevelGrids ToolLevelGridsView(const TWorld& world)
{
    TToolLevelGrids grids;
    const std::vector<int32_t> known = KnownPlatforms(world);
    for (size_t i = 0; i < Tools.size(); ++i) {
        auto& rows = grids.Rows[i];
        rows.push_back({"Platform", "Tool Level"});
        // Uses the same list for each tool, so a given row is the same platform in all three
        // grids.
        for (int32_t platform : known)
            rows.push_back({world.Platforms[platform].Name.Str(),
                            ToolLevelName(ToolLevel(world.GameState, Tools[i], platform))});
        rows.push_back({"", ""});
    }
    return grids;
}

TAntiPiracyPanelView AntiPiracyPanelView(const TWorld& world, int32_t platform)
{
    TAntiPiracyPanelView view;
    if (!IsPlatform(platform)) {
        view.StatusLine = "NA";
        view.StatusText = "NA";
        return view;
    }
    // From here on a valid platform is known, so the caller may apply BuyEnabled to the buttons.
    view.SetsButtons = true;
    const TAntiPiracy& protection = world.GameState.AntiPiracy[platform];
    // Level -1 means no protection is owned. It is tested before the cracked mark, so that mark
    // only matters for a protection the player has.
    if (protection.Level == -1) {
        view.StatusLine = "You have no Anti-Piracy protection for this Platform yet";
        view.StatusText = "Its a good idea to have some kind of piracy protection for your games.";
        view.BuyEnabled = true;
        view.Picture = TProtectionPicture::ThumbsDown;
    } else if (protection.Cracked != 0) {
        view.StatusLine = "Protection has been broken";
        view.StatusText = "Your Protection on this platform has been broken by a cracker. To "
                          "prevent illegal copies of you games, buy or develope a new protection "
                          "method";
        view.BuyEnabled = true;
        view.Picture = TProtectionPicture::ThumbsDown;
    } else {
        view.StatusLine = "Piracy Protection is working and has not been broken yet";
        view.StatusText = AntiPiracyStatusText(protection.Level);
        view.BuyEnabled = false;
        view.Picture = TProtectionPicture::ThumbsUp;
    }
    return view;
}
