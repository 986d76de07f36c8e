/*
 * Joins a word and the program's version into a blue caption, first on construction and again in
 * Loaded, which the factory calls before returning the label.
 */
#include "controls/widgets/build_label.h"

#include "model/file_helpers.h"

TBuildLabel::TBuildLabel(QWidget* parent) : TLabel(parent)
{
    FVersionText = ExeVersionText();
    SetCaption(textCaption2_ + " " + FVersionText);
    SetFontColor(clBlue);
}

void TBuildLabel::Loaded()
{
    FVersionText = ExeVersionText();
    SetCaption(textCaption2_ + " " + FVersionText);
}

QObject* MakeBuildLabel(QWidget* parent, const TControlSpec&)
{
    auto* label = new TBuildLabel(parent);
    label->Loaded();
    return label;
}
