#pragma once
// Holder of three pictures that other screens copy at creation: Image1
// (300 x 200) for the options, player-skill and notice windows, Image2
// (300 x 300) for the load dialog, Image3 (600 x 600) unused. Never shown.

#include <QPixmap>

#include "platform/form.h"

class TPictureContainer : public TForm {
    Q_OBJECT
public:
    TPictureContainer();

    QPixmap Image1;
    QPixmap Image2;
    QPixmap Image3;
};

extern TPictureContainer* PictureContainer;
