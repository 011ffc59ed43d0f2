#pragma once
// Points the ring's system calls at a log for the life of the object, one line per call:
// "down 65", "up 65", "down 37 extended", "click 2", "open <link> show 5 while keys active 0".
// A key's scan code is told only where it is not the one the keyboard layout gives. The cursor
// is read as it is.
#include "systemcalls.h"
#include <string>
#include <vector>

class RecordedSystemCalls
{
public:
    RecordedSystemCalls();
    ~RecordedSystemCalls();
    RecordedSystemCalls(const RecordedSystemCalls&) = delete;
    RecordedSystemCalls& operator=(const RecordedSystemCalls&) = delete;

    std::vector<std::string> log;

private:
    SystemCalls m_saved;
};
