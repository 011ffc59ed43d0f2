#pragma once
// The parts of an update check that need no network: reading the feed and comparing versions.
#include <string>

// The newest release a feed announces.
struct AppcastItem
{
    std::string version;   // the machine-readable version, "1.2.0.7"
    std::string page;      // the release's page for people (never the installer itself); may be empty
};

enum class AppcastReading
{
    newestFound,
    notAnAppcast,   // the text is no RSS feed
    noRelease,      // a feed without any versioned item
};

// Reads an appcast (RSS with the sparkle namespace) and picks the item with the highest version,
// taken from the enclosure's sparkle:version, or the item's own <sparkle:version>.
AppcastReading ReadNewestItem(const std::string& feed, AppcastItem& newest);

// Compares dotted versions part by part as numbers ("1.10" > "1.9"); missing parts count as 0 and
// a part's text after its digits is ignored. Negative, 0 or positive, as strcmp.
int CompareVersions(const std::string& a, const std::string& b);
