#include "platform/Json.h"

#include <nlohmann/json.hpp>

using JsonNode = nlohmann::json;

namespace {
const JsonNode& Node(const void* node) { return *static_cast<const JsonNode*>(node); }

std::string EscapePointerToken(std::string_view token)
{
    std::string escaped;
    for (char c : token) {
        if (c == '~')
            escaped += "~0";
        else if (c == '/')
            escaped += "~1";
        else
            escaped += c;
    }
    return escaped;
}
}

struct JsonDocument::Storage {
    JsonNode root;
};

JsonDocument::~JsonDocument() = default;

Result<std::shared_ptr<JsonDocument>> JsonDocument::Parse(std::string_view text, std::string_view fileName)
{
    std::shared_ptr<JsonDocument> document(new JsonDocument());
    document->fileName_ = std::string(fileName);
    document->storage_ = std::make_unique<Storage>();
    try {
        document->storage_->root = JsonNode::parse(text.begin(), text.end());
    } catch (const JsonNode::parse_error& error) {
        // The parser's message gives the line and column.
        std::string message = error.what();
        auto at = message.find("parse error");
        return DataError{std::string(fileName), "", at == std::string::npos ? message : message.substr(at)};
    }
    return document;
}

JsonView JsonDocument::Root() const { return JsonView(&storage_->root, ""); }

bool JsonView::IsNull() const { return Node(node_).is_null(); }
bool JsonView::IsBool() const { return Node(node_).is_boolean(); }
bool JsonView::IsNumber() const { return Node(node_).is_number(); }
bool JsonView::IsInteger() const
{
    const JsonNode& node = Node(node_);
    if (node.is_number_integer())
        return true;
    if (node.is_number_float()) {
        double value = node.get<double>();
        return value == static_cast<double>(static_cast<long long>(value));
    }
    return false;
}
bool JsonView::IsString() const { return Node(node_).is_string(); }
bool JsonView::IsArray() const { return Node(node_).is_array(); }
bool JsonView::IsObject() const { return Node(node_).is_object(); }
bool JsonView::AsBool() const { return Node(node_).get<bool>(); }
double JsonView::AsNumber() const { return Node(node_).get<double>(); }
long long JsonView::AsInteger() const
{
    const JsonNode& node = Node(node_);
    return node.is_number_integer() ? node.get<long long>() : static_cast<long long>(node.get<double>());
}
std::string JsonView::AsString() const { return Node(node_).get<std::string>(); }
std::size_t JsonView::Size() const { return Node(node_).size(); }

JsonView JsonView::At(std::size_t index) const
{
    return JsonView(&Node(node_).at(index), pointer_ + "/" + std::to_string(index));
}

std::optional<JsonView> JsonView::Member(std::string_view name) const
{
    const JsonNode& node = Node(node_);
    if (!node.is_object())
        return std::nullopt;
    auto found = node.find(std::string(name));
    if (found == node.end())
        return std::nullopt;
    return JsonView(&*found, pointer_ + "/" + EscapePointerToken(name));
}

std::vector<std::string> JsonView::MemberNames() const
{
    std::vector<std::string> names;
    const JsonNode& node = Node(node_);
    if (node.is_object())
        for (auto& item : node.items())
            names.push_back(item.key());
    return names;
}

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

void ReadValue(const JsonView& json, bool& value, ReadContext& context)
{
    if (json.IsBool())
        value = json.AsBool();
    else
        context.Fail(json, "expected true or false, found " + json.KindName());
}

void ReadValue(const JsonView& json, int& value, ReadContext& context)
{
    if (json.IsInteger())
        value = static_cast<int>(json.AsInteger());
    else
        context.Fail(json, "expected an integer, found " + json.KindName());
}

void ReadValue(const JsonView& json, float& value, ReadContext& context)
{
    if (json.IsNumber())
        value = static_cast<float>(json.AsNumber());
    else
        context.Fail(json, "expected a number, found " + json.KindName());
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
bool ReadNumbers(const JsonView& json, float* out, std::size_t minimum, std::size_t maximum, ReadContext& context)
{
    if (!json.IsArray() || json.Size() < minimum || json.Size() > maximum) {
        context.Fail(json, "expected an array of " + std::to_string(minimum) + (minimum == maximum ? "" : " to " + std::to_string(maximum)) + " numbers, found " + json.KindName());
        return false;
    }
    for (std::size_t i = 0; i < json.Size(); ++i) {
        JsonView item = json.At(i);
        if (!item.IsNumber()) {
            context.Fail(item, "expected a number, found " + item.KindName());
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
    float numbers[4] = {255, 255, 255, 255};
    if (ReadNumbers(json, numbers, 3, 4, context))
        value = Color::FromBytes(static_cast<int>(numbers[0]), static_cast<int>(numbers[1]), static_cast<int>(numbers[2]), static_cast<int>(numbers[3]));
}
