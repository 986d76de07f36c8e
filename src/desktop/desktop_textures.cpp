#include "desktop/desktop_textures.h"

namespace {

// Panels over the desktop's picture let it show through, tinted dark blue,
// so their white captions stay legible.
constexpr TStoredTexture kSeeThrough{
    .Type = ttBlend, .BlendColor = 0x00200C04, .Blend = 176};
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
};

} // namespace

std::span<const TStoredTexturePanel> DesktopTextures()
{
    return kDesktopTextures;
}
