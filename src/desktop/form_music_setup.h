#pragma once
// The music setup screen.

#include "platform/form.h"

class Tform_music_setup : public TForm {
    Q_OBJECT
public:
    Tform_music_setup();
};

extern Tform_music_setup* form_music_setup;
