/*
 * Builds the music setup form; its global pointer starts out null.
 */
#include "desktop/form_music_setup.h"

Tform_music_setup* form_music_setup = nullptr;

Tform_music_setup::Tform_music_setup() : TForm("form_music_setup", "Music setup") {}
