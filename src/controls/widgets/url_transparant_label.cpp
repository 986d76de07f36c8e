/*
 * Passes the parent on to TLinkLabel, which supplies the link behaviour.
 */
#include "controls/widgets/url_transparant_label.h"

TURLtransparantLabel::TURLtransparantLabel(QWidget* parent) : TLinkLabel(parent) {}
