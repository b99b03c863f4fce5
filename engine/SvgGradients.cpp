// Gradient coordinates in box units, made readable by the rasteriser.
#include "engine/SvgGradients.h"

#include <regex>
#include <sstream>

namespace {
// Compiled on first use: building them costs milliseconds that a run which
// draws no picture (the headless runner) should not pay at start-up.
const std::regex& Coordinate()
{
    // The groups are the attribute with its equals sign, the opening quote and the number; \2
    // requires the same quote to close. A value such as "50%" does not match, so percentages
    // already there stay as they are.
    static const std::regex coordinate(
        R"((\s(?:x1|y1|x2|y2|cx|cy|r|fx|fy|fr)\s*=\s*)(["'])\s*([+-]?(?:\d+\.?\d*|\.\d+)(?:[eE][+-]?\d+)?)\s*\2)");
    return coordinate;
}
const std::regex& UserSpace()
{
    static const std::regex userSpace(R"(gradientUnits\s*=\s*["']\s*userSpaceOnUse\s*["'])");
    return userSpace;
}

std::string Percent(const std::string& number)
{
    std::ostringstream text;
    // Six significant digits: 0.3333333 becomes 33.3333%.
    text.precision(6);
    text << std::stod(number) * 100 << "%";
    return text.str();
}

std::string Rewrite(const std::string& tag)
{
    // User-space coordinates are not fractions of the box, so the tag goes through unchanged.
    if (std::regex_search(tag, UserSpace()))
        return tag;
    std::string out;
    auto last = tag.cbegin();
    for (std::sregex_iterator it(tag.begin(), tag.end(), Coordinate()), end; it != end; ++it) {
        const std::smatch& match = *it;
        out.append(last, match[0].first);
        out += match[1].str() + match[2].str() + Percent(match[3].str()) + match[2].str();
        last = match[0].second;
    }
    out.append(last, tag.cend());
    return out;
}
}

std::string GradientFractionsAsPercentages(std::string_view svg)
{
    std::string out;
    out.reserve(svg.size() + 64);
    std::size_t at = 0;
    while (at < svg.size()) {
        std::size_t linear = svg.find("<linearGradient", at);
        std::size_t radial = svg.find("<radialGradient", at);
        // npos is the largest value, so min gives whichever tag comes first, even when only one
        // kind is left.
        std::size_t start = std::min(linear, radial);
        if (start == std::string_view::npos)
            break;
        std::size_t close = svg.find('>', start);
        if (close == std::string_view::npos)
            break;
        // The tag is passed on without its '>', which a later append copies. An unclosed tag has
        // already ended the loop and is copied unchanged with the rest.
        out.append(svg.substr(at, start - at));
        out += Rewrite(std::string(svg.substr(start, close - start)));
        at = close;
    }
    out.append(svg.substr(at));
    return out;
}
