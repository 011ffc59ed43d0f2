#include "cfgtheme.h"
#include "korvane_globals.h"

CCFGTheme::CCFGTheme() : m_strBackgroundPicture(DefaultBackgroundPicture())
{
}
