// Korvset.exe: the application object, constructed at program start.
#include "korvsetapp.h"

CKorvsetApp theApp;
