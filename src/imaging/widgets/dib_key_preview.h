#pragma once
// The form's key preview for windowless DIB controls: with the form's
// KeyPreview on, its OnKeyDown, OnKeyUp and OnKeyPress see a key before the
// control they were forwarded to. Each returns True when the form consumed
// the key (set it to 0); a key the form changed goes on changed.

#include "imaging/widgets/dib_control_message.h"

class QWidget;

bool FormPreviewsKeyDown(QWidget& control, TDIBMessage& message);
bool FormPreviewsKeyUp(QWidget& control, TDIBMessage& message);
bool FormPreviewsKeyPress(QWidget& control, TDIBMessage& message);
