#include "desktop/screen_opening.h"

#include <QLabel>
#include <QVBoxLayout>
#include <algorithm>

#include "platform/form.h"
#include "platform/text_codec.h"

namespace {

constexpr const char* PlaceholderName = "ScreenNotAvailable";
constexpr int PlaceholderWidth = 480;
constexpr int PlaceholderHeight = 200;

// Puts the notice on a screen that has no controls of its own, once.
void ShowPlaceholder(TForm& form)
{
    if (!form.Layout().empty() || form.findChild<QLabel*>(PlaceholderName))
        return;
    auto* notice = new QLabel(&form);
    notice->setObjectName(PlaceholderName);
    notice->setText(ToQt(form.Caption()) + "\n\nThis screen is not available yet.");
    notice->setAlignment(Qt::AlignCenter);
    notice->setWordWrap(true);
    QFont font = notice->font();
    font.setPointSize(12);
    notice->setFont(font);
    if (!form.layout())
        new QVBoxLayout(&form);
    form.layout()->addWidget(notice);
    form.SetPosition(TPosition::poMainFormCenter);
    if (form.width() < PlaceholderWidth || form.height() < PlaceholderHeight)
        form.resize(std::max(form.width(), PlaceholderWidth),
                    std::max(form.height(), PlaceholderHeight));
}

} // namespace

void OpenScreen(TForm& form, bool modal)
{
    ShowPlaceholder(form);
    if (modal)
        form.ShowModal();
    else {
        form.Show();
        form.raise();
    }
}

void ReopenScreen(TForm& form)
{
    if (form.Visible())
        form.Close();
    OpenScreen(form, false);
}
