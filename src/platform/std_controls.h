#pragma once
// The framework's standard controls that the screens use, as thin classes
// over Qt widgets with the framework's property names, one header each under
// controls/. Texts cross as Windows-1252.

#include "platform/controls/button.h"
#include "platform/controls/check_box.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/edit.h"
#include "platform/controls/group_box.h"
#include "platform/controls/image.h"
#include "platform/controls/label.h"
#include "platform/controls/list_box.h"
#include "platform/controls/memo.h"
#include "platform/controls/panel.h"
#include "platform/controls/radio_group.h"
#include "platform/controls/rich_edit.h"
#include "platform/font_map.h"
