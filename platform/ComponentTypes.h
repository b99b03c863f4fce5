// What scene data may do with each component type: its settings (by the
// names used in code), its events and the operations that events and
// buttons may be bound to. Each type registers once, from member pointers:
//
//   types.Add<TapDetection>("TapDetection")
//       .Setting("isAnswer", &TapDetection::isAnswer)
//       .Event("OnComplete", &TapDetection::OnComplete)
//       .Operation("SetIsAnswer", &TapDetection::SetIsAnswer);
#pragma once

#include <algorithm>
#include <cassert>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "platform/Component.h"
#include "platform/Json.h"
#include "platform/Picture.h"
#include "platform/PointerEvent.h"
#include "platform/SceneEvent.h"
#include "platform/SceneObject.h"

// What a reading of scene data resolves (the scene loader's read context):
// ReadContext::Scene() hands it to the readers below.
class SceneReading {
public:
    virtual ~SceneReading() = default;
    virtual SceneObject* FindObject(std::string_view path) const = 0;
    // A missing resource is a placeholder and a warning at `where`.
    virtual Picture LoadPicture(const std::string& name, const JsonView& where) = 0;
    virtual SoundClip LoadSound(const std::string& name, const JsonView& where) = 0;
    // The name scene data uses for a registered component type.
    virtual std::string ComponentTypeName(std::type_index type) const = 0;
};

// References in scene data: objects by path (from the scene root, or "./A"
// from the object being set up), components by the type a setting expects,
// pictures and sounds by resource name.
void ReadValue(const JsonView& json, SceneObject*& object, ReadContext& context);
void ReadValue(const JsonView& json, Picture& picture, ReadContext& context);
void ReadValue(const JsonView& json, SoundClip& clip, ReadContext& context);
// Reports that a referenced object lacks the component a setting expects.
void FailMissingComponent(const JsonView& json, std::type_index type, ReadContext& context);

template<typename T>
requires std::is_base_of_v<Component, T>
void ReadValue(const JsonView& json, T*& component, ReadContext& context)
{
    SceneObject* object = nullptr;
    ReadValue(json, object, context);
    component = object ? object->GetComponent<T>() : nullptr;
    if (object && !component)
        FailMissingComponent(json, typeid(T), context);
}

// The one value an event hands to a listener, or a literal from scene data.
struct CallArgument {
    enum class Kind { None, Bool, Int, Float, String, Object, Pointer };
    Kind kind = Kind::None;
    bool boolean = false;
    long long integer = 0;
    double number = 0;
    std::string text;
    SceneObject* object = nullptr;
    const PointerEvent* pointer = nullptr;
};

const char* KindName(CallArgument::Kind kind);

template<typename P>
struct ParameterTraits;
template<>
struct ParameterTraits<bool> {
    static constexpr auto kind = CallArgument::Kind::Bool;
    static bool Extract(const CallArgument& a) { return a.boolean; }
};
template<>
struct ParameterTraits<int> {
    static constexpr auto kind = CallArgument::Kind::Int;
    static int Extract(const CallArgument& a) { return static_cast<int>(a.integer); }
};
template<>
struct ParameterTraits<float> {
    static constexpr auto kind = CallArgument::Kind::Float;
    static float Extract(const CallArgument& a) { return static_cast<float>(a.number); }
};
template<>
struct ParameterTraits<std::string> {
    static constexpr auto kind = CallArgument::Kind::String;
    static const std::string& Extract(const CallArgument& a) { return a.text; }
};
template<>
struct ParameterTraits<const std::string&> : ParameterTraits<std::string> {
};
template<>
struct ParameterTraits<SceneObject*> {
    static constexpr auto kind = CallArgument::Kind::Object;
    static SceneObject* Extract(const CallArgument& a) { return a.object; }
};
template<>
struct ParameterTraits<const PointerEvent&> {
    static constexpr auto kind = CallArgument::Kind::Pointer;
    static const PointerEvent& Extract(const CallArgument& a) { return *a.pointer; }
};
// A component parameter is bound to an object; the call finds the component on it.
template<typename T>
requires std::is_base_of_v<Component, T>
struct ParameterTraits<T*> {
    static constexpr auto kind = CallArgument::Kind::Object;
    static T* Extract(const CallArgument& a) { return a.object ? a.object->GetComponent<T>() : nullptr; }
};

struct SettingInfo {
    std::string name;
    std::function<void(Component&, const JsonView&, ReadContext&)> read;
    // For a setting that refers to objects or their components: the objects
    // it holds now, none when scene data left it out. Empty for other settings.
    std::function<std::vector<const SceneObject*>(const Component&)> references;
    // For the same settings: makes it refer to these objects (for a
    // component setting, to their components of its type).
    std::function<void(Component&, const std::vector<SceneObject*>&)> assign;
};

// Where a component's own code finds a reference that scene data leaves out:
// an object by path (from the scene root, or "./" from the component's own
// object), then down by child indexes; for a list, that object's children
// `first` to `last`, in index order.
struct FixedPlace {
    std::string path;
    std::vector<std::size_t> down;
    bool children = false;
    std::size_t first = 0;
    std::size_t last = 0;
};

inline FixedPlace ChildrenOf(std::string path, std::size_t first, std::size_t last, std::vector<std::size_t> down = {})
{
    return {std::move(path), std::move(down), true, first, last};
}

// A reference the component cannot do without. `outwit check` reports a
// scene that leaves it out, or points it at an object that lacks `kind`,
// before the game ever starts the component.
struct RequiredReference {
    std::string setting;
    std::type_index kind = typeid(SceneObject);  // SceneObject: any object will do
    std::function<std::vector<const SceneObject*>(const Component&)> references;
    // Whether an object carries `kind`; empty when any object will do.
    std::function<bool(const SceneObject&)> carriesKind;
    // Where the component finds it when scene data leaves the setting out;
    // no path when scene data must set it. The scene loader looks there once
    // every object exists, and warns, naming the file and the component, of
    // what it does not find, so that `outwit check` refuses the scene and
    // the game logs it and plays on without that part.
    FixedPlace place;
    std::function<void(Component&, const std::vector<SceneObject*>&)> assign;
};

struct EventInfo {
    std::string name;
    CallArgument::Kind argument = CallArgument::Kind::None;
    std::function<void(Component&, std::function<void(const CallArgument&)>)> addListener;
};

struct OperationInfo {
    std::string name;
    CallArgument::Kind parameter = CallArgument::Kind::None;
    std::function<void(Component&, const CallArgument&)> call;
};

struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    std::function<Component&(SceneObject&)> create;
    std::vector<SettingInfo> settings;
    std::vector<EventInfo> events;
    std::vector<OperationInfo> operations;
    std::vector<RequiredReference> requiredReferences;

    const SettingInfo* FindSetting(std::string_view setting) const;
    const EventInfo* FindEvent(std::string_view event) const;
    const OperationInfo* FindOperation(std::string_view operation) const;
};

namespace detail {
template<typename... A>
EventOf<A...> EventBase(const EventOf<A...>*);

template<typename... A>
constexpr CallArgument::Kind EventArgumentKind(const EventOf<A...>*)
{
    if constexpr (sizeof...(A) == 0)
        return CallArgument::Kind::None;
    else
        return ParameterTraits<A...>::kind;
}

// The objects a reference setting holds: an object, a component (its
// object) or a list of either; nullptr entries are what scene data left out.
inline const SceneObject* ReferencedObject(const SceneObject* object) { return object; }
inline const SceneObject* ReferencedObject(const Component* component) { return component ? &component->Object() : nullptr; }

template<typename M>
constexpr bool isReference = std::is_convertible_v<M, const SceneObject*> || std::is_convertible_v<M, const Component*>;

template<typename M>
struct ReferenceList : std::false_type {
};
template<typename E>
struct ReferenceList<std::vector<E>> : std::bool_constant<isReference<E>> {
};

inline void AssignReference(SceneObject*& field, SceneObject* object) { field = object; }
template<typename T>
requires std::is_base_of_v<Component, T>
void AssignReference(T*& field, SceneObject* object) { field = object ? object->GetComponent<T>() : nullptr; }

template<typename M>
void AssignReferences(M& field, const std::vector<SceneObject*>& objects)
{
    if constexpr (ReferenceList<M>::value) {
        field.clear();
        for (SceneObject* object : objects)
            AssignReference(field.emplace_back(), object);
    } else {
        AssignReference(field, objects.empty() ? nullptr : objects.front());
    }
}

template<typename M>
std::vector<const SceneObject*> ReferencedObjects(const M& value)
{
    std::vector<const SceneObject*> objects;
    if constexpr (ReferenceList<M>::value) {
        for (auto& element : value)
            if (auto* object = ReferencedObject(element))
                objects.push_back(object);
    } else if (auto* object = ReferencedObject(value)) {
        objects.push_back(object);
    }
    return objects;
}

inline CallArgument ToArgument() { return {}; }
inline CallArgument ToArgument(SceneObject* object)
{
    CallArgument argument;
    argument.kind = CallArgument::Kind::Object;
    argument.object = object;
    return argument;
}
inline CallArgument ToArgument(const PointerEvent& pointer)
{
    CallArgument argument;
    argument.kind = CallArgument::Kind::Pointer;
    argument.pointer = &pointer;
    return argument;
}
}

template<typename C>
class ComponentTypeBuilder {
public:
    explicit ComponentTypeBuilder(ComponentType& type)
        : type_(type)
    {
    }

    template<typename M>
    ComponentTypeBuilder& Setting(std::string name, M C::*member)
    {
        SettingInfo info;
        info.name = std::move(name);
        info.read = [member](Component& component, const JsonView& json, ReadContext& context) {
            ReadValue(json, static_cast<C&>(component).*member, context);
        };
        if constexpr (detail::isReference<M> || detail::ReferenceList<M>::value) {
            info.references = [member](const Component& component) {
                return detail::ReferencedObjects(static_cast<const C&>(component).*member);
            };
            info.assign = [member](Component& component, const std::vector<SceneObject*>& objects) {
                detail::AssignReferences(static_cast<C&>(component).*member, objects);
            };
        }
        type_.settings.push_back(std::move(info));
        return *this;
    }

    // Marks a reference setting, registered above, as one the component
    // cannot do without: set, and each object it names carrying a `Kind`
    // (SceneObject: any object). One line per reference, beside its setting.
    template<typename Kind = SceneObject>
    ComponentTypeBuilder& Requires(std::string setting)
    {
        auto found = std::find_if(
            type_.settings.begin(), type_.settings.end(), [&](const SettingInfo& info) { return info.name == setting; });
        bool known = found != type_.settings.end() && found->references;
        assert(known && "Requires names a reference setting registered before it");
        if (!known)
            return *this;
        RequiredReference required;
        required.setting = std::move(setting);
        required.kind = typeid(Kind);
        required.references = found->references;
        if constexpr (!std::is_same_v<Kind, SceneObject>)
            required.carriesKind = [](const SceneObject& object) { return object.GetComponent<Kind>() != nullptr; };
        type_.requiredReferences.push_back(std::move(required));
        return *this;
    }

    // The same, for a reference the component's code finds at a fixed place
    // in its scene unless scene data sets it.
    template<typename Kind = SceneObject>
    ComponentTypeBuilder& Requires(std::string setting, FixedPlace place)
    {
        std::size_t before = type_.requiredReferences.size();
        Requires<Kind>(setting);
        if (type_.requiredReferences.size() == before)
            return *this;
        RequiredReference& required = type_.requiredReferences.back();
        required.place = std::move(place);
        required.assign = type_.FindSetting(setting)->assign;
        return *this;
    }
    template<typename Kind = SceneObject>
    ComponentTypeBuilder& Requires(std::string setting, std::string path)
    {
        FixedPlace place;
        place.path = std::move(path);
        return Requires<Kind>(std::move(setting), std::move(place));
    }

    template<typename B, typename M>
    requires(std::is_base_of_v<B, C> && !std::is_same_v<B, C>) ComponentTypeBuilder& Setting(std::string name, M B::*member)
    {
        return Setting(std::move(name), static_cast<M C::*>(member));
    }

    template<typename B, typename E>
    requires(std::is_base_of_v<B, C> && !std::is_same_v<B, C> && requires {
        detail::EventBase(static_cast<const E*>(nullptr));
    }) ComponentTypeBuilder& Event(std::string name, E B::*member)
    {
        return Event(std::move(name), static_cast<E C::*>(member));
    }

    template<typename E>
    ComponentTypeBuilder& Event(std::string name, E C::*member)
    {
        using Base = decltype(detail::EventBase(static_cast<const E*>(nullptr)));
        EventInfo info;
        info.name = std::move(name);
        info.argument = detail::EventArgumentKind(static_cast<const Base*>(nullptr));
        info.addListener = [member](Component& component, std::function<void(const CallArgument&)> listener) {
            Base& event = static_cast<C&>(component).*member;
            event.AddListener([listener = std::move(listener)](auto&&... args) { listener(detail::ToArgument(args...)); });
        };
        type_.events.push_back(std::move(info));
        return *this;
    }

    ComponentTypeBuilder& Operation(std::string name, void (C::*operation)())
    {
        type_.operations.push_back({std::move(name), CallArgument::Kind::None,
            [operation](Component& component, const CallArgument&) { (static_cast<C&>(component).*operation)(); }});
        return *this;
    }

    template<typename P>
    ComponentTypeBuilder& Operation(std::string name, void (C::*operation)(P))
    {
        type_.operations.push_back(
            {std::move(name), ParameterTraits<P>::kind, [operation](Component& component, const CallArgument& argument) {
                 (static_cast<C&>(component).*operation)(ParameterTraits<P>::Extract(argument));
             }});
        return *this;
    }

    // Operations inherited from a base class register through the base's type.
    template<typename B, typename... P>
    requires(std::is_base_of_v<B, C> && !std::is_same_v<B, C>) ComponentTypeBuilder& Operation(
        std::string name, void (B::*operation)(P...))
    {
        return Operation(std::move(name), static_cast<void (C::*)(P...)>(operation));
    }

private:
    ComponentType& type_;
};

class ComponentTypes {
public:
    // A name registers once. A second registration is a programmer's
    // mistake: it asserts, and otherwise fills a description nothing finds,
    // so the first stays whole for every table that points to it.
    template<typename C>
    ComponentTypeBuilder<C> Add(std::string name)
    {
        auto type = std::make_unique<ComponentType>();
        type->name = name;
        type->type = typeid(C);
        type->create = [](SceneObject& object) -> Component& { return object.AddComponent<C>(); };
        auto& added = *type;
        auto [slot, isNew] = byName_.try_emplace(std::move(name));
        assert(isNew && "a component type name is registered once");
        if (!isNew) {
            refused_.push_back(std::move(type));
            return ComponentTypeBuilder<C>(added);
        }
        slot->second = std::move(type);
        byType_[typeid(C)] = &added;
        return ComponentTypeBuilder<C>(added);
    }

    const ComponentType* Find(std::string_view name) const;
    // The registered type of a component, nullptr when it was never registered.
    const ComponentType* Find(std::type_index type) const;
    // The registered name of a type, for messages; "a component" when unknown.
    std::string NameOf(std::type_index type) const;
    std::vector<std::string> Names() const;

private:
    std::map<std::string, std::unique_ptr<ComponentType>, std::less<>> byName_;
    std::map<std::type_index, const ComponentType*> byType_;
    std::vector<std::unique_ptr<ComponentType>> refused_;
};
