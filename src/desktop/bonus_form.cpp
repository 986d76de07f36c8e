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

constexpr TControlSpec kLayout[] = {
    // kind    name      parent left top w    h   caption          style
    {ckLabel, "Label1", "", 324, 8, 150, 16, "genre best", {}},
    {ckLabel, "Label2", "", 482, 8, 150, 16, "Year best", {}},
    {ckLabel, "Label3", "", 640, 8, 150, 16, "Platform best", {}},
};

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
    BuildControls(*this, kLayout);
    Bind(Label1, *this, "Label1");
    Bind(Label2, *this, "Label2");
    Bind(Label3, *this, "Label3");
}

std::span<const TControlSpec> TBonusForm::Layout() const
{
    return kLayout;
}
