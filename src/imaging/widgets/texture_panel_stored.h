#pragma once
// A texture panel's settings as a form stores them (face type, gradient,
// see-through tint, whether the player may drag it, drop shades), and a
// form's table of them by panel name, applied once its controls are built.

#include <cstdint>
#include <span>

#include "imaging/widgets/texture_settings.h"
#include "platform/colors.h"

class QObject;
class TEZTexturePanel;

struct TStoredTexture {
    TTextureType Type = ttGradient;
    TGradType Gradient = gtTopBottom;
    TColor Color1 = clGray;
    TColor Color2 = clBtnFace;
    // The tint of a see-through panel and its strength (255: tint only).
    TColor BlendColor = clBlack;
    uint8_t Blend = 128;
    bool Moveable = false;
    bool ShadeShow = false;
    // The panel's own colour, the face of a plain panel; clDefault keeps it.
    TColor Color = clDefault;
};

struct TStoredTexturePanel {
    const char* Name;
    TStoredTexture Settings;
};

// The centred gradients take the middle of the panel as it is placed now.
void ApplyStoredTexture(TEZTexturePanel& panel, const TStoredTexture& stored);
// Every named panel of the form gets its settings; a name the form lacks
// is a programming error and throws, as Bind does.
void ApplyStoredTextures(const QObject& form, std::span<const TStoredTexturePanel> panels);
