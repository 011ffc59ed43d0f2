#pragma once
// Everything a program of the layer includes.
#include "controls.h"
#include "cstring.h"
#include "dataexchange.h"
#include "dialog.h"
#include "propertypage.h"
#include "winapp.h"
#include "wnd.h"
