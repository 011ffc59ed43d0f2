#pragma once
// Everything a program of the layer includes.
#include "cstring.h"
#include "dialog.h"
#include "filedialog.h"
#include "font.h"
#include "fontdialog.h"
#include "winapp.h"
#include "wnd.h"
