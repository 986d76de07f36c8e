/*
 * Builds resource paths for the platform layer's XPM pictures and loads them as ARGB images,
 * registering the static library's resources before the first path is handed out.
 */
#include "platform/glyphs.h"

#include "platform/text_codec.h"

// Resources of a static library are registered by hand, once.
static void RegisterPlatformResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(platform);
        return true;
    }();
    (void)registered;
}

QString PlatformResourcePath(const std::string& name)
{
    RegisterPlatformResources();
    return ":/platform/" + ToQt(name) + ".xpm";
}

QImage LoadGlyph(const std::string& name)
{
    return QImage(PlatformResourcePath(name)).convertToFormat(QImage::Format_ARGB32);
}
