#pragma once
// TStrings: the framework's list of texts behind a control's Items or Lines.
// Each control adapts it to its widget; code reads and changes the list
// the same way whichever control holds it.

#include <functional>
#include <string>
#include <vector>

class TStrings {
public:
    virtual ~TStrings() = default;

    virtual int Count() const = 0;
    // An index outside 0..Count()-1 throws std::out_of_range, as the
    // framework's list raises its index error.
    virtual std::string Strings(int index) const = 0;
    virtual void SetStrings(int index, const std::string& text) = 0;
    // index may be Count() to append.
    virtual void Insert(int index, const std::string& text) = 0;
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;

    std::string operator[](int index) const { return Strings(index); }
    int Add(const std::string& text);
    // The first line equal to the text ignoring letter case, or -1.
    int IndexOf(const std::string& text) const;
    // Every line followed by CR LF.
    std::string Text() const;
    // The lines of a text with LF or CR LF line ends.
    void SetText(const std::string& text);
    // Replaces the list with the lines given.
    virtual void Assign(const std::vector<std::string>& lines);
    std::vector<std::string> ToVector() const;

protected:
    // Throws the framework's list index error when index is outside
    // 0..limit-1.
    static void CheckIndex(int index, int limit);
};

// A list of texts of its own that reports every change, for controls that
// rebuild themselves from their Items (the radio groups).
class TStringList : public TStrings {
public:
    explicit TStringList(std::function<void()> onChange) : onChange_(std::move(onChange)) {}

    int Count() const override { return static_cast<int>(lines_.size()); }
    std::string Strings(int index) const override;
    void SetStrings(int index, const std::string& text) override;
    void Insert(int index, const std::string& text) override;
    void Delete(int index) override;
    void Clear() override;
    void Assign(const std::vector<std::string>& lines) override;

private:
    void Changed();

    std::function<void()> onChange_;
    std::vector<std::string> lines_;
};

// Where the selected line is after a list change, the way the framework's
// list controls keep it: it moves with its line and is lost when its line
// is deleted.
int SelectionAfterInsert(int selected, int insertedAt);
int SelectionAfterDelete(int selected, int deletedAt);
