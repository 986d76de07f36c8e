/*
 * Finds feature classes by name and manages the features that sit on a control. One program-wide
 * list supplies the function that makes a feature; an item owns the result and ties it to its
 * collection's control. Messages go through the collection to the enabled items in index order
 * until one is handled. The list starts with the built-in classes, and later registrations take
 * precedence over them.
 */
#include "imaging/widgets/dib_feature.h"

#include <algorithm>
#include <cctype>

#include "imaging/dib/dib_errors.h"
#include "imaging/widgets/dib_control.h"
#include "imaging/widgets/dib_feature_highlight.h"
#include "imaging/widgets/dib_feature_moveable.h"
#include "imaging/widgets/dib_feature_shapeable.h"

namespace {

std::vector<TDIBFeatureClass> BuiltInFeatures()
{
    std::vector<TDIBFeatureClass> classes;
    classes.push_back({"TMoveableDIB", [] { return std::make_unique<TMoveableDIB>(); }});
    classes.push_back({"THighlightDIB", [] { return std::make_unique<THighlightDIB>(); }});
    classes.push_back({"TShapeableDIB", [] { return std::make_unique<TShapeableDIB>(); }});
    return classes;
}

std::vector<TDIBFeatureClass>& Registry()
{
    // Filled on first use, so a class registered during static initialisation still lands behind
    // the built-in ones.
    static std::vector<TDIBFeatureClass> registry = BuiltInFeatures();
    return registry;
}

bool SameTextIgnoringCase(const std::string& a, const std::string& b)
{
    // The sizes must be compared first, since std::equal reads as many characters from b as a has.
    // The casts keep negative char values away from std::tolower, where they are undefined.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

} // namespace

void RegisterDIBFeature(TDIBFeatureClass featureClass)
{
    Registry().push_back(std::move(featureClass));
}

// Searches from the back, so a second "TMoveableDIB" hides the built-in one. The pointer leads
// into the registry's vector and must not be kept across a registration or a reset.
const TDIBFeatureClass* FindDIBFeature(const std::string& name)
{
    const auto& registry = Registry();
    for (auto entry = registry.rbegin(); entry != registry.rend(); ++entry)
        if (SameTextIgnoringCase(entry->ClassName, name))
            return &*entry;
    return nullptr;
}

void ResetDIBFeatureRegistry()
{
    Registry() = BuiltInFeatures();
}

void TDIBFeature::AssignTo(TDIBFeature& dest) const
{
    // Overrides call this before they downcast dest; the exact name match is what justifies their
    // static_cast.
    if (dest.ClassName() != ClassName())
        throw EDIBAssignError(ClassName(), dest.ClassName());
}

// --- items

void TDIBFeatureItem::SetFeatureClassName(const std::string& name)
{
    const TDIBFeatureClass* found = nullptr;
    if (!name.empty()) {
        found = FindDIBFeature(name);
        if (found == nullptr)
            throw EFeatureError(name + " has not been registered");
    }
    // The old feature goes before the new one is made, so that its destructor can undo what it set
    // on the control, as TShapeableDIB does with the hit region. An empty name stops after this
    // clearing.
    feature_.reset();
    className_ = name;
    if (found == nullptr)
        return;
    feature_ = found->Create();
    feature_->SetFeatureControl(collection_->Control());
}

std::string TDIBFeatureItem::GetDisplayName() const
{
    return feature_ ? feature_->GetFeatureName() : "DIB feature";
}

void TDIBFeatureItem::FeatureMessage(TDIBMessage& message, bool& handled)
{
    if (Enabled && feature_)
        feature_->ControlMessage(message, handled);
}

void TDIBFeatureItem::AssignTo(TDIBFeatureItem& dest) const
{
    dest.Enabled = Enabled;
    dest.SetFeatureClassName(className_);
    if (feature_ && dest.feature_)
        feature_->AssignTo(*dest.feature_);
}

// --- collection

TDIBFeatureItem& TDIBFeatures::Items(int index) const
{
    if (index < 0 || index >= Count())
        throw EDIBListError(index);
    return *items_[static_cast<size_t>(index)];
}

TDIBFeatureItem& TDIBFeatures::Add()
{
    items_.push_back(std::make_unique<TDIBFeatureItem>(this));
    return *items_.back();
}

TDIBFeature& TDIBFeatures::Add(const std::string& className)
{
    // The item is completed outside the list, so an unknown or empty name throws without leaving a
    // half-made entry.
    auto item = std::make_unique<TDIBFeatureItem>(this);
    item->SetFeatureClassName(className);
    if (item->Feature() == nullptr)
        throw EFeatureError("A feature needs a class name");
    items_.push_back(std::move(item));
    return *items_.back()->Feature();
}

void TDIBFeatures::Delete(int index)
{
    // Called only for its range check, because erase with a bad index is undefined.
    Items(index);
    items_.erase(items_.begin() + index);
}

void TDIBFeatures::CreateAllFeatures()
{
    // Features come to life when their class is named; a stored item whose
    // feature is missing gets it now.
    for (auto& item : items_)
        if (item->Feature() == nullptr && !item->FeatureClassName().empty())
            item->SetFeatureClassName(item->FeatureClassName());
}

void TDIBFeatures::DispatchMessage(TDIBMessage& message, bool& handled)
{
    for (size_t i = 0; i < items_.size() && !handled; ++i)
        items_[i]->FeatureMessage(message, handled);
}
