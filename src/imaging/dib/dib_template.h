#pragma once
// Control templates: a stream that carries a windowless DIB control's look
// (the images it links to, with their image-list display names, and the
// values of a chosen set of its published properties) so that another
// control can take it over. Images brought in by a template are keyed in
// the image list by the template's GUID and reused when it loads again.
//
// Stream: GUID (16), ImageCount (4), LinkCount (4), ImageCount component
// streams of a "TDIBWrapper", LinkCount link records (Name, DisplayName,
// ImageOrdinal), PropertyCount (4) and the property entries (Name, Size,
// payload). Integers are 32-bit little-endian, texts 32-bit length and bytes.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TCustomDIBImageList;
class TDIBImageLink;
class TDIBPublishedProperties;
class TDIBStream;
class TMemoryDIB;

using TDIBGuid = std::array<uint8_t, 16>;

// What a control offers to the template routines.
class TDIBTemplateHost {
public:
    virtual ~TDIBTemplateHost() = default;
    virtual std::string TemplateClassName() const = 0;
    virtual TDIBPublishedProperties& PublishedProperties() = 0;
    // The names registered for the template, in registration order.
    virtual std::vector<std::string> TemplatePropertyNames() const = 0;
    // The control's image links in creation order.
    virtual std::vector<TDIBImageLink*> TemplateImageLinks() const = 0;
    virtual TCustomDIBImageList* TemplateImageList() const = 0;
    // Called when a template has been applied (features and tab order again).
    virtual void TemplateLoaded() = 0;
};

// Raises EDIBControlError when Name cannot be a template property of a
// control with these published properties.
void CheckTemplateProperty(const TDIBPublishedProperties& properties, const std::string& className,
                           const std::string& name);

// The name of the published property that holds Link; empty when none.
std::string FindLinkPropertyName(TDIBPublishedProperties& properties, const TDIBImageLink* link);

// A fresh identifier; raises EDIBControlError when none can be made.
TDIBGuid NewTemplateGuid();
// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" in the platform's GUID layout.
std::string GuidToString(const TDIBGuid& guid);

// The published properties of a memory DIB, with its "Data" last, as the
// image wrapper streams them.
std::unique_ptr<TDIBPublishedProperties> MemoryDIBProperties(TMemoryDIB& dib);

// Writes the control's template; images are written uncompressed.
void SaveAsTemplate(TDIBTemplateHost& host, TDIBStream& stream);
// Reads the whole template and checks it before anything changes: a damaged
// template raises EDIBControlError (EDIBReadError when it ends early) and
// leaves the control and its image list as they were. Then the images go
// into the list, the links and the properties the control publishes are
// set, and TemplateLoaded is called.
void LoadFromTemplate(TDIBTemplateHost& host, TDIBStream& stream);
