#pragma once
// For as long as one of Korvane's own windows holds the foreground (a menu, a dialog, a message),
// and at its end gives the foreground to the typing target: the ring types into whatever window is
// in front, so that must be the program the user was typing into again. The target is read at the
// end, so a program the user turned to meanwhile is the one that gets it.
#include "typingtarget.h"

class CForegroundReturn
{
public:
    explicit CForegroundReturn(const CTypingTarget& target) : m_target(target) {}
    ~CForegroundReturn() { m_target.TakeForeground(); }
    CForegroundReturn(const CForegroundReturn&) = delete;
    CForegroundReturn& operator=(const CForegroundReturn&) = delete;

private:
    const CTypingTarget& m_target;
};
