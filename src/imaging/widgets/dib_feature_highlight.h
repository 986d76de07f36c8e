#pragma once
// THighlightDIB: while the control is hovered or focused its opacity is
// HighlightOpacity; afterwards the opacity it had before comes back.

#include <cstdint>

#include "imaging/widgets/dib_feature.h"

class THighlightDIB : public TDIBFeature {
public:
    std::string ClassName() const override { return "THighlightDIB"; }
    std::string GetFeatureName() const override { return "Highlight dib"; }
    bool CanAttach(const TCustomDIBControl* control) const override { return control != nullptr; }
    void ControlMessage(TDIBMessage& message, bool& handled) override;
    void AssignTo(TDIBFeature& dest) const override;

    uint8_t HighlightOpacity = 255;

private:
    void Highlight();
    void Restore();

    uint8_t savedOpacity_ = 255;
    bool highlighted_ = false;
};
