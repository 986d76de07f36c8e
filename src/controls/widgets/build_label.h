#pragma once
// TBuildLabel: a word and the program's version ("Build 3.0.2.41"), in blue.
// The caption is rebuilt when the layout has been applied (Loaded), so a
// stored caption never shows.

#include <string>

#include "platform/controls/label.h"
#include "platform/layout.h"

class TBuildLabel : public TLabel {
    Q_OBJECT
public:
    explicit TBuildLabel(QWidget* parent);

    std::string TextCaption2() const { return textCaption2_; }
    // Stored only; the caption follows at the next Loaded.
    void SetTextCaption2(const std::string& text) { textCaption2_ = text; }

    // Reads the version again and shows TextCaption2, a blank and the version.
    void Loaded();

private:
    std::string textCaption2_ = "Build";
    std::string FVersionText;
};

QObject* MakeBuildLabel(QWidget* parent, const TControlSpec& spec);

inline constexpr TControlKind ckBuildLabel{"TBuildLabel", &MakeBuildLabel};
