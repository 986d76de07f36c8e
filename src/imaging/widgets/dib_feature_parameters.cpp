// The feature items' parameter stream: which feature an item holds and the
// values of its published properties, as a form stores them.

#include "imaging/dib/dib_errors.h"
#include "imaging/dib/dib_stream.h"
#include "imaging/dib/dib_template_component_stream.h"
#include "imaging/dib/dib_template_property.h"
#include "imaging/widgets/dib_control.h"
#include "imaging/widgets/dib_feature.h"

namespace {

// Class points into the feature registry, so a parsed result is meant for immediate use and not
// for storing.
struct TFeatureParameters {
    std::string ClassName;
    const TDIBFeatureClass* Class = nullptr;
    TDIBComponentImage Image;
};

[[noreturn]] void Damaged()
{
    throw EFeatureError("The feature parameters are damaged.");
}

// Parses and checks the whole stream against the named class's properties,
// so nothing changes when any part of it is wrong.
TFeatureParameters ParseFeatureParameters(const std::vector<uint8_t>& bytes)
{
    TFeatureParameters parsed;
    TDIBMemoryStream stream(bytes);
    try {
        TDIBStreamedValue className = ReadStreamedValue(stream);
        if (className.Type != TDIBStreamedValue::TType::vtString)
            Damaged();
        parsed.ClassName = className.Text;
        parsed.Class = FindDIBFeature(className.Text);
        // This error passes the handlers below unchanged, so an unregistered class can be told
        // apart from a damaged stream.
        if (parsed.Class == nullptr)
            throw EFeatureError(className.Text + " has not been registered");
        parsed.Image = ReadComponentStream(stream);
        if (!SameText(parsed.Image.ClassName, className.Text))
            Damaged();
        // A throwaway feature publishes the properties the values are checked against; it has no
        // control, and the item's own feature stays untouched.
        std::unique_ptr<TDIBFeature> probe = parsed.Class->Create();
        TDIBPublishedProperties properties;
        probe->PublishProperties(properties);
        CheckComponentValues(parsed.Image, properties);
    } catch (const EDIBControlError&) {
        Damaged();
    } catch (const EDIBReadError&) {
        Damaged();
    }
    return parsed;
}

} // namespace

// The class name is written twice, as a leading string and inside the component stream, and the
// parser rejects the two if they differ. An item without a feature writes nothing.
void TDIBFeatureItem::WriteFeatureParameters(TDIBStream& stream) const
{
    if (!feature_)
        return;
    TDIBPublishedProperties properties;
    feature_->PublishProperties(properties);
    WriteStringValue(stream, feature_->ClassName());
    WriteComponentStream(stream, feature_->ClassName(), properties);
}

void TDIBFeatureItem::ReadFeatureParameters(TDIBStream& stream)
{
    std::vector<uint8_t> bytes(static_cast<size_t>(stream.Remaining()));
    stream.ReadBuffer(bytes.data(), bytes.size());
    // Parsed here only to reject bad data before it replaces the stored bytes. The feature itself
    // is made later by CreateFeature.
    ParseFeatureParameters(bytes);
    parameterBytes_ = std::move(bytes);
}

void TDIBFeatureItem::CreateFeature()
{
    // Stored parameters take precedence over className_. Without them, a feature is made from the
    // name alone, and only if there is none yet.
    if (parameterBytes_.empty()) {
        if (!feature_ && !className_.empty())
            SetFeatureClassName(className_);
        return;
    }
    // The bytes are parsed again because the registry may have changed since they were read. The
    // new feature gets its values and control before it replaces the old one, so an exception on
    // the way leaves the item as it was.
    TFeatureParameters parsed = ParseFeatureParameters(parameterBytes_);
    std::unique_ptr<TDIBFeature> feature = parsed.Class->Create();
    TDIBPublishedProperties properties;
    feature->PublishProperties(properties);
    ApplyComponentValues(parsed.Image, properties);
    feature->SetFeatureControl(collection_->Control());
    feature_ = std::move(feature);
    className_ = parsed.ClassName;
}
