#pragma once
// Holder of three pictures that other screens copy at creation: Image1
// (300 x 200) for the options, player-skill and notice windows, Image2
// (300 x 300) for the load dialog, Image3 (600 x 600) unused. Never shown
// in a game.

#include "platform/form.h"
#include "platform/std_controls.h"

class TPictureContainer : public TForm {
    Q_OBJECT
public:
    TPictureContainer();
    std::span<const TControlSpec> Layout() const override;

    TImage* Image1;
    TImage* Image2;
    TImage* Image3;
};

extern TPictureContainer* PictureContainer;
