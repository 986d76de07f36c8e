#include "desktop/form_back.h"

#include <QGuiApplication>
#include <QScreen>

TForm_back* Form_back = nullptr;

TForm_back::TForm_back() : TForm("Form_back", "")
{
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    setAutoFillBackground(true);
    QPalette colors = palette();
    colors.setColor(QPalette::Window, Qt::black);
    setPalette(colors);
    SetAlphaBlend(true);
    SetAlphaBlendValue(245);
}

void TForm_back::ShowFullScreen()
{
    if (QScreen* screen = QGuiApplication::primaryScreen())
        setGeometry(screen->geometry());
    Show();
    lower();
}
