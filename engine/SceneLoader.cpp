/*
 * Turns a scene file and the files it includes into detached object trees with configured
 * components. Builder first creates the objects and queues their components in pending; Configure
 * then reads settings and event bindings, when a path can also reach an object written later.
 * LoadFile runs both steps, the second once for each file, so that errors name the file they stand
 * in. Problems in the data are collected in the SceneLoadResult, so one load can report several.
 * The ReadValue overloads turn paths and resource names into objects, pictures and sounds through
 * SceneReadContext.
 */
#include "engine/SceneLoader.h"

#include <functional>

#include "engine/ObjectPath.h"
#include "engine/ResourceStore.h"
#include "engine/World.h"
#include "platform/ComponentTypes.h"
#include "platform/ObjectPath.h"

namespace {
// Compared with the size of includeStack, where the file being loaded takes the first place.
constexpr int maximumIncludeDepth = 8;
// Written in a binding where a component type would stand, to reach operations of the object
// itself.
constexpr const char* objectPseudoType = "SceneObject";

// A member outside this set is reported, so a misspelt "postion" does not silently leave the
// default in place.
const std::set<std::string, std::less<>> objectMembers{
    "name", "active", "position", "rotation", "scale", "size", "pivot", "components", "children", "include"};

// A component waiting for its settings until every object exists.
struct PendingComponent {
    // Component and object belong to the trees in the load result; the queue does not own them.
    Component* component;
    const ComponentType* type;
    SceneObject* object;
    JsonView spec;
    std::shared_ptr<JsonDocument> document;  // keeps the view alive
};

// The state of one load. LoadFile fills these members by position, so adding or moving one means
// changing the initialiser there.
struct Builder {
    World& world;
    ResourceStore& resources;
    const ComponentTypes& types;
    SceneLoadResult& result;
    std::vector<PendingComponent> pending;
    // Resource names of the files now being read, outermost first; meeting one of them again means
    // a cycle.
    std::vector<std::string> includeStack;
    // The scene's own file, named beside errors in the files it includes.
    std::string sceneFile;
    // Set when a file that scenes include is loaded by itself. Paths from the root may then name
    // objects of the including scene, so FindAtFixedPlace does not look them up.
    bool includedPart = false;

    // Records the error with its place in the JSON and returns, leaving it to the caller to skip
    // the entry or go on.
    void Fail(const std::string& file, const JsonView& where, std::string message)
    {
        result.errors.push_back({file, where.Pointer(), std::move(message)});
    }

    // Returns nullptr once the reason is recorded. A file that cannot be read is reported at the
    // include that asked for it, if `where` is given; a file that does not parse is reported with
    // the parser's own error.
    std::shared_ptr<JsonDocument> Open(const std::string& resourceName, const std::string& requestingFile, const JsonView* where)
    {
        auto text = resources.LoadText(resourceName);
        if (!text) {
            if (where)
                Fail(requestingFile, *where, "cannot include \"" + resourceName + "\": " + text.Error().message);
            else
                result.errors.push_back(text.Error());
            return nullptr;
        }
        // Value() needs no check here, because LoadText has just resolved the same name with the
        // same extension.
        std::string file = resources.Resolve(resourceName, ".json").Value().string();
        auto document = JsonDocument::Parse(text.Value(), file);
        if (!document) {
            result.errors.push_back(document.Error());
            return nullptr;
        }
        return document.Value();
    }

    // Builds the entries of an "objects" or "children" array under a parent
    // (nullptr: scene roots).
    void BuildList(const JsonView& list, SceneObject* parent, const std::shared_ptr<JsonDocument>& document)
    {
        const std::string& file = document->FileName();
        if (!list.IsArray()) {
            Fail(file, list, "expected an array of objects, found " + list.KindName());
            return;
        }
        // A bad entry is reported and skipped, so the entries after it are still built and
        // checked.
        for (std::size_t i = 0; i < list.Size(); ++i) {
            JsonView entry = list.At(i);
            if (!entry.IsObject()) {
                Fail(file, entry, "expected an object, found " + entry.KindName());
                continue;
            }
            // Such an entry stands for the other file's objects, which take its place under the
            // same parent. Its other members are not read.
            if (auto include = entry.Member("include")) {
                Include(*include, parent, document);
                continue;
            }
            BuildObject(entry, parent, document);
        }
    }

    void Include(const JsonView& include, SceneObject* parent, const std::shared_ptr<JsonDocument>& document)
    {
        const std::string& file = document->FileName();
        if (!include.IsString()) {
            Fail(file, include, "expected the resource name of a scene file, found " + include.KindName());
            return;
        }
        std::string name = include.AsString();
        // Only files still open are compared: the same file may be included twice side by side,
        // but a file that includes one including it again is stopped.
        if (std::find(includeStack.begin(), includeStack.end(), name) != includeStack.end()) {
            Fail(file, include, "\"" + name + "\" includes itself");
            return;
        }
        if (includeStack.size() >= maximumIncludeDepth) {
            Fail(file, include,
                "including \"" + name + "\" goes deeper than " + std::to_string(maximumIncludeDepth) + " includes");
            return;
        }
        auto included = Open(name, file, &include);
        if (!included)
            return;
        auto objects = included->Root().Member("objects");
        if (!objects) {
            Fail(included->FileName(), included->Root(), "missing member \"objects\"");
            return;
        }
        // On the stack only while its objects are built; left there, a second include of the same
        // file would look like a cycle.
        includeStack.push_back(name);
        BuildList(*objects, parent, included);
        includeStack.pop_back();
    }

    // An absent member leaves the value as the caller set it, which is how the defaults in
    // BuildObject survive.
    template<typename T>
    void ReadTransform(const JsonView& spec, const char* member, T& value, ReadContext& context)
    {
        if (auto json = spec.Member(member))
            ReadValue(*json, value, context);
    }

    // Creates one object, queues its components and descends into its children. Errors do not stop
    // it: an object without a name is still built, so mistakes further down are found in the same
    // load.
    void BuildObject(const JsonView& spec, SceneObject* parent, const std::shared_ptr<JsonDocument>& document)
    {
        const std::string& file = document->FileName();
        ReadContext context(file);
        std::string name;
        if (auto json = spec.Member("name"))
            ReadValue(*json, name, context);
        else
            Fail(file, spec, "missing member \"name\"");
        for (auto& member : spec.MemberNames())
            if (!objectMembers.contains(member))
                Fail(file, *spec.Member(member), "unknown member \"" + member + "\" of an object");

        auto owned = world.NewDetachedObject(name);
        SceneObject& object = *owned;
        bool active = true;
        Vector3 position;
        float rotation = 0;
        Vector3 scale{1, 1, 1};
        // Size and pivot start from the new object's own values, so setting them back changes
        // nothing when the file leaves them out.
        Vector2 size = object.Size();
        Vector2 pivot = object.Pivot();
        ReadTransform(spec, "active", active, context);
        ReadTransform(spec, "position", position, context);
        ReadTransform(spec, "rotation", rotation, context);
        // A scale of two numbers leaves depth alone: [2, 3] ends as (2, 3, 1), whatever the reader
        // put into z.
        if (auto json = spec.Member("scale")) {
            ReadValue(*json, scale, context);
            if (json->IsArray() && json->Size() == 2)
                scale.z = 1;
        }
        ReadTransform(spec, "size", size, context);
        ReadTransform(spec, "pivot", pivot, context);
        // This context lives only for this object, so its errors must be copied out before it
        // goes.
        for (auto& error : context.Errors())
            result.errors.push_back(error);
        object.SetActive(active);
        object.SetLocalPosition(position);
        object.SetLocalRotation(rotation);
        object.SetLocalScale(scale);
        object.SetSize(size);
        object.SetPivot(pivot);

        if (auto components = spec.Member("components")) {
            if (!components->IsArray())
                Fail(file, *components, "expected an array of components, found " + components->KindName());
            else
                for (std::size_t i = 0; i < components->Size(); ++i)
                    BuildComponent(components->At(i), object, document);
        }

        // Taken before the owning pointer is handed over: `owned` is of no use afterwards, but the
        // object stays where it is.
        SceneObject* built = &object;
        if (parent)
            world.AddDetachedChild(*parent, std::move(owned));
        else
            result.roots.push_back(std::move(owned));
        // Children follow the object's own components, so pending is filled depth first, in the
        // order of the file.
        if (auto children = spec.Member("children"))
            BuildList(*children, built, document);
    }

    // Creates the component at once but only queues its settings. As the components of the whole
    // scene exist before Configure runs, a binding can name one that is written further down.
    void BuildComponent(const JsonView& spec, SceneObject& object, const std::shared_ptr<JsonDocument>& document)
    {
        const std::string& file = document->FileName();
        if (!spec.IsObject()) {
            Fail(file, spec, "expected a component object, found " + spec.KindName());
            return;
        }
        // The type is settled before anything is created, so a faulty entry leaves no component
        // behind while the object keeps its others.
        auto typeName = spec.Member("type");
        if (!typeName || !typeName->IsString()) {
            Fail(file, spec, "a component needs a \"type\" string");
            return;
        }
        const ComponentType* type = types.Find(typeName->AsString());
        if (!type) {
            Fail(file, *typeName, "unknown component type \"" + typeName->AsString() + "\"");
            return;
        }
        Component& component = type->create(object);
        // The document goes along because the view points into it, and an included file's document
        // would otherwise be freed when Include returns.
        pending.push_back({&component, type, &object, spec, document});
    }

    // Applies the queued settings in the order they were queued. The items in pending must come
    // from the context's file, since errors are reported under that name.
    void Configure(SceneReadContext& context)
    {
        for (auto& item : pending) {
            // Paths "." and "./..." are resolved from this object, so it has to be set before any
            // value is read.
            context.self = item.object;
            for (auto& member : item.spec.MemberNames()) {
                if (member == "type")
                    continue;
                JsonView value = *item.spec.Member(member);
                // Common to the component types and handled ahead of their own settings. If the
                // member is left out, SetEnabled is not called.
                if (member == "enabled") {
                    bool enabled = true;
                    ReadValue(value, enabled, context);
                    item.component->SetEnabled(enabled);
                } else if (auto* setting = item.type->FindSetting(member)) {
                    setting->read(*item.component, value, context);
                } else if (auto* event = item.type->FindEvent(member)) {
                    Bind(*item.component, *event, value, context);
                } else {
                    context.Fail(value, "unknown setting \"" + member + "\" of " + item.type->name);
                }
            }
            // A setting written in the file wins; the fixed place serves only one that was left
            // out, and only where the type gives a path.
            for (auto& required : item.type->requiredReferences)
                if (!required.place.path.empty() && !item.spec.Member(required.setting))
                    FindAtFixedPlace(item, required, context);
        }
    }

    // Fills a reference from the place its type prescribes: the object at the path, then down by
    // child index, then that object or a range of its children. Problems here are warnings. If the
    // path or a step down leads nowhere, assign is not called and the component keeps what it had.
    void FindAtFixedPlace(const PendingComponent& item, const RequiredReference& required, SceneReadContext& context)
    {
        const FixedPlace& place = required.place;
        bool fromTheRoot = !place.path.starts_with("./");
        // Only components written in the file itself are passed over; those from files it includes
        // are still looked up.
        if (includedPart && fromTheRoot && context.File() == sceneFile)
            return;
        auto warn = [&](const std::string& message) {
            // Below its own object a part is the same in every scene; from the root it depends on the scene.
            std::string scene = !fromTheRoot || sceneFile == context.File() ? "" : " (in " + sceneFile + ")";
            if (context.warnings)
                context.warnings->push_back(
                    {context.File(), item.spec.Pointer(), item.type->name + "." + required.setting + ": " + message + scene});
        };
        SceneObject* object = context.FindObject(place.path);
        if (!object) {
            warn("no object at \"" + place.path + "\"");
            return;
        }
        // The indices apply one after the other: 0 then 2 means the third child of the first
        // child.
        for (std::size_t index : place.down) {
            if (index >= object->ChildCount()) {
                warn("\"" + ObjectPath(*object) + "\" has no child " + std::to_string(index));
                return;
            }
            object = object->Child(index);
        }
        std::vector<SceneObject*> objects;
        if (!place.children)
            objects.push_back(object);
        // The range includes its last index. From 2 to 4 under a parent with four children, 2 and
        // 3 are taken and 4 is warned about. Without place.children the loop does not run.
        for (std::size_t index = place.first; place.children && index <= place.last; ++index) {
            if (index < object->ChildCount())
                objects.push_back(object->Child(index));
            else
                warn("\"" + ObjectPath(*object) + "\" has no child " + std::to_string(index));
        }
        // This only warns; the object stays in the list that assign receives.
        if (required.carriesKind)
            for (SceneObject* each : objects)
                if (!required.carriesKind(*each))
                    warn("the object at \"" + ObjectPath(*each) + "\" has no " + types.NameOf(required.kind));
        required.assign(*item.component, objects);
    }

    // One entry of an event's list: {"target": path, "component": type,
    // "operation": name, "argument": literal | {"object": path}} or
    // "useEventArgument": true to pass the event's own argument on.
    void Bind(Component& source, const EventInfo& event, const JsonView& bindings, SceneReadContext& context)
    {
        // Kept in the context for BindObjectOperation, which is not handed the source component
        // itself.
        context.source = &source;
        if (!bindings.IsArray()) {
            context.Fail(bindings, "expected an array of bindings, found " + bindings.KindName());
            return;
        }
        // Each binding stands alone: a faulty one is reported and left out, and the rest are still
        // bound.
        for (std::size_t i = 0; i < bindings.Size(); ++i) {
            JsonView binding = bindings.At(i);
            if (!binding.IsObject()) {
                context.Fail(binding, "expected a binding object, found " + binding.KindName());
                continue;
            }
            auto target = binding.Member("target");
            auto componentName = binding.Member("component");
            auto operationName = binding.Member("operation");
            if (!target || !componentName || !operationName || !target->IsString() || !componentName->IsString()
                || !operationName->IsString()) {
                context.Fail(binding, "a binding needs \"target\", \"component\" and \"operation\" strings");
                continue;
            }
            // An unknown member is reported without ending the binding, so mistakes in its target
            // or operation come out in the same load.
            for (auto& member : binding.MemberNames())
                if (member != "target" && member != "component" && member != "operation" && member != "argument"
                    && member != "useEventArgument")
                    context.Fail(*binding.Member(member), "unknown member \"" + member + "\" of a binding");
            SceneObject* targetObject = context.FindObject(target->AsString());
            if (!targetObject) {
                context.Fail(*target, "no object at \"" + target->AsString() + "\"");
                continue;
            }
            if (componentName->AsString() == objectPseudoType) {
                BindObjectOperation(event, *targetObject, binding, *operationName, context);
                continue;
            }
            const ComponentType* type = types.Find(componentName->AsString());
            if (!type) {
                context.Fail(*componentName, "unknown component type \"" + componentName->AsString() + "\"");
                continue;
            }
            Component* targetComponent = nullptr;
            for (auto& component : targetObject->Components()) {
                // A reference to the object makes typeid give its actual type. The match is exact,
                // so a type derived from the one named does not count, and of several equal
                // components the first is taken.
                const Component& candidate = *component;
                if (std::type_index(typeid(candidate)) == type->type) {
                    targetComponent = component.get();
                    break;
                }
            }
            if (!targetComponent) {
                context.Fail(*target, "the object at \"" + target->AsString() + "\" has no " + type->name);
                continue;
            }
            const OperationInfo* operation = type->FindOperation(operationName->AsString());
            if (!operation) {
                context.Fail(*operationName, "unknown operation \"" + operationName->AsString() + "\" of " + type->name);
                continue;
            }
            bool passOn = false;
            if (auto use = binding.Member("useEventArgument"))
                ReadValue(*use, passOn, context);
            CallArgument literal;
            if (passOn) {
                // The kinds must be equal, with no conversion: an event that hands on an Int
                // cannot feed an operation that takes a Float.
                if (event.argument != operation->parameter) {
                    context.Fail(binding,
                        std::string("the event hands on ") + KindName(event.argument) + " but " + operation->name + " takes "
                            + KindName(operation->parameter));
                    continue;
                }
            } else if (!ReadLiteral(binding, *operation, literal, context)) {
                continue;
            }
            World* owner = &world;
            // The listener keeps an id and asks the world at each call, because the target may be
            // destroyed before the event fires. The world is held by plain pointer and must
            // outlive the listener.
            std::uint64_t targetId = targetComponent->Id();
            auto call = operation->call;
            event.addListener(source, [owner, targetId, call, literal, passOn](const CallArgument& argument) {
                // A listener whose target has gone does nothing.
                if (Component* live = owner->FindComponent(targetId))
                    call(*live, passOn ? argument : literal);
            });
        }
    }

    // Operations of the object itself, bound with "component": "SceneObject".
    void BindObjectOperation(const EventInfo& event, SceneObject& target, const JsonView& binding, const JsonView& operationName,
        SceneReadContext& context)
    {
        struct ObjectOperation {
            const char* name;
            CallArgument::Kind parameter;
            void (*apply)(SceneObject&, const CallArgument&);
        };
        // An operation added here must also be added to the list in the error message below.
        static const ObjectOperation operations[] = {
            {"SetActive", CallArgument::Kind::Bool,
                [](SceneObject& object, const CallArgument& argument) { object.SetActive(argument.boolean); }},
            {"SetAsLastSibling", CallArgument::Kind::None,
                [](SceneObject& object, const CallArgument&) { object.SetAsLastSibling(); }},
            {"Destroy", CallArgument::Kind::None, [](SceneObject& object, const CallArgument&) { object.Destroy(); }},
        };
        const ObjectOperation* operation = nullptr;
        for (auto& candidate : operations)
            if (operationName.AsString() == candidate.name)
                operation = &candidate;
        if (!operation) {
            context.Fail(operationName,
                "unknown operation \"" + operationName.AsString() + "\" of SceneObject (SetActive, SetAsLastSibling, Destroy)");
            return;
        }
        // The member's presence is enough to refuse the binding, even with the value false.
        if (auto use = binding.Member("useEventArgument")) {
            context.Fail(*use, std::string(operation->name) + " of an object takes no event argument");
            return;
        }
        CallArgument literal;
        // The entry is dressed as an OperationInfo so that ReadLiteral serves components and
        // objects alike; it uses only the name and the parameter kind.
        if (!ReadLiteral(binding, OperationInfo{operation->name, operation->parameter, {}}, literal, context))
            return;
        World* owner = &world;
        std::uint64_t targetId = target.Id();
        auto apply = operation->apply;
        // What the event hands over is ignored; the literal read at load time is copied into the
        // listener and used at each call.
        event.addListener(*context.source, [owner, targetId, apply, literal](const CallArgument&) {
            if (SceneObject* live = owner->FindObject(targetId))
                apply(*live, literal);
        });
    }

    // Reads "argument" as the kind the operation takes. It returns false once an error is
    // recorded, and the caller then drops the binding.
    bool ReadLiteral(const JsonView& binding, const OperationInfo& operation, CallArgument& literal, SceneReadContext& context)
    {
        auto argument = binding.Member("argument");
        literal.kind = operation.parameter;
        // An argument given to an operation that takes none is an error, not ignored.
        if (operation.parameter == CallArgument::Kind::None) {
            if (argument) {
                context.Fail(*argument, operation.name + " takes no argument");
                return false;
            }
            return true;
        }
        if (!argument) {
            context.Fail(binding,
                operation.name + " takes " + KindName(operation.parameter) + ": give \"argument\" or \"useEventArgument\"");
            return false;
        }
        // ReadValue returns nothing, so success is judged by the error count: 3 before and 4 after
        // means this argument failed. Comparing with 0 would blame it for earlier errors.
        std::size_t before = context.Errors().size();
        switch (operation.parameter) {
        case CallArgument::Kind::Bool:
            ReadValue(*argument, literal.boolean, context);
            break;
        case CallArgument::Kind::Int: {
            int value = 0;
            ReadValue(*argument, value, context);
            literal.integer = value;
            break;
        }
        case CallArgument::Kind::Float:
            ReadValue(*argument, literal.number, context);
            break;
        case CallArgument::Kind::String:
            ReadValue(*argument, literal.text, context);
            break;
        // An object is written as {"object": path}, which keeps it apart from a plain string
        // argument.
        case CallArgument::Kind::Object: {
            auto path = argument->Member("object");
            if (!argument->IsObject() || !path) {
                context.Fail(*argument, operation.name + " takes an object: give {\"object\": \"path\"}");
                break;
            }
            ReadValue(*path, literal.object, context);
            break;
        }
        // A pointer event exists only while the game runs, so no literal can be written for it.
        case CallArgument::Kind::Pointer:
            context.Fail(*argument, operation.name + " takes a pointer event: bind it with \"useEventArgument\"");
            break;
        case CallArgument::Kind::None:
            break;
        }
        return context.Errors().size() == before;
    }
};
}

// Resolves a path in three steps: relative to self for "." and "./...", then in the roots being
// loaded, then in the world. Without a self, relative paths fall through to the other two.
SceneObject* SceneReadContext::FindObject(std::string_view path) const
{
    if (path == "." && self)
        return self;
    if (path.starts_with("./") && self)
        return self->Find(path.substr(2));
    // The new roots come first because they are not in the world yet, and so that an object
    // already there with the same path does not win over the scene's own.
    if (SceneObject* found = FindInRoots(roots, path))
        return found;
    return world.FindByPath(path);
}

// A missing picture is a warning, so the scene still loads and gets the Picture marked missing.
// The store logs the name once, while this warns at each place in the file that uses it.
Picture SceneReadContext::LoadPicture(const std::string& name, const JsonView& where)
{
    Picture picture = resources.LoadPicture(name);
    if (picture.Data() && picture.Data()->missing && warnings)
        warnings->push_back({File(), where.Pointer(), "no picture \"" + name + "\""});
    return picture;
}

// Follows LoadPicture: a missing sound warns at its place in the file, if warnings are collected,
// and the clip is returned all the same.
SoundClip SceneReadContext::LoadSound(const std::string& name, const JsonView& where)
{
    SoundClip clip = resources.LoadSound(name);
    if (clip.Data() && clip.Data()->missing && warnings)
        warnings->push_back({File(), where.Pointer(), "no sound \"" + name + "\""});
    return clip;
}

std::string SceneReadContext::ComponentTypeName(std::type_index type) const { return types.NameOf(type); }

// Null in the file means no object and is no error. The result is cleared first, so a failure
// cannot leave an earlier pointer behind.
void ReadValue(const JsonView& json, SceneObject*& object, ReadContext& context)
{
    object = nullptr;
    if (json.IsNull())
        return;
    SceneReading* scene = context.Scene();
    if (!json.IsString()) {
        context.Fail(json, "expected the path of an object, found " + json.KindName());
        return;
    }
    // Without a scene there are no roots to search, so a path cannot be resolved.
    if (!scene) {
        context.Fail(json, "object references are only known in scenes");
        return;
    }
    object = scene->FindObject(json.AsString());
    if (!object)
        context.Fail(json, "no object at \"" + json.AsString() + "\"");
}

// Null gives an empty Picture without an error. A name that is allowed but has no file is left to
// the scene, which only warns.
void ReadValue(const JsonView& json, Picture& picture, ReadContext& context)
{
    picture = {};
    if (json.IsNull())
        return;
    SceneReading* scene = context.Scene();
    if (!json.IsString() || !scene) {
        context.Fail(json, "expected the resource name of a picture, found " + json.KindName());
        return;
    }
    std::string name = json.AsString();
    // Checked here to make a refused name an error; the store would treat it merely as a picture
    // that is missing.
    if (auto reason = InvalidResourceName(name)) {
        context.Fail(json, "refused resource name \"" + name + "\": " + *reason);
        return;
    }
    picture = scene->LoadPicture(name, json);
}

// Keeps the rules of the Picture overload: null clears the clip, a refused name is an error, and a
// missing file is left to the scene.
void ReadValue(const JsonView& json, SoundClip& clip, ReadContext& context)
{
    clip = {};
    if (json.IsNull())
        return;
    SceneReading* scene = context.Scene();
    if (!json.IsString() || !scene) {
        context.Fail(json, "expected the resource name of a sound, found " + json.KindName());
        return;
    }
    std::string name = json.AsString();
    if (auto reason = InvalidResourceName(name)) {
        context.Fail(json, "refused resource name \"" + name + "\": " + *reason);
        return;
    }
    clip = scene->LoadSound(name, json);
}

// For a path that led to an object without the wanted component. Only a scene can name the type,
// so elsewhere general words stand in.
void FailMissingComponent(const JsonView& json, std::type_index type, ReadContext& context)
{
    SceneReading* scene = context.Scene();
    std::string name = scene ? scene->ComponentTypeName(type) : "the expected component";
    context.Fail(json, "the object at \"" + (json.IsString() ? json.AsString() : std::string()) + "\" has no " + name);
}

// The name is checked before the folder is put in front, so the error shows it as it was asked
// for. "Level1" is loaded as "Scenes/Level1", and Open adds ".json".
SceneLoadResult SceneLoader::LoadScene(const std::string& sceneName)
{
    if (auto reason = InvalidResourceName(sceneName)) {
        SceneLoadResult result;
        result.errors.push_back({sceneName, "", "refused scene name: " + *reason});
        return result;
    }
    return LoadFile("Scenes/" + sceneName);
}

// Builds the whole tree, includes and all, before any setting is read. Roots may be filled even
// when there are errors, so callers must look at the errors and not only at the roots.
SceneLoadResult SceneLoader::LoadFile(const std::string& resourceName, Whole whole)
{
    SceneLoadResult result;
    Builder builder{world_, resources_, types_, result, {}, {resourceName}, {}, whole == Whole::IncludedPart};
    auto document = builder.Open(resourceName, resourceName, nullptr);
    if (!document)
        return result;
    builder.sceneFile = document->FileName();
    auto objects = document->Root().Member("objects");
    if (!objects) {
        result.errors.push_back({document->FileName(), "", "missing member \"objects\""});
        return result;
    }
    builder.BuildList(*objects, nullptr, document);
    // The sources are recorded before the loop at the end, which overwrites builder.pending.
    if (keepSources_)
        for (auto& item : builder.pending) {
            ComponentSource source{item.component, item.document->FileName(), item.spec.Pointer(), item.type->name, {}};
            for (auto& name : item.spec.MemberNames())
                if (name != "type")
                    source.settings.push_back("\"" + name + "\": " + item.spec.Member(name)->Text());
            result.sources.push_back(std::move(source));
        }
    // The file a pending component came from names its errors; group by it.
    std::map<std::string, std::vector<PendingComponent>> byFile;
    // Components of one file keep their order, but the map takes files by name, not by include
    // order. A setting's reader therefore cannot count on components of another file being
    // configured already.
    for (auto& item : builder.pending)
        byFile[item.document->FileName()].push_back(item);
    for (auto& [file, items] : byFile) {
        // Each file gets its own context for its error names, but all share result.roots, so a
        // path in an included file can reach objects of the whole scene.
        SceneReadContext context(file, world_, resources_, types_, result.roots);
        context.warnings = &result.warnings;
        // Configure works on pending, so each file's group is put there in turn; the map holds
        // copies, and nothing is lost by overwriting it.
        builder.pending = items;
        builder.Configure(context);
        for (auto& error : context.Errors())
            result.errors.push_back(error);
    }
    return result;
}
