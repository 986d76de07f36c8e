#pragma once
// A windowless DIB control whose published properties are reachable by
// name: control templates save and load them, and the animated containers'
// snapshots set them. The image control and the magnifier derive from it
// and add their own properties.

#include <string>
#include <vector>

#include "imaging/dib/dib_snapshot.h"
#include "imaging/dib/dib_template.h"
#include "imaging/dib/dib_template_property.h"
#include "imaging/widgets/dib_control.h"

class TCustomDIBTemplateControl : public TCustomDIBControl,
                                  public TDIBTemplateHost,
                                  public TDIBAnimTarget {
    Q_OBJECT
public:
    explicit TCustomDIBTemplateControl(QWidget* owner, const std::string& name = {});

    // Adds a name to the template after checking that it is a published
    // property of a kind a template can carry (EDIBControlError otherwise).
    void RegisterTemplateProperty(const std::string& name);

    void LoadFromTemplate(TDIBStream& stream) override;
    void SaveAsTemplate(TDIBStream& stream) override;

    // --- TDIBTemplateHost
    std::string TemplateClassName() const override { return ClassName(); }
    TDIBPublishedProperties& PublishedProperties() override { return published_; }
    std::vector<std::string> TemplatePropertyNames() const override { return TemplateProperties(); }
    std::vector<TDIBImageLink*> TemplateImageLinks() const override { return links_; }
    TCustomDIBImageList* TemplateImageList() const override { return DIBImageList(); }
    void TemplateLoaded() override { Loaded(); }

    // --- TDIBAnimTarget
    TDIBRect BoundsRect() const override;
    void SetBounds(int left, int top, int width, int height) override
    {
        TCustomDIBControl::SetBounds(left, top, width, height);
    }
    TDIBAlign Align() const override { return TDIBAlign::alNone; }

protected:
    // A link published under Name (its DIBIndex streams as "Name.DIBIndex").
    TDIBImageLink& CreatePublishedLink(const std::string& name);

private:
    void PublishBaseProperties();
    TDIBPublishedProperties published_;
    std::vector<TDIBImageLink*> links_;
    std::vector<std::unique_ptr<TDIBPublishedProperties>> linkProperties_;
};
