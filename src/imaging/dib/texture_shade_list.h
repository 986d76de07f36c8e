#pragma once
// Bringing the stored shade list up to date from the panel's live child
// controls. Kinds are assigned only while a form is designed, so they come
// from the stored list; a control it does not name casts no shade.

#include <string>
#include <vector>

#include "imaging/dib/texture_shade_stream.h"

// The kind a control of the class keeps: labels cannot have an outline,
// shapes and texture panels no label text, other controls only a rectangle.
uint8_t ShadeKindFor(const std::string& className, uint8_t storedKind);

// One live child: its object as it is now (Kind ignored), its class name,
// and whether it is a see-through texture panel (those never cast shades).
struct TShadeCandidate {
    TShadeObject Object;
    std::string ClassName;
    bool BlendPanel = false;
};

struct TShadeListUpdate {
    TShadeObjects Objects;
    // The list grew or shrank, or a control with a shade moved, resized,
    // appeared or vanished.
    bool Changed = false;
};

TShadeListUpdate MergeShadeObjects(const TShadeObjects& stored,
                                   const std::vector<TShadeCandidate>& live);
