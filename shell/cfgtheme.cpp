#include "cfgtheme.h"
#include "settingsvalues.h"

CCFGTheme::CCFGTheme() : m_strBackgroundPicture(DefaultBackgroundPicture())
{
}
