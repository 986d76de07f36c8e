#include "desktop/screen_opening.h"

#include <QLabel>

#include "platform/form.h"
#include "platform/text_codec.h"

namespace {

constexpr int PlaceholderWidth = 420;
constexpr int PlaceholderHeight = 160;

void ShowPlaceholderText(TForm& form)
{
    if (form.findChild<QLabel*>("PlaceholderText"))
        return;
    auto* text = new QLabel(&form);
    text->setObjectName("PlaceholderText");
    text->setText(ToQt(form.Caption() + "\n\nThis screen is not available yet."));
    text->setAlignment(Qt::AlignCenter);
    text->setWordWrap(true);
    form.resize(PlaceholderWidth, PlaceholderHeight);
    form.SetPosition(TPosition::poMainFormCenter);
    text->setGeometry(0, 0, PlaceholderWidth, PlaceholderHeight);
}

} // namespace

void OpenScreen(TForm& form, bool modal)
{
    if (form.Layout().empty())
        ShowPlaceholderText(form);
    if (modal) {
        form.ShowModal();
        return;
    }
    form.Show();
    form.raise();
}

void ShowPlaceholderPage(QWidget& page, const std::string& title)
{
    auto* text = page.findChild<QLabel*>("PlaceholderText");
    if (!text) {
        text = new QLabel(&page);
        text->setObjectName("PlaceholderText");
        text->setAlignment(Qt::AlignCenter);
        text->setStyleSheet("color: white");
    }
    text->setText(ToQt(title + "\n\nThis page is not available yet."));
    text->setGeometry(page.rect());
    page.show();
    page.raise();
}
