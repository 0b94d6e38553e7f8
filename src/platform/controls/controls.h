// SPDX-License-Identifier: GPL-3.0-or-later
// Every component stand-in, the owner that finds them by name and the
// application object.
#pragma once

#include "application.h"
#include "component_owner.h"
#include "control_text.h"
#include "decimal_separator.h"
#include "tbutton.h"
#include "tcheckbox.h"
#include "tedit.h"
#include "tlabel.h"
#include "tlistbox.h"
#include "tpaintbox.h"
#include "tpanel.h"
#include "tradiogroup.h"
#include "ttimer.h"
#include "tupdown.h"
