/*
 * Parses JSON text into a shared document and converts its nodes into the engine's value types,
 * turning malformed input into errors that carry a position. Parse runs the JSON library with a
 * callback that watches for repeated members, then hands out the document, whose tree is read
 * through views. A view is a bare node pointer plus the path walked to reach it, so it must not
 * outlive the document. The ReadValue overloads check kind and range before converting, report a
 * mismatch through the context at the offending view, and leave the caller's value untouched when
 * they fail.
 */
#include "platform/Json.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>

using JsonNode = nlohmann::json;

namespace {
// The cast is valid only for pointers that began as a JsonNode, which Root, At and Member see to
// by passing addresses inside the parsed tree.
const JsonNode& Node(const void* node) { return *static_cast<const JsonNode*>(node); }
}

struct JsonDocument::Storage {
    JsonNode root;
};

// Defined after Storage because destroying the owned storage needs its complete type.
JsonDocument::~JsonDocument() = default;

namespace {
// Follows the parser through the document so that a duplicated member, which
// the JSON library would let the last one win silently, is an error at its
// own place.
class DuplicateKeyFinder {
public:
    // Keeps one frame per open container, so the stack always spells the path to the current
    // element. For {"a":[1,{"b":2,"b":3}]} the second "b" finds the frames a, 1, b and records
    // "/a/1/b" with the message.
    bool Visit(int, JsonNode::parse_event_t event, const JsonNode& parsed)
    {
        using Event = JsonNode::parse_event_t;
        switch (event) {
        case Event::object_start:
        case Event::array_start:
            frames_.push_back({event == Event::object_start, {}, {}, 0});
            break;
        case Event::key: {
            Frame& frame = frames_.back();
            frame.key = parsed.get<std::string>();
            // Only the first duplicate is kept; insert reports false when the key is already in
            // this object's set. The key is stored in the frame beforehand because Pointer reads
            // it.
            if (!frame.keys.insert(frame.key).second && !found_)
                found_ = Pointer() + ": the member \"" + frame.key + "\" appears twice";
            break;
        }
        case Event::object_end:
        case Event::array_end:
            // Popped first, so that ElementDone counts the finished container as an element of its
            // parent.
            frames_.pop_back();
            ElementDone();
            break;
        case Event::value:
            ElementDone();
            break;
        }
        // True keeps the element in the tree; the callback observes and filters nothing out.
        return true;
    }
    const std::optional<std::string>& Found() const { return found_; }

private:
    struct Frame {
        bool object;
        std::set<std::string> keys;
        std::string key;
        std::size_t index;
    };
    // Moves an enclosing array on to its next index. Objects need no count, as their key locates
    // the member, and after the root closes there is no frame left.
    void ElementDone()
    {
        if (!frames_.empty() && !frames_.back().object)
            ++frames_.back().index;
    }
    std::string Pointer() const
    {
        std::string pointer;
        for (const Frame& frame : frames_)
            pointer += "/" + (frame.object ? JsonPointerToken(frame.key) : std::to_string(frame.index));
        return pointer;
    }
    std::vector<Frame> frames_;
    std::optional<std::string> found_;
};
}

Result<std::shared_ptr<JsonDocument>> JsonDocument::Parse(std::string_view text, std::string_view fileName)
{
    std::shared_ptr<JsonDocument> document(new JsonDocument());
    document->fileName_ = std::string(fileName);
    document->storage_ = std::make_unique<Storage>();
    DuplicateKeyFinder duplicates;
    try {
        document->storage_->root = JsonNode::parse(
            text.begin(), text.end(), [&duplicates](int depth, JsonNode::parse_event_t event, JsonNode& parsed) {
                return duplicates.Visit(depth, event, parsed);
            });
    } catch (const JsonNode::exception& error) {
        // Syntax, and numbers beyond the double range: the message gives the line and column.
        std::string message = error.what();
        // Cuts the library's bracketed exception id off the front. That id spells parse_error with
        // an underscore, so the search matches only the readable part; a message with neither
        // phrase is kept whole.
        auto at = message.find("parse error");
        if (at == std::string::npos)
            at = message.find("number overflow");
        return DataError{std::string(fileName), "", at == std::string::npos ? message : message.substr(at)};
    } catch (const std::exception& error) {
        return DataError{std::string(fileName), "", std::string("cannot be read: ") + error.what()};
    }
    // Looked at only after a successful parse, so a syntax error takes precedence over a
    // duplicate. The recorded text is split into the path and the message, dropping the ": "
    // between them.
    if (auto& found = duplicates.Found()) {
        auto colon = found->find(": ");
        return DataError{std::string(fileName), found->substr(0, colon), found->substr(colon + 2)};
    }
    return document;
}

JsonView JsonDocument::Root() const { return JsonView(&storage_->root, ""); }

bool JsonView::IsNull() const { return Node(node_).is_null(); }
bool JsonView::IsBool() const { return Node(node_).is_boolean(); }
bool JsonView::IsNumber() const { return Node(node_).is_number(); }
// Goes by value rather than notation: 3.0 and 1e3 count as integers, 2.5 does not.
bool JsonView::IsInteger() const
{
    const JsonNode& node = Node(node_);
    if (node.is_number_integer())
        return true;
    if (node.is_number_float()) {
        // A whole number of any size; AsInteger saturates what is past 64 bits.
        double value = node.get<double>();
        return std::isfinite(value) && value == std::trunc(value);
    }
    return false;
}
bool JsonView::IsString() const { return Node(node_).is_string(); }
bool JsonView::IsArray() const { return Node(node_).is_array(); }
bool JsonView::IsObject() const { return Node(node_).is_object(); }
// The library throws when the node is of another kind, so test with IsBool first; the same goes
// for AsNumber and AsString with their own tests.
bool JsonView::AsBool() const { return Node(node_).get<bool>(); }
double JsonView::AsNumber() const { return Node(node_).get<double>(); }
long long JsonView::AsInteger() const
{
    const JsonNode& node = Node(node_);
    // Must come before the signed test, since the library also reports unsigned numbers as
    // integers and a value above LLONG_MAX would wrap to a negative one.
    if (node.is_number_unsigned())
        return node.get<unsigned long long>() > static_cast<unsigned long long>(LLONG_MAX) ? LLONG_MAX : node.get<long long>();
    if (node.is_number_integer())
        return node.get<long long>();
    double value = node.is_number() ? node.get<double>() : 0;
    // The bounds are powers of two because LLONG_MAX has no exact double; casting a double outside
    // them would be undefined. The negated form also sends a NaN to LLONG_MIN.
    if (!(value >= -0x1p63))
        return LLONG_MIN;
    if (!(value < 0x1p63))
        return LLONG_MAX;
    return static_cast<long long>(value);
}
std::string JsonView::AsString() const { return Node(node_).get<std::string>(); }
std::size_t JsonView::Size() const { return Node(node_).size(); }

// Throws when the node is not an array or the index is past its end, so check the kind and Size
// first.
JsonView JsonView::At(std::size_t index) const
{
    return JsonView(&Node(node_).at(index), pointer_ + "/" + std::to_string(index));
}

// A missing member and a node that is not an object both give nullopt, whereas a member written as
// null gives a view for which IsNull holds.
std::optional<JsonView> JsonView::Member(std::string_view name) const
{
    const JsonNode& node = Node(node_);
    if (!node.is_object())
        return std::nullopt;
    auto found = node.find(std::string(name));
    if (found == node.end())
        return std::nullopt;
    return JsonView(&*found, pointer_ + "/" + JsonPointerToken(name));
}

// Names come in the library's sorted key order, not in the order of the text; a node that is not
// an object gives an empty list.
std::vector<std::string> JsonView::MemberNames() const
{
    std::vector<std::string> names;
    const JsonNode& node = Node(node_);
    if (node.is_object())
        for (auto& item : node.items())
            names.push_back(item.key());
    return names;
}

// Compact, on one line; invalid UTF-8 is replaced instead of making dump throw.
std::string JsonView::Text() const { return Node(node_).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace); }

std::string JsonView::KindName() const
{
    const JsonNode& node = Node(node_);
    if (node.is_null())
        return "null";
    if (node.is_boolean())
        return "a boolean";
    if (node.is_number())
        return "a number";
    if (node.is_string())
        return "a string";
    if (node.is_array())
        return "an array";
    return "an object";
}

std::string NumberText(const JsonView& json) { return Node(json.RawNode()).dump(); }

void ReadValue(const JsonView& json, bool& value, ReadContext& context)
{
    if (json.IsBool())
        value = json.AsBool();
    else
        context.Fail(json, "expected true or false, found " + json.KindName());
}

void ReadValue(const JsonView& json, int& value, ReadContext& context)
{
    // Saturation in AsInteger keeps the range test sound: 1e20 becomes LLONG_MAX and fails it. The
    // message uses NumberText so that it shows the number itself, not the saturated one.
    if (!json.IsInteger())
        context.Fail(json, "expected an integer, found " + json.KindName());
    else if (json.AsInteger() < INT_MIN || json.AsInteger() > INT_MAX)
        context.Fail(json,
            "expected an integer from " + std::to_string(INT_MIN) + " to " + std::to_string(INT_MAX) + ", found "
                + NumberText(json));
    else
        value = static_cast<int>(json.AsInteger());
}

void ReadValue(const JsonView& json, float& value, ReadContext& context)
{
    // The range is tested as a double, because converting one beyond float's range is undefined;
    // 1e39 is refused here.
    if (!json.IsNumber())
        context.Fail(json, "expected a number, found " + json.KindName());
    else if (std::fabs(json.AsNumber()) > std::numeric_limits<float>::max())
        context.Fail(json, "the number " + NumberText(json) + " is out of range");
    else
        value = static_cast<float>(json.AsNumber());
}

void ReadValue(const JsonView& json, double& value, ReadContext& context)
{
    if (json.IsNumber())
        value = json.AsNumber();
    else
        context.Fail(json, "expected a number, found " + json.KindName());
}

void ReadValue(const JsonView& json, std::string& value, ReadContext& context)
{
    if (json.IsString())
        value = json.AsString();
    else
        context.Fail(json, "expected a string, found " + json.KindName());
}

namespace {
// Fills out from the front and stops at the first bad element, so out may be partly written on
// failure; callers pass a local array and copy it only on true. That array must hold at least
// maximum floats, and slots past the JSON array's size keep their initial values.
bool ReadNumbers(const JsonView& json, float* out, std::size_t minimum, std::size_t maximum, ReadContext& context)
{
    if (!json.IsArray() || json.Size() < minimum || json.Size() > maximum) {
        context.Fail(json,
            "expected an array of " + std::to_string(minimum) + (minimum == maximum ? "" : " to " + std::to_string(maximum))
                + " numbers, found " + json.KindName());
        return false;
    }
    for (std::size_t i = 0; i < json.Size(); ++i) {
        JsonView item = json.At(i);
        if (!item.IsNumber()) {
            context.Fail(item, "expected a number, found " + item.KindName());
            return false;
        }
        if (std::fabs(item.AsNumber()) > std::numeric_limits<float>::max()) {
            context.Fail(item, "the number " + NumberText(item) + " is out of range");
            return false;
        }
        out[i] = static_cast<float>(item.AsNumber());
    }
    return true;
}
}

void ReadValue(const JsonView& json, Vector2& value, ReadContext& context)
{
    float numbers[2] = {0, 0};
    if (ReadNumbers(json, numbers, 2, 2, context))
        value = {numbers[0], numbers[1]};
}

void ReadValue(const JsonView& json, Vector3& value, ReadContext& context)
{
    // Two numbers are enough; z is then 0.
    float numbers[3] = {0, 0, 0};
    if (ReadNumbers(json, numbers, 2, 3, context))
        value = {numbers[0], numbers[1], json.Size() == 3 ? numbers[2] : 0};
}

void ReadValue(const JsonView& json, Color& value, ReadContext& context)
{
    // Colours are written as bytes, [r, g, b] or [r, g, b, a], or as "#rrggbb(aa)".
    if (json.IsString()) {
        std::string text = json.AsString();
        if ((text.size() == 7 || text.size() == 9) && text[0] == '#') {
            try {
                // Six digits get an opaque alpha appended, so both lengths unpack alike: "#ffd569"
                // becomes 0xffd569ff, which is 255, 213, 105, 255.
                unsigned long bits = std::stoul(text.substr(1), nullptr, 16);
                if (text.size() == 7)
                    bits = (bits << 8) | 0xff;
                value = Color::FromBytes((bits >> 24) & 0xff, (bits >> 16) & 0xff, (bits >> 8) & 0xff, bits & 0xff);
                return;
            } catch (...) {
            }
        }
        context.Fail(json, "expected a colour such as \"#ffd569\" or [255, 213, 105, 255]");
        return;
    }
    // The initial 255 is the alpha when only three numbers are given.
    float numbers[4] = {255, 255, 255, 255};
    if (!ReadNumbers(json, numbers, 3, 4, context))
        return;
    // Checked before the casts to int, which drop any fraction: 12.7 becomes 12. The loop stops at
    // the array's size because At needs an existing element to report.
    for (std::size_t i = 0; i < json.Size(); ++i)
        if (!(numbers[i] >= 0 && numbers[i] <= 255)) {
            context.Fail(json.At(i), "expected a colour byte from 0 to 255, found " + NumberText(json.At(i)));
            return;
        }
    value = Color::FromBytes(
        static_cast<int>(numbers[0]), static_cast<int>(numbers[1]), static_cast<int>(numbers[2]), static_cast<int>(numbers[3]));
}

void ReadValue(const JsonView& json, Color32& value, ReadContext& context)
{
    // The Color overload returns nothing, so a grown error count is how its failure shows.
    // Comparing with the count beforehand keeps earlier, unrelated errors from blocking this
    // value.
    std::size_t errors = context.Errors().size();
    Color color;
    ReadValue(json, color, context);
    if (context.Errors().size() != errors)
        return;
    // Rounds to the nearest byte, so a channel of 0.5 gives 127.5 and then 128; clamping first
    // keeps the result within 0 to 255.
    auto byte = [](float channel) { return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255)); };
    value = {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}
