#pragma once
// File-format plug-ins for DIB images, kept in a registry, and the ".RSB"
// 16-bit bitmap format ("Rogue spear bitmap").

#include <functional>
#include <memory>
#include <string>
#include <vector>

class TAbstractSuperDIB;
class TDIBStream;

class TAbstractDIBFormat {
public:
    virtual ~TAbstractDIBFormat() = default;

    TAbstractSuperDIB* DIB = nullptr;
    std::function<void(TAbstractDIBFormat* sender, int percent)> OnProgress;

    virtual std::string GetDescription() const = 0;
    virtual void LoadFromStream(const std::string& fileName, TDIBStream& stream) = 0;
    virtual void SaveToStream(const std::string& fileName, TDIBStream& stream) = 0;
    virtual void CanLoad(bool& result) const { result = true; }
    virtual void CanSave(bool& result) const { result = true; }
    virtual bool CanLoadExtension(const std::string&) const { return false; }
    virtual bool CanSaveExtension(const std::string&) const { return false; }
    virtual void GetLoadFilter(std::vector<std::string>&) const {}
    virtual void GetSaveFilter(std::vector<std::string>&) const {}

    // Reports Current * 100 div Total; a total of 0 or less reports 100.
    void Progress(int current, int total);
};

class TDIBRSBFormat : public TAbstractDIBFormat {
public:
    std::string GetDescription() const override { return "Rogue spear bitmap"; }
    void LoadFromStream(const std::string& fileName, TDIBStream& stream) override;
    void SaveToStream(const std::string& fileName, TDIBStream& stream) override;
    bool CanLoadExtension(const std::string& ext) const override;
    bool CanSaveExtension(const std::string& ext) const override;
    void GetLoadFilter(std::vector<std::string>& list) const override { GetSaveFilter(list); }
    void GetSaveFilter(std::vector<std::string>& list) const override;
};

// Every registered format, owned by the list; the RSB format is registered
// when the program starts.
std::vector<std::unique_ptr<TAbstractDIBFormat>>& DIBFormats();
void RegisterDIBFormat(std::unique_ptr<TAbstractDIBFormat> format);
