/*
 * Copies one stored record into a live panel's settings through their setters, and walks a form's
 * table to do the same for each panel found by name.
 */
#include "imaging/widgets/texture_panel_stored.h"

#include "imaging/widgets/texture_panel.h"
#include "platform/layout.h"

void ApplyStoredTexture(TEZTexturePanel& panel, const TStoredTexture& stored)
{
    TEZTextureSettings& settings = panel.Settings();
    settings.SetGradientType(stored.Gradient);
    settings.SetGradientColor1(stored.Color1);
    settings.SetGradientColor2(stored.Color2);
    // Halved as whole pixels: a panel 301 wide gets X 150.
    settings.SetGradientX0(panel.width() / 2);
    settings.SetGradientY0(panel.height() / 2);
    settings.SetAlphaBlendColor(stored.BlendColor);
    settings.SetAlphaBlend(stored.Blend);
    settings.Moveable = stored.Moveable;
    if (stored.Color != clDefault)
        panel.SetColor(stored.Color);
    settings.SetShadeShow(stored.ShadeShow);
    // A stored ttBlend switches the shades off here, whatever ShadeShow asked for just above.
    settings.SetTextureType(stored.Type);
}

void ApplyStoredTextures(const QObject& form, std::span<const TStoredTexturePanel> panels)
{
    for (const TStoredTexturePanel& stored : panels) {
        TEZTexturePanel* panel = nullptr;
        Bind(panel, form, stored.Name);
        ApplyStoredTexture(*panel, stored.Settings);
    }
}
