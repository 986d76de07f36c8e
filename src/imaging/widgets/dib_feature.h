#pragma once
// Features: small behaviour objects attached to a windowless DIB control
// through its DIBFeatures collection. The control offers every message to
// its features before handling it; a feature can react and can stop the
// message. Feature classes are found by class name in a registry, so a form
// names a feature by its class and sets the feature's own properties.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "imaging/widgets/dib_control_message.h"

class TCustomDIBControl;

class EFeatureError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class TDIBFeature {
public:
    virtual ~TDIBFeature() = default;
    virtual std::string ClassName() const = 0;
    virtual bool CanAttach(const TCustomDIBControl* /*control*/) const { return true; }
    virtual std::string GetFeatureName() const { return "Unknown feature"; }
    // Sees a message before the control; setting handled ends the message.
    virtual void ControlMessage(TDIBMessage& message, bool& handled) = 0;
    // Copies this feature's properties onto dest, a feature of the same
    // class; raises EFeatureError for another class.
    virtual void AssignTo(TDIBFeature& dest) const;

    TCustomDIBControl* FeatureControl() const { return control_; }
    void SetFeatureControl(TCustomDIBControl* control) { control_ = control; }

private:
    TCustomDIBControl* control_ = nullptr;
};

// A registered feature class: its name and how to make one.
struct TDIBFeatureClass {
    std::string ClassName;
    std::function<std::unique_ptr<TDIBFeature>()> Create;
};

// Appends a class to the registry; a later class of the same name wins.
void RegisterDIBFeature(TDIBFeatureClass featureClass);
template <typename Feature> void RegisterDIBFeature()
{
    RegisterDIBFeature({Feature().ClassName(), [] { return std::make_unique<Feature>(); }});
}
// The most recently registered class of that name, any letter case; nullptr
// when there is none.
const TDIBFeatureClass* FindDIBFeature(const std::string& name);
// Drops the registered classes back to the built-in three (for tests).
void ResetDIBFeatureRegistry();

class TDIBFeatures;

class TDIBFeatureItem {
public:
    explicit TDIBFeatureItem(TDIBFeatures* collection) : collection_(collection) {}
    virtual ~TDIBFeatureItem() = default;
    TDIBFeatureItem(const TDIBFeatureItem&) = delete;
    TDIBFeatureItem& operator=(const TDIBFeatureItem&) = delete;

    bool Enabled = true;
    const std::string& FeatureClassName() const { return className_; }
    // Creates the feature of a registered class for the collection's control;
    // an unknown name raises EFeatureError and keeps the current feature.
    void SetFeatureClassName(const std::string& name);
    std::string FeatureParameters;
    TDIBFeature* Feature() const { return feature_.get(); }
    std::string GetDisplayName() const;
    virtual void FeatureMessage(TDIBMessage& message, bool& handled);
    void AssignTo(TDIBFeatureItem& dest) const;

private:
    TDIBFeatures* collection_;
    std::unique_ptr<TDIBFeature> feature_;
    std::string className_;
};

class TDIBFeatures {
public:
    explicit TDIBFeatures(TCustomDIBControl* control) : control_(control) {}
    virtual ~TDIBFeatures() = default;
    TDIBFeatures(const TDIBFeatures&) = delete;
    TDIBFeatures& operator=(const TDIBFeatures&) = delete;

    TCustomDIBControl* Control() const { return control_; }
    int Count() const { return static_cast<int>(items_.size()); }
    TDIBFeatureItem& Items(int index) const;
    TDIBFeatureItem& Add();
    // Adds an item with a feature of that class; returns the feature.
    TDIBFeature& Add(const std::string& className);
    void Delete(int index);
    void Clear() { items_.clear(); }
    // Creates the features of items whose class was named while loading.
    virtual void CreateAllFeatures();
    // Items in index order until one sets handled; the caller clears it.
    virtual void DispatchMessage(TDIBMessage& message, bool& handled);

private:
    TCustomDIBControl* control_;
    std::vector<std::unique_ptr<TDIBFeatureItem>> items_;
};
