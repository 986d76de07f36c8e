#include "desktop/screen_opening.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <string>

#include "platform/form.h"
#include "platform/text_codec.h"

namespace {

constexpr const char* PlaceholderName = "ScreenNotAvailable";
constexpr int PlaceholderWidth = 480;
constexpr int PlaceholderHeight = 200;
constexpr int ButtonWidth = 90;
constexpr int ButtonHeight = 26;

// The screen's title: its caption, or its name without the "Form_" part.
std::string TitleOf(const TForm& form)
{
    std::string title = form.Caption();
    if (!title.empty())
        return title;
    title = form.Name();
    if (title.size() > 5 && (title.rfind("Form_", 0) == 0 || title.rfind("form_", 0) == 0))
        title.erase(0, 5);
    std::replace(title.begin(), title.end(), '_', ' ');
    return title;
}

// Puts the notice and a "Close" button on a screen that has no controls of
// its own, once. The button closes it even where the window has no frame.
void ShowPlaceholder(TForm& form)
{
    if (!form.Layout().empty() || form.findChild<QLabel*>(PlaceholderName))
        return;
    form.resize(PlaceholderWidth, PlaceholderHeight);
    form.SetPosition(TPosition::poMainFormCenter);
    auto* notice = new QLabel(&form);
    notice->setObjectName(PlaceholderName);
    notice->setText(ToQt(TitleOf(form)) + "\n\nThis screen is not available yet.");
    notice->setAlignment(Qt::AlignCenter);
    notice->setWordWrap(true);
    QFont font = notice->font();
    font.setPointSize(12);
    notice->setFont(font);
    notice->setGeometry(0, 0, PlaceholderWidth, PlaceholderHeight - ButtonHeight - 16);
    auto* close = new QPushButton("Close", &form);
    close->setObjectName("ScreenNotAvailableClose");
    close->setGeometry((PlaceholderWidth - ButtonWidth) / 2, PlaceholderHeight - ButtonHeight - 12,
                       ButtonWidth, ButtonHeight);
    QObject::connect(close, &QPushButton::clicked, &form, [&form] { form.Close(); });
}

} // namespace

void OpenScreen(TForm& form, bool modal)
{
    ShowPlaceholder(form);
    if (modal)
        form.ShowModal();
    else
        form.Show(); // in front of the other windows
}

void ReopenScreen(TForm& form)
{
    if (form.Visible())
        form.Close();
    OpenScreen(form, false);
}
