#pragma once
// The rich edit's text as lines: the control's own lines, that is the
// wrapped lines of its paragraphs at the control's width, the same lines
// that LineScroll counts. Loading and saving go through a converter and
// the stream format.

#include <cstddef>
#include <iosfwd>
#include <memory>
#include <string>

#include "kxcontrols/kx_rich_stream_format.h"
#include "kxcontrols/widgets/kx_conversion.h"
#include "model/file_helpers.h"
#include "platform/controls/strings.h"

class TKxRichEdit;

class TKxRichEditStrings : public TStrings {
public:
    explicit TKxRichEditStrings(TKxRichEdit& control) : control_(control) {}

    // The control's line count, without an empty last line.
    int Count() const override;
    // The line without its break, at most 4096 characters; the empty string
    // for an index that is not a line.
    std::string Strings(int index) const override;
    // Replaces the line's text (not its break).
    void SetStrings(int index, const std::string& text) override;
    // Inserts a paragraph before the line; past the last line, after the
    // line before it when that one is not empty.
    void Insert(int index, const std::string& text) override;
    void Delete(int index) override;
    void Clear() override;
    void Assign(const std::vector<std::string>& lines) override;

    void LoadFromStream(std::istream& stream);
    void SaveToStream(std::ostream& stream);
    // Reads the whole file, of at most maxBytes (its size is known before a
    // byte is read); throws EKxRichEditError with the reason when it cannot.
    void LoadFromFile(const std::string& fileName, size_t maxBytes = MaxWholeFileBytes);
    void SaveToFile(const std::string& fileName);

    TRichStreamFormat StreamFormat = TRichStreamFormat::sfDefault;
    TRichStreamModes StreamMode = 0;
    TKxConversion* ActiveConverter() const { return activeConverter_.get(); }

private:
    TKxConversion& ConverterFor(std::unique_ptr<TKxConversion>& fallback);
    // Chooses the format from the file's extension and runs the operation;
    // a failure frees the converter made for the file.
    template <typename Op> void WithFileFormat(const std::string& fileName, Op operation);

    TKxRichEdit& control_;
    std::unique_ptr<TKxConversion> activeConverter_;
};
