/*
 * Reads a picture's bytes and refuses them, with a reason, unless they pass the checks for their
 * kind. The reader picks the kind from the extension and stops reading soon after the size limit;
 * the byte check applies that limit and hands the bytes to the SVG or the PNG check, which fills
 * in width and height. The SVG side scans text instead of parsing XML: its helpers return views
 * into the caller's bytes, which must outlive them. The search for gradients drawn flat uses the
 * same helpers but is not part of this path. No state is kept between calls.
 */
#include "engine/PictureFile.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <optional>
#include <vector>

#include "platform/DecimalText.h"

namespace {
// Larger numbers are no drawing on a 4096-pixel picture, and the SVG
// decoder turns what passes a float into infinities.
constexpr double largestSvgNumber = 1e6;
// Beyond this a run of digits is no coordinate either.
constexpr std::size_t longestSvgNumber = 64;

// The refusals share this one prefix; only the failure to open a file builds its error elsewhere.
DataError Refused(const std::string& file, const std::string& why) { return {file, "", "refused picture: " + why}; }

std::string Quoted(std::string_view text)
{
    // Keeps a message short whatever the file holds: 41 bytes come out as the first 40 and three
    // dots.
    constexpr std::size_t shown = 40;
    return "\"" + std::string(text.substr(0, shown)) + (text.size() > shown ? "...\"" : "\"");
}

// These tests compare plain ASCII, so they do not depend on the locale, and a byte above 127
// belongs to none of the sets.
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsWordCharacter(char c) { return IsDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_'; }

// The result is a view into the same text; text that is all space gives an empty view.
std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back()))
        text.remove_suffix(1);
    return text;
}

// The first number inside any tag that is out of range, as it stands; colours
// and references (after a '#') are names, not numbers.
std::optional<std::string_view> NumberOutOfRange(std::string_view svg)
{
    // Between a '>' and the next '<' nothing is read as a number, so digits in the text of an
    // element do not count.
    bool inTag = false;
    std::size_t at = 0;
    while (at < svg.size()) {
        char c = svg[at];
        if (c == '<' || c == '>') {
            inTag = c == '<';
            ++at;
            continue;
        }
        if (!inTag) {
            ++at;
            continue;
        }
        if (c == '#') {
            // Steps over the whole name at once: the colour #1e9999 would otherwise be read as the
            // number 1e9999 and refused. The loop stops on the last character of the name, and the
            // step after it leaves the name.
            while (at + 1 < svg.size() && IsWordCharacter(svg[at + 1]))
                ++at;
            ++at;
            continue;
        }
        // A sign is not part of the number, so -2000000 is found as 2000000 and refused by its
        // magnitude.
        bool startsNumber = IsDigit(c) || (c == '.' && at + 1 < svg.size() && IsDigit(svg[at + 1]));
        if (!startsNumber) {
            ++at;
            continue;
        }
        std::size_t start = at;
        while (at < svg.size() && (IsDigit(svg[at]) || svg[at] == '.'))
            ++at;
        // An 'e' belongs to the number only when digits follow, with or without a sign: "2e5" is
        // taken whole, while "12em" gives "12" and its letters are passed over one by one.
        if (at + 1 < svg.size() && (svg[at] == 'e' || svg[at] == 'E')) {
            std::size_t exponent = at + 1;
            if (exponent < svg.size() && (svg[exponent] == '+' || svg[exponent] == '-'))
                ++exponent;
            if (exponent < svg.size() && IsDigit(svg[exponent])) {
                at = exponent;
                while (at < svg.size() && IsDigit(svg[at]))
                    ++at;
            }
        }
        std::string_view number = svg.substr(start, at - start);
        // Checked before parsing, so an endless run of digits is refused by its length alone.
        if (number.size() > longestSvgNumber)
            return number;
        // "1.5.5" is two numbers to the decoder; the first point's part is checked.
        std::string_view first = number.substr(0, number.find('.', number.find('.') + 1));
        // The inner search finds the first point and the outer one the second, so "1.5.5" gives
        // "1.5". Without any point the inner result wraps round to 0, the outer search finds
        // nothing, and "15" stays whole.
        auto value = DecimalText::Parse(std::string(first));
        if (value && std::abs(*value) > largestSvgNumber)
            return number;
        // When parsing fails, a number with an exponent is refused, as it may be too large to
        // hold; one without an exponent is let through.
        if (!value && first.find_first_of("eE") != std::string_view::npos)
            return number;
    }
    return std::nullopt;
}

// Both parts are views into the scanned text, the value without its quotes and with its entities
// left as they stand.
struct Attribute {
    std::string_view name;
    std::string_view value;
};

// The attributes of a tag's text after its name, or nothing when one is
// not name="value" (or 'value').
std::optional<std::vector<Attribute>> ReadAttributes(std::string_view tag)
{
    // For ` width="10" height='20'/` this gives two attributes and stops at the slash. One
    // malformed attribute discards the whole list, so a caller gets all of them or nothing.
    std::vector<Attribute> attributes;
    std::size_t at = 0;
    auto skipSpace = [&] {
        while (at < tag.size() && IsSpace(tag[at]))
            ++at;
    };
    while (true) {
        skipSpace();
        if (at >= tag.size() || tag[at] == '/')
            return attributes;
        std::size_t nameStart = at;
        while (at < tag.size() && !IsSpace(tag[at]) && tag[at] != '=')
            ++at;
        std::string_view name = tag.substr(nameStart, at - nameStart);
        skipSpace();
        if (at >= tag.size() || tag[at] != '=')
            return std::nullopt;
        ++at;
        skipSpace();
        if (at >= tag.size() || (tag[at] != '"' && tag[at] != '\''))
            return std::nullopt;
        char quote = tag[at++];
        // The value runs to the next quote of the same sort, so a double quote may stand inside
        // single ones. A value with no closing quote makes the whole tag unreadable.
        std::size_t close = tag.find(quote, at);
        if (close == std::string_view::npos)
            return std::nullopt;
        attributes.push_back({name, tag.substr(at, close - at)});
        at = close + 1;
    }
}

// The text after the name of the first element with that name, up to its '>'.
std::optional<std::string_view> FirstTag(std::string_view svg, std::string_view name, std::size_t& from)
{
    // On a hit, from is left just after the element's name, so calling again with the same
    // variable goes on to the next element. Callers start it at 0.
    std::string open = "<" + std::string(name);
    while ((from = svg.find(open, from)) != std::string_view::npos) {
        std::size_t after = from + open.size();
        from = after;
        // The name must end here, or a search for "stop" would also take an element whose name
        // merely begins with it.
        if (after < svg.size() && (IsSpace(svg[after]) || svg[after] == '>' || svg[after] == '/')) {
            std::size_t end = svg.find('>', after);
            if (end == std::string_view::npos)
                return std::nullopt;
            return svg.substr(after, end - after);
        }
    }
    return std::nullopt;
}

// The first of several attributes with the same name wins. An absent attribute gives nothing,
// which differs from a present one with an empty value.
std::optional<std::string_view> Find(const std::vector<Attribute>& attributes, std::string_view name)
{
    for (auto& attribute : attributes)
        if (attribute.name == name)
            return attribute.value;
    return std::nullopt;
}

// A length in pixels ("1080", "1080px"), or nothing.
std::optional<double> Pixels(std::string_view text)
{
    // The length limit comes after the trimming and the unit, so it counts only what is handed to
    // the parser.
    text = Trimmed(text);
    if (text.ends_with("px"))
        text.remove_suffix(2);
    if (text.size() > longestSvgNumber)
        return std::nullopt;
    return DecimalText::Parse(std::string(text));
}

// The width and height of "min-x min-y width height", or nothing.
std::optional<std::array<double, 2>> ViewBoxSize(std::string_view text)
{
    // "0 0 1080 1920" gives 1080 and 1920. The first two numbers are not returned, but they must
    // still parse.
    std::array<double, 4> numbers{};
    std::size_t count = 0, at = 0;
    while (at < text.size()) {
        while (at < text.size() && (IsSpace(text[at]) || text[at] == ','))
            ++at;
        if (at >= text.size())
            break;
        std::size_t start = at;
        while (at < text.size() && !IsSpace(text[at]) && text[at] != ',')
            ++at;
        // A fifth number is refused before it is stored, which keeps the index inside the array of
        // four.
        if (count == numbers.size() || at - start > longestSvgNumber)
            return std::nullopt;
        auto number = DecimalText::Parse(std::string(text.substr(start, at - start)));
        if (!number)
            return std::nullopt;
        numbers[count++] = *number;
    }
    if (count != numbers.size())
        return std::nullopt;
    return std::array<double, 2>{numbers[2], numbers[3]};
}

// Returns the reason a side is refused, or nothing when it is acceptable. Writing the test as "not
// greater than zero" also catches a NaN, which compares false with everything.
std::optional<std::string> BadSide(const char* side, double pixels)
{
    if (!(pixels > 0))
        return std::string("its ") + side + " is not positive";
    if (pixels > largestPictureSide)
        return std::string("its ") + side + " of " + DecimalText::Format(pixels, 0) + " pixels is larger than "
            + std::to_string(largestPictureSide);
    return std::nullopt;
}

// The id of the first gradient with exactly one stop of its own: SDL_image's
// rasterizer reads a colour past the end of its stops.
std::optional<std::string> GradientWithOneStop(std::string_view svg)
{
    // An empty string means that such a gradient was found but has no readable id; nothing means
    // that there is none. Callers must test for presence, not for emptiness.
    for (std::string_view kind : {"linearGradient", "radialGradient"}) {
        std::size_t from = 0;
        while (auto tag = FirstTag(svg, kind, from)) {
            // A self-closed gradient has no content, so it has no stops of its own to count.
            if (tag->ends_with("/"))
                continue;
            // After a hit from stands behind the element's name, so adding the length of the tag's
            // text and one for its '>' gives the first byte of the content. Without a closing tag
            // the content is the rest of the file.
            std::size_t body = from + tag->size() + 1;
            std::size_t end = svg.find("</" + std::string(kind), body);
            std::string_view inside = svg.substr(body, end == std::string_view::npos ? std::string_view::npos : end - body);
            std::size_t stops = 0, at = 0;
            while (FirstTag(inside, "stop", at))
                ++stops;
            if (stops == 1) {
                auto attributes = ReadAttributes(*tag);
                return attributes ? std::string(Find(*attributes, "id").value_or("")) : std::string();
            }
        }
    }
    return std::nullopt;
}

// Whether a transform attribute's value is functions with the numbers each
// needs ("rotate(30 5 5) translate(2)"): SDL_image's reader turns what a
// function lacks into angles and offsets of uninitialised memory.
bool IsTransformList(std::string_view text)
{
    struct Function {
        std::string_view name;
        std::size_t fewest, most;
    };
    // The fewest and the most numbers each function takes. Names are matched exactly, including
    // their case.
    static constexpr Function functions[]
        = {{"matrix", 6, 6}, {"translate", 1, 2}, {"scale", 1, 2}, {"rotate", 1, 3}, {"skewX", 1, 1}, {"skewY", 1, 1}};
    std::size_t at = 0;
    while (true) {
        // Spaces and commas may separate functions. An empty value, or one of separators alone, is
        // a valid list of none.
        while (at < text.size() && (IsSpace(text[at]) || text[at] == ','))
            ++at;
        if (at == text.size())
            return true;
        std::size_t open = text.find('(', at), close = text.find(')', at);
        if (open == std::string_view::npos || close == std::string_view::npos || close < open)
            return false;
        std::string_view name = Trimmed(text.substr(at, open - at));
        const Function* function = nullptr;
        for (auto& known : functions)
            if (known.name == name)
                function = &known;
        if (!function)
            return false;
        // In "rotate(30 5 5) translate(2)" the first function counts three numbers and the second
        // one. The outer loop resumes after each closing bracket, so one bad function anywhere
        // refuses the whole value.
        std::size_t count = 0, inside = open + 1;
        while (inside < close) {
            while (inside < close && (IsSpace(text[inside]) || text[inside] == ','))
                ++inside;
            if (inside == close)
                break;
            std::size_t start = inside;
            while (inside < close && !IsSpace(text[inside]) && text[inside] != ',')
                ++inside;
            if (!DecimalText::IsNumber(text.substr(start, inside - start)))
                return false;
            ++count;
        }
        // rotate takes an angle, or an angle and a centre.
        if (count < function->fewest || count > function->most || (name == "rotate" && count == 2))
            return false;
        at = close + 1;
    }
}

// The first transform (or gradientTransform) value that is not a transform
// list; found by name wherever it stands, since the reader takes attributes
// from tags malformed in other ways too.
std::optional<std::string_view> BadTransform(std::string_view svg)
{
    // Searching without the first letter finds both "transform" and names ending in "Transform",
    // patternTransform among them. The letter before the match is then checked, and 8 is the
    // length of the part searched for.
    std::size_t at = 0;
    while ((at = svg.find("ransform", at)) != std::string_view::npos) {
        std::size_t after = at + 8;
        bool named = at > 0 && (svg[at - 1] == 't' || svg[at - 1] == 'T');
        at = after;
        if (!named)
            continue;
        while (after < svg.size() && IsSpace(svg[after]))
            ++after;
        if (after >= svg.size() || svg[after] != '=')
            continue;
        ++after;
        while (after < svg.size() && IsSpace(svg[after]))
            ++after;
        if (after >= svg.size() || (svg[after] != '"' && svg[after] != '\''))
            continue;
        std::size_t close = svg.find(svg[after], after + 1);
        std::string_view value
            = svg.substr(after + 1, close == std::string_view::npos ? std::string_view::npos : close - after - 1);
        // A value whose quote is never closed is bad whatever it holds, and the rest of the file
        // is returned as the value.
        if (close == std::string_view::npos || !IsTransformList(value))
            return value;
    }
    return std::nullopt;
}

// The checks run in a fixed order and the first failure is the one reported. The sides are settled
// before the scans of the whole text for numbers, transforms and gradients.
Result<PictureFileContents> CheckSvg(PictureFileContents contents, const std::string& file)
{
    std::string_view svg = contents.bytes;
    // XML has no NUL; SDL_image's reader stops at one, mid-element, and
    // leaks what it had begun.
    if (auto nul = svg.find('\0'); nul != std::string_view::npos)
        return Refused(file, "a NUL byte at byte " + std::to_string(nul) + ": an SVG is text");
    std::size_t from = 0;
    auto tag = FirstTag(svg, "svg", from);
    auto root = tag ? ReadAttributes(*tag) : std::nullopt;
    if (!root)
        return Refused(file, "no <svg> element with well-formed attributes");
    auto givenWidth = Find(*root, "width"), givenHeight = Find(*root, "height"), viewBox = Find(*root, "viewBox");
    std::optional<double> width, height;
    // A stated width that cannot be read refuses the file, even if a viewBox could supply one.
    if (givenWidth && !(width = Pixels(*givenWidth)))
        return Refused(file, "the width " + Quoted(*givenWidth) + " is not a length in pixels");
    if (givenHeight && !(height = Pixels(*givenHeight)))
        return Refused(file, "the height " + Quoted(*givenHeight) + " is not a length in pixels");
    // Each missing side is taken from the viewBox on its own, without scaling: width="100" with
    // the viewBox "0 0 50 80" gives 100 by 80.
    if (!width || !height) {
        if (!viewBox)
            return Refused(file, "it states no size (a width and a height, or a viewBox)");
        auto box = ViewBoxSize(*viewBox);
        if (!box)
            return Refused(file, "the viewBox " + Quoted(*viewBox) + " is not four numbers");
        if (!width)
            width = (*box)[0];
        if (!height)
            height = (*box)[1];
    }
    if (auto bad = BadSide("width", *width))
        return Refused(file, *bad);
    if (auto bad = BadSide("height", *height))
        return Refused(file, *bad);
    if (auto number = NumberOutOfRange(svg))
        return Refused(file, "the number " + Quoted(*number) + " is out of range");
    if (auto transform = BadTransform(svg))
        return Refused(file, "the transform " + Quoted(*transform) + " is not transform functions with their numbers");
    if (auto single = GradientWithOneStop(svg))
        return Refused(file, "the gradient \"" + *single + "\" has a single stop; give it two of the same colour");
    // A fraction is rounded up, so 0.4 becomes 1 and 99.2 becomes 100. The limit is a whole
    // number, so rounding cannot pass it, and the checked range fits an int.
    contents.width = static_cast<int>(std::ceil(*width));
    contents.height = static_cast<int>(std::ceil(*height));
    return contents;
}

Result<PictureFileContents> CheckPng(PictureFileContents contents, const std::string& file)
{
    // The signature, then the header chunk: its length (13), "IHDR", the
    // width and the height as big-endian 32-bit numbers.
    static constexpr std::string_view signature{"\x89PNG\r\n\x1a\n", 8};
    std::string_view png = contents.bytes;
    if (!png.starts_with(signature))
        return Refused(file, "not a PNG file");
    // 33 bytes are the signature (8) and the whole header chunk: length 4, name 4, data 13 and
    // checksum 4. The text compared begins with NUL bytes, so its length must be given; otherwise
    // it would end at the first one.
    if (png.size() < 33 || png.substr(8, 8) != std::string_view("\0\0\0\x0dIHDR", 8))
        return Refused(file, "the PNG header is missing");
    // The bytes 0, 0, 4, 56 give 4 * 256 + 56 = 1080. The cast to unsigned char keeps a byte above
    // 127 from turning negative, and the wide type lets the largest 32-bit side reach the check
    // unchanged.
    auto number = [&](std::size_t at) {
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < 4; ++i)
            value = value << 8 | static_cast<unsigned char>(png[at + i]);
        return static_cast<double>(value);
    };
    double width = number(16), height = number(20);
    if (auto bad = BadSide("width", width))
        return Refused(file, *bad);
    if (auto bad = BadSide("height", height))
        return Refused(file, *bad);
    contents.width = static_cast<int>(width);
    contents.height = static_cast<int>(height);
    return contents;
}
}

std::optional<std::string> GradientDrawnFlat(std::string_view svg)
{
    static constexpr std::string_view coordinates[] = {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy", "fr"};
    // Linear gradients are all looked at before the radial ones, so the one reported need not come
    // first in the text.
    for (std::string_view kind : {"linearGradient", "radialGradient"}) {
        std::size_t from = 0;
        while (auto tag = FirstTag(svg, kind, from)) {
            auto attributes = ReadAttributes(*tag);
            // An absent gradientUnits does not equal the name, so the default goes on to be
            // checked. Tags with unreadable attributes are skipped.
            if (!attributes || Find(*attributes, "gradientUnits") == "userSpaceOnUse")
                continue;
            for (auto name : coordinates) {
                auto value = Find(*attributes, name);
                // Zero is let through, because it is the same place as a fraction and as pixels. A
                // value such as "50%" is not a plain number and passes as well.
                if (value && DecimalText::IsNumber(Trimmed(*value)) && DecimalText::Parse(std::string(Trimmed(*value))) != 0.0)
                    return "the " + std::string(kind) + " \"" + std::string(Find(*attributes, "id").value_or("")) + "\" gives "
                        + std::string(name) + "=\"" + std::string(*value)
                        + "\" as a bare fraction of the shape, which is drawn as pixels: write it as a percentage";
            }
        }
    }
    return std::nullopt;
}

Result<PictureFileContents> CheckPictureBytes(std::string bytes, bool vector, const std::string& file)
{
    // A file of exactly the limit is accepted. The shift turns bytes into MiB for the message: 16
    // << 20 is reported as 16.
    std::size_t largest = vector ? largestSvgBytes : largestPngBytes;
    if (bytes.size() > largest)
        return Refused(file, "the file is larger than " + std::to_string(largest >> 20) + " MiB");
    PictureFileContents contents{std::move(bytes), vector};
    return vector ? CheckSvg(std::move(contents), file) : CheckPng(std::move(contents), file);
}

Result<PictureFileContents> ReadPictureFile(const std::filesystem::path& file)
{
    // The comparison is exact: any other extension, ".SVG" included, is held to the PNG rules and
    // needs a PNG signature.
    bool vector = file.extension() == ".svg";
    std::size_t largest = vector ? largestSvgBytes : largestPngBytes;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return DataError{file.string(), "", "cannot read the picture"};
    // One byte past the limit tells a file that is too large, whatever it is
    // (a device endlessly read is one).
    std::string bytes;
    std::array<char, 1 << 16> chunk;
    // Reading stops once the size has passed the limit, so at most one chunk more than the limit
    // is held.
    while (in && bytes.size() <= largest) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        // The last read usually falls short and fails the stream, yet its bytes count: 100000
        // bytes arrive as 65536 and then 34464. An empty file adds nothing and is refused by the
        // later checks.
        bytes.append(chunk.data(), static_cast<std::size_t>(in.gcount()));
    }
    return CheckPictureBytes(std::move(bytes), vector, file.string());
}
