#include "appcast.h"

#include "xmlfile.h"

#include <tinyxml.h>

#include <cctype>
#include <cstdlib>

namespace {

const char* Text(const TiXmlElement* element)
{
    return element && element->GetText() ? element->GetText() : "";
}

std::string ItemVersion(const TiXmlElement& item)
{
    if (const TiXmlElement* enclosure = item.FirstChildElement("enclosure"))
        if (const char* version = enclosure->Attribute("sparkle:version"))
            return version;
    return Text(item.FirstChildElement("sparkle:version"));
}

// The release's page: its own link, else its release notes, else the channel's link.
std::string ItemPage(const TiXmlElement& item, const TiXmlElement& channel)
{
    for (const char* name : {"link", "sparkle:releaseNotesLink"})
        if (*Text(item.FirstChildElement(name)))
            return Text(item.FirstChildElement(name));
    return Text(channel.FirstChildElement("link"));
}

}  // namespace

AppcastReading ReadNewestItem(const std::string& feed, AppcastItem& newest)
{
    // A feed nested deeper than any appcast is refused before the parser, which recurses once per
    // level, ever sees it.
    TiXmlDocument document;
    const bool parsed = ParseXmlText(document, feed, TIXML_ENCODING_UTF8);
    const TiXmlElement* rss = document.RootElement();
    const TiXmlElement* channel = rss ? rss->FirstChildElement("channel") : nullptr;
    if (!parsed || !channel || std::string(rss->Value()) != "rss")
        return AppcastReading::notAnAppcast;
    bool found = false;
    for (const TiXmlElement* item = channel->FirstChildElement("item"); item; item = item->NextSiblingElement("item"))
    {
        const std::string version = ItemVersion(*item);
        if (version.empty() || !std::isdigit(static_cast<unsigned char>(version[0])))
            continue;
        if (!found || CompareVersions(version, newest.version) > 0)
        {
            newest = {version, ItemPage(*item, *channel)};
            found = true;
        }
    }
    return found ? AppcastReading::newestFound : AppcastReading::noRelease;
}

int CompareVersions(const std::string& a, const std::string& b)
{
    const char* left = a.c_str();
    const char* right = b.c_str();
    while (*left || *right)
    {
        char* leftEnd;
        char* rightEnd;
        const unsigned long leftPart = std::strtoul(left, &leftEnd, 10);
        const unsigned long rightPart = std::strtoul(right, &rightEnd, 10);
        if (leftPart != rightPart)
            return leftPart < rightPart ? -1 : 1;
        // On to the character after the next dot, or the end.
        for (left = leftEnd; *left && *left != '.'; ++left) {}
        for (right = rightEnd; *right && *right != '.'; ++right) {}
        left += *left == '.';
        right += *right == '.';
    }
    return 0;
}
