/*
 * Rebuilds the shade list in the order of the live controls, taking name and bounds from them and
 * the kind from stored entries of the same name. ShadeKindFor drops a kind that does not suit the
 * control's class.
 */
#include "imaging/dib/texture_shade_list.h"

namespace {

bool SamePlace(const TShadeObject& a, const TShadeObject& b)
{
    return a.Visible == b.Visible && a.Left == b.Left && a.Top == b.Top && a.Width == b.Width &&
           a.Height == b.Height;
}

} // namespace

uint8_t ShadeKindFor(const std::string& className, uint8_t storedKind)
{
    constexpr uint8_t none = skNone;
    if (className == "TEZTexturePanel" || className == "TShape")
        return storedKind == skLabel ? none : storedKind;
    if (className == "TLabel")
        return storedKind == skShape ? none : storedKind;
    return storedKind <= skRect ? storedKind : none;
}

TShadeListUpdate MergeShadeObjects(const TShadeObjects& stored,
                                   const std::vector<TShadeCandidate>& live)
{
    TShadeListUpdate update;
    update.Changed = stored.size() != live.size();
    update.Objects.reserve(live.size());
    for (const TShadeCandidate& candidate : live) {
        TShadeObject object = candidate.Object;
        object.Kind = skNone;
        // The scan does not stop at a match, so among stored entries with the same name the last
        // one sets the kind.
        for (const TShadeObject& old : stored) {
            if (old.Name != object.Name)
                continue;
            object.Kind = ShadeKindFor(candidate.ClassName, old.Kind);
            if (old.Kind != skNone && !SamePlace(old, object))
                update.Changed = true;
        }
        // This comes after the scan, so a see-through panel loses its shade but can still have set
        // Changed.
        if (candidate.BlendPanel)
            object.Kind = skNone;
        update.Objects.push_back(std::move(object));
    }
    return update;
}
