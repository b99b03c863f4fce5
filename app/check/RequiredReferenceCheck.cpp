/*
 * Walks a loaded scene from its roots down and tests each component against the references its
 * registered type requires. CheckRequiredReferences owns the error list and passes it by reference
 * through CheckObject to CheckComponent, so errors come out in tree order, a parent's before its
 * children's.
 */
#include "app/check/RequiredReferenceCheck.h"

#include <typeinfo>

#include "platform/ComponentTypes.h"
#include "platform/ObjectPath.h"
#include "platform/SceneObject.h"

namespace {
void CheckComponent(const std::string& file, const Component& component, const ComponentTypes& types, DataErrors& errors)
{
    const ComponentType* type = types.Find(std::type_index(typeid(component)));
    // A component whose type is not in the table is passed over without an error.
    if (!type)
        return;
    for (auto& required : type->requiredReferences) {
        // The loader looked at the fixed place and said what it missed there.
        if (!required.place.path.empty())
            continue;
        std::string where = file + " at " + ObjectPath(component.Object());
        std::string what = type->name + "." + required.setting;
        std::vector<const SceneObject*> objects = required.references(component);
        if (objects.empty()) {
            std::string needed = required.carriesKind ? " (an object with a " + types.NameOf(required.kind) + ")" : "";
            errors.push_back({where, "", what + " is not set" + needed});
            continue;
        }
        // A requirement without a kind test is met once the reference is set.
        if (!required.carriesKind)
            continue;
        // Each wrong object gets its own error, so a list with two bad entries reports two.
        for (const SceneObject* object : objects)
            if (!required.carriesKind(*object))
                errors.push_back({where, "", what + ": \"" + ObjectPath(*object) + "\" has no " + types.NameOf(required.kind)});
    }
}

void CheckObject(const std::string& file, const SceneObject& object, const ComponentTypes& types, DataErrors& errors)
{
    for (auto& component : object.Components())
        CheckComponent(file, *component, types, errors);
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        CheckObject(file, *object.Child(i), types, errors);
}
}

DataErrors CheckRequiredReferences(
    const std::string& file, const std::vector<std::unique_ptr<SceneObject>>& roots, const ComponentTypes& types)
{
    DataErrors errors;
    for (auto& root : roots)
        CheckObject(file, *root, types, errors);
    return errors;
}
