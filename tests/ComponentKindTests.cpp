// Components the engine's walks tell apart by their kind tag: each is found
// as its own type and as no other.
#include <gtest/gtest.h>

#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "TestWorld.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Collider2D.h"
#include "platform/Image.h"
#include "platform/InputField.h"
#include "platform/PanelGroup.h"
#include "platform/TextLabel.h"

namespace {
// One null pointer of each kinded type: a list of the types to walk.
using Kinded = std::tuple<Image*, TextLabel*, InputField*, Button*, Animator*, PanelGroup*, Collider2D*>;
template<typename P>
using Pointee = std::remove_pointer_t<P>;

// A component of the game's own, which has no kind of the engine's.
class Plain : public Component { };

template<typename T>
int CountAs(const SceneObject& object)
{
    int found = 0;
    for (auto& component : object.Components())
        found += KindCast<const T>(component.get()) != nullptr;
    return found;
}
}

TEST(ComponentKindTest, EachKindIsFoundAsItsOwnTypeAndNoOther)
{
    TestWorld test;
    auto& object = test.world.CreateObject("Everything");
    object.AddComponent<Plain>();
    std::vector<const Component*> added;
    std::apply([&](auto... kinds) { (added.push_back(&object.AddComponent<Pointee<decltype(kinds)>>()), ...); }, Kinded{});

    std::size_t index = 0;
    std::apply(
        [&](auto... kinds) {
            auto check = [&](auto kind) {
                using T = Pointee<decltype(kind)>;
                const Component* mine = added[index++];
                EXPECT_EQ(object.GetComponent<T>(), mine) << typeid(T).name();
                EXPECT_EQ(CountAs<T>(object), 1) << typeid(T).name() << " must match its own component alone";
                EXPECT_EQ(KindCast<const T>(object.Components().front().get()), nullptr) << typeid(T).name();
            };
            (check(kinds), ...);
        },
        Kinded{});
}
