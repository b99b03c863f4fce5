/*
 * Finds the description of a component type by its name or its C++ type, and then a setting, event
 * or operation within it by name. The map by name owns the descriptions while the map by type only
 * points at them, so an entry has to stay in the first as long as the second refers to it.
 */
#include "platform/ComponentTypes.h"

const char* KindName(CallArgument::Kind kind)
{
    switch (kind) {
    case CallArgument::Kind::None:
        return "nothing";
    case CallArgument::Kind::Bool:
        return "a boolean";
    case CallArgument::Kind::Int:
        return "an integer";
    case CallArgument::Kind::Float:
        return "a number";
    case CallArgument::Kind::String:
        return "a string";
    case CallArgument::Kind::Object:
        return "an object";
    case CallArgument::Kind::Pointer:
        return "a pointer event";
    }
    // Reached by a value that has no case above, so a message still gets a word.
    return "something";
}

const SettingInfo* ComponentType::FindSetting(std::string_view setting) const
{
    // The first entry of that name wins. The result points into the list itself, so it lasts only
    // while that entry stays in place.
    for (auto& info : settings)
        if (info.name == setting)
            return &info;
    return nullptr;
}

const EventInfo* ComponentType::FindEvent(std::string_view event) const
{
    for (auto& info : events)
        if (info.name == event)
            return &info;
    return nullptr;
}

const OperationInfo* ComponentType::FindOperation(std::string_view operation) const
{
    for (auto& info : operations)
        if (info.name == operation)
            return &info;
    return nullptr;
}

const ComponentType* ComponentTypes::Find(std::string_view name) const
{
    auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second.get();
}

const ComponentType* ComponentTypes::Find(std::type_index type) const
{
    auto found = byType_.find(type);
    return found == byType_.end() ? nullptr : found->second;
}

std::string ComponentTypes::NameOf(std::type_index type) const
{
    auto found = byType_.find(type);
    // An unknown type gets a general phrase instead of a failure.
    return found == byType_.end() ? "a component" : found->second->name;
}

std::vector<std::string> ComponentTypes::Names() const
{
    std::vector<std::string> names;
    for (auto& [name, type] : byName_)
        names.push_back(name);
    return names;
}
