#include "desktop/bonus_form.h"

#include <QPlainTextEdit>

#include "engine/bonus_titles.h"
#include "platform/text_codec.h"

TBonusForm* BonusForm = nullptr;

namespace {

QPlainTextEdit* MakeMemo(QWidget* parent, const char* name, const std::vector<std::string>& lines,
                         int left, int top, int width, int height)
{
    auto* memo = new QPlainTextEdit(parent);
    memo->setObjectName(name);
    memo->setReadOnly(true);
    memo->setLineWrapMode(QPlainTextEdit::NoWrap);
    memo->setGeometry(left, top, width, height);
    std::string text;
    for (size_t i = 0; i < lines.size(); ++i)
        text += (i ? "\n" : "") + lines[i];
    memo->setPlainText(ToQt(text));
    return memo;
}

TLabel* MakeLabel(QWidget* parent, const char* name, const char* caption, int left)
{
    auto* label = new TLabel(parent, name);
    label->SetCaption(caption);
    label->SetBounds(left, 8, 150, 16);
    return label;
}

} // namespace

TBonusForm::TBonusForm() : TForm("BonusForm", "")
{
    resize(800, 420);
    const TBonusLists& lists = StoredBonusLists();
    Top25Memo = MakeMemo(this, "Top25Memo", lists.Top25Memo, 8, 28, 150, 380);
    Top10All_memo = MakeMemo(this, "Top10All_memo", lists.Top10All_memo, 166, 28, 150, 380);
    GenreBest_memo = MakeMemo(this, "GenreBest_memo", lists.GenreBest_memo, 324, 28, 150, 380);
    Yearbest_memo = MakeMemo(this, "Yearbest_memo", lists.Yearbest_memo, 482, 28, 150, 380);
    Platformbest_memo =
        MakeMemo(this, "Platformbest_memo", lists.Platformbest_memo, 640, 28, 150, 380);
    Label1 = MakeLabel(this, "Label1", "genre best", 324);
    Label2 = MakeLabel(this, "Label2", "Year best", 482);
    Label3 = MakeLabel(this, "Label3", "Platform best", 640);
}
