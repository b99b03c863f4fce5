// A read-only view of a parsed JSON document that knows its own JSON
// pointer, so that every error can say where it is, and the reader that
// fills records by member name: unknown members are ignored and missing ones
// stay as they are.
#pragma once

#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "platform/EnumNames.h"
#include "platform/Math.h"
#include "platform/Result.h"

class JsonDocument;
class SceneReading;

class JsonView {
public:
    JsonView(const void* node, std::string pointer)
        : node_(node)
        , pointer_(std::move(pointer))
    {
    }

    bool IsNull() const;
    bool IsBool() const;
    bool IsNumber() const;
    bool IsInteger() const;
    bool IsString() const;
    bool IsArray() const;
    bool IsObject() const;
    bool AsBool() const;
    double AsNumber() const;
    long long AsInteger() const;
    std::string AsString() const;
    std::size_t Size() const;
    JsonView At(std::size_t index) const;
    std::optional<JsonView> Member(std::string_view name) const;
    std::vector<std::string> MemberNames() const;
    // "a string", "an array", ... for messages.
    std::string KindName() const;
    // The value as compact JSON text, as a person reads it back.
    std::string Text() const;

    const std::string& Pointer() const { return pointer_; }
    const void* RawNode() const { return node_; }

private:
    const void* node_;
    std::string pointer_;
};

// Owns a parsed document; views into it live as long as it does.
class JsonDocument {
public:
    static Result<std::shared_ptr<JsonDocument>> Parse(std::string_view text, std::string_view fileName);
    ~JsonDocument();
    JsonView Root() const;
    const std::string& FileName() const { return fileName_; }

private:
    JsonDocument() = default;
    struct Storage;
    std::unique_ptr<Storage> storage_;
    std::string fileName_;
};

// Collects the errors found while reading values; scene loading extends it
// with lookups of objects and resources.
class ReadContext {
public:
    virtual ~ReadContext() = default;
    explicit ReadContext(std::string file)
        : file_(std::move(file))
    {
    }

    void Fail(const JsonView& where, std::string message) { errors_.push_back({file_, where.Pointer(), std::move(message)}); }
    const DataErrors& Errors() const { return errors_; }
    const std::string& File() const { return file_; }
    // What a reading of scene data knows besides the JSON (objects,
    // resources, component types); none for any other reading.
    virtual SceneReading* Scene() { return nullptr; }

private:
    std::string file_;
    DataErrors errors_;
};

// A record type lists its members once:
//   template<> struct RecordFields<Item> {
//       static constexpr auto fields = std::make_tuple(Field("key", &Item::key), ...);
//   };
template<typename T>
struct RecordFields;

template<typename Record, typename Member>
struct FieldDescription {
    const char* name;
    Member Record::*member;
};

template<typename Record, typename Member>
constexpr FieldDescription<Record, Member> Field(const char* name, Member Record::*member)
{
    return {name, member};
}

template<typename T, typename = void>
struct IsRecord : std::false_type {
};
template<typename T>
struct IsRecord<T, std::void_t<decltype(RecordFields<T>::fields)>> : std::true_type {
};

// The number as written, for messages.
std::string NumberText(const JsonView& json);
void ReadValue(const JsonView& json, bool& value, ReadContext& context);
void ReadValue(const JsonView& json, int& value, ReadContext& context);
void ReadValue(const JsonView& json, float& value, ReadContext& context);
void ReadValue(const JsonView& json, double& value, ReadContext& context);
void ReadValue(const JsonView& json, std::string& value, ReadContext& context);
void ReadValue(const JsonView& json, Vector2& value, ReadContext& context);
void ReadValue(const JsonView& json, Vector3& value, ReadContext& context);
void ReadValue(const JsonView& json, Color& value, ReadContext& context);
void ReadValue(const JsonView& json, Color32& value, ReadContext& context);

// An enumeration is written by name or by the number of a member; any other
// number is no member at all, whatever its range.
template<typename T>
requires std::is_enum_v<T>
void ReadValue(const JsonView& json, T& value, ReadContext& context)
{
    static_assert(HasEnumNames<T>::value, "an enumeration read from data lists its names (EnumNames) beside it");
    if (json.IsInteger()) {
        if (auto member = EnumList::FromNumber<T>(json.AsInteger())) {
            value = *member;
            return;
        }
        std::string members;
        for (std::size_t i = 0; i < EnumList::Count<T>(); ++i)
            members += (i ? ", " : "") + std::to_string(static_cast<long long>(EnumList::At<T>(i))) + " ("
                + EnumNames<T>::names[i] + ")";
        context.Fail(json, "expected one of the enumeration's values " + members + ", found " + std::to_string(json.AsInteger()));
        return;
    }
    if (json.IsString()) {
        auto text = json.AsString();
        if (auto member = EnumList::FromName<T>(text))
            value = *member;
        else
            context.Fail(json, "unknown value \"" + text + "\"");
        return;
    }
    context.Fail(json, "expected an enumeration value, found " + json.KindName());
}

template<typename T>
void ReadValue(const JsonView& json, std::vector<T>& values, ReadContext& context);

template<typename T>
requires IsRecord<T>::value void ReadValue(const JsonView& json, T& record, ReadContext& context)
{
    if (!json.IsObject()) {
        context.Fail(json, "expected an object, found " + json.KindName());
        return;
    }
    std::apply(
        [&](const auto&... field) {
            (([&] {
                if (auto member = json.Member(field.name))
                    ReadValue(*member, record.*(field.member), context);
            }()),
                ...);
        },
        RecordFields<T>::fields);
}

template<typename T>
void ReadValue(const JsonView& json, std::vector<T>& values, ReadContext& context)
{
    if (!json.IsArray()) {
        context.Fail(json, "expected an array, found " + json.KindName());
        return;
    }
    values.clear();
    values.resize(json.Size());
    for (std::size_t i = 0; i < json.Size(); ++i)
        ReadValue(json.At(i), values[i], context);
}

// Parses a whole text into a record; the first error found is returned.
template<typename T>
Result<T> ReadRecord(std::string_view text, std::string_view fileName)
{
    auto document = JsonDocument::Parse(text, fileName);
    if (!document)
        return document.Error();
    ReadContext context{std::string(fileName)};
    T record{};
    ReadValue(document.Value()->Root(), record, context);
    if (!context.Errors().empty())
        return context.Errors().front();
    return record;
}
