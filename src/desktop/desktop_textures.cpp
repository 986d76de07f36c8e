#include "desktop/desktop_textures.h"

namespace {

// Panels over the desktop's picture let it show through, tinted dark blue,
// so their white captions stay legible.
constexpr TStoredTexture kSeeThrough{.Type = ttBlend, .BlendColor = 0x00200C04, .Blend = 176};
constexpr TStoredTexture kSeeThroughMoveable{
    .Type = ttBlend, .BlendColor = 0x00200C04, .Blend = 176, .Moveable = true};
// The task and product areas: dark blue, lighter at the top.
constexpr TStoredTexture kTaskArea{.Color1 = 0x003A2414, .Color2 = 0x00100804, .ShadeShow = true};
constexpr TStoredTexture kGameInfo{.Color1 = 0x005A3A20, .Color2 = 0x00201008, .ShadeShow = true};
// Panels with dark text: a light grey gradient.
constexpr TStoredTexture kGrey{};
constexpr TStoredTexture kGreyMoveable{.Moveable = true};
constexpr TStoredTexture kGreySquareMoveable{.Gradient = gtSquare, .Moveable = true};
constexpr TStoredTexture kGreySquare{.Gradient = gtSquare};
// The desktop's fixed strips let the picture show faintly through their
// own colour.
constexpr TStoredTexture StripOver(TColor colour)
{
    return {.Type = ttBlend, .BlendColor = colour, .Blend = 208};
}
constexpr TColor DesktopBlockColour = 0x003A2A1E;
constexpr TColor DesktopLinkStripColour = 0x00301810;
// The publisher's production lines and the statistics strip: their colour,
// lighter at the top; the knowledge page's detail lighter in its middle.
constexpr TStoredTexture kLine{.Color1 = 0x00704C34, .Color2 = 0x00382416};
constexpr TStoredTexture kStatisticsStrip{.Color1 = 0x00604028, .Color2 = 0x00281808};
constexpr TStoredTexture kDetail{.Gradient = gtSquare, .Color1 = 0x00906040, .Color2 = 0x00402810};
// The staff page's small dialogs: a plain face.
constexpr TStoredTexture kStaffDialog{.Type = ttNone, .Color = 0x00402818};

constexpr TStoredTexturePanel kDesktopTextures[] = {
    {"big_panel", kSeeThrough},
    {"EZTexturePanel2", kSeeThrough},
    {"Inbox_panel", kSeeThroughMoveable},
    {"EZTexturePanel7", kSeeThrough},
    {"EZ_Main", kTaskArea},
    {"EZ_Main_products", kTaskArea},
    {"EZ_main_retired", kTaskArea},
    {"EZT_gameinfo", kGameInfo},
    {"con_events", kGreyMoveable},
    {"EZinboxsetup", kGreyMoveable},
    {"EZTexturePanel1", kGreySquareMoveable},
    {"EZTexturePanel10", kGreyMoveable},
    {"EZTexturePanel11", kGreyMoveable},
    {"ez_panel_study", kGreyMoveable},
    {"EZTexturePanel3", kGreySquare},
    {"EZTexturePanel4", kGrey},
    {"EZTexturePanel5", kGrey},
    {"EZTexturePanel6", kGrey},
    {"EZTexturePanel16", kGrey},
    {"EZTexturePanel13", kGrey},
    {"EZTexturePanel15", kGrey},
    {"EZTexturePanel21", kGrey},
    {"EZTexturePanel22", kGrey},
    {"EZTexturePanel23", kGrey},
    {"EZTexturePanel24", kGrey},
    {"EZTexturePanel_facilities", kGrey},
    {"Con_status", StripOver(DesktopBlockColour)},
    {"Con_navigation", StripOver(DesktopBlockColour)},
    {"Con_market", StripOver(DesktopBlockColour)},
    {"Con_scene", StripOver(DesktopLinkStripColour)},
    {"Panel_turnbar", StripOver(0x00202020)},
    {"Con_newsticker", StripOver(DesktopLinkStripColour)},
    {"Con_desk_icons", StripOver(DesktopLinkStripColour)},
    {"Con_options_links", StripOver(DesktopLinkStripColour)},
    {"Con_inbox_links", StripOver(DesktopLinkStripColour)},
    {"Panel_line1", kLine},
    {"Panel_line2", kLine},
    {"Panel_line3", kLine},
    {"Panel_line4", kLine},
    {"Con_graphreport", kStatisticsStrip},
    {"Panel_Software_KB", kDetail},
    {"Panel_team_name", kStaffDialog},
    {"Panel_study", kStaffDialog},
};

} // namespace

std::span<const TStoredTexturePanel> DesktopTextures()
{
    return kDesktopTextures;
}
