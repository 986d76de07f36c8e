#pragma once
// TShapeableDIB: the control answers hit tests from its painted shape, so
// clicks on its transparent part reach what lies beneath. The shape is the
// content's pixels whose alpha exceeds MaskLevel, or, with MaskLevel 0,
// those whose colour is not the transparent colour (tmAuto: the colour of
// the bottom-left pixel). It is rebuilt when the control was invalidated
// since, and the control's widget mask follows it.

#include <cstdint>
#include <memory>
#include <optional>

#include "imaging/dib/abstract_super_dib.h"
#include "imaging/widgets/dib_feature.h"

class TShapeableDIB : public TDIBFeature {
public:
    TShapeableDIB();
    ~TShapeableDIB() override;
    std::string ClassName() const override { return "TShapeableDIB"; }
    std::string GetFeatureName() const override { return "Shapeable DIB"; }
    bool CanAttach(const TCustomDIBControl* control) const override { return control != nullptr; }
    void ControlMessage(TDIBMessage& message, bool& handled) override;
    void AssignTo(TDIBFeature& dest) const override;
    void PublishProperties(TDIBPublishedProperties& properties) override;

    TDIBColor TransparentColor = 0;
    TTransparentMode TransparentMode = TTransparentMode::tmAuto;
    uint8_t MaskLevel = 0;

    // The shape as last built; nullptr when no pixel qualifies or before
    // the first hit test.
    const TDIBRegion* Region() const { return region_.get(); }
    void RebuildShape();

private:
    bool Contains(int x, int y) const;

    std::unique_ptr<TDIBRegion> region_;
    // The control's InvalidateTime the shape was built at; empty until the
    // first build, as any number could be a stamp the control carries.
    std::optional<uint32_t> shapeTime_;
};
