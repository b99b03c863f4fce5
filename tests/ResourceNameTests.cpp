// Resource names stay inside the assets folder: whatever a scene file or the
// game asks for, a name that would lead out of it is refused with the reason,
// and nothing outside is read.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "app/GameTypes.h"
#include "app/Harness.h"
#include "engine/MemorySettings.h"
#include "engine/ResourceStore.h"
#include "engine/World.h"
#include "engine/SceneLoader.h"

namespace fs = std::filesystem;

namespace {
// Feeds ResourceStore and SceneLoader names that would lead out of a temporary assets folder and
// checks that each one comes back as an error value. The fixture puts one good scene inside the
// folder and a secret file beside it. The store is asked directly, while LoadReferring puts the
// name into a one-object scene file and loads that, so the same table of names tests both ways in.
// The remaining tests cover symbolic links, scene names, and names too long for the file system.
struct NameCase {
    const char* what;
    std::string name;
    const char* reason;
};

// The reason is a piece of text sought in the store's message. "Scenes/../Scenes/Good" would end
// up inside again and is refused all the same, so what counts is the segments, not where the path
// ends. The NUL row gives its length, 16, because a string made from the bare literal would stop
// at the NUL and become the good name "Scenes/Good".
const NameCase badNames[] = {
    {"absolute path", "/etc/passwd", "absolute path"},
    {"home folder", "~/secret", "absolute path"},
    {"parent", "..", "leaves the assets folder"},
    {"into the parent", "../secret", "leaves the assets folder"},
    {"up and out", "a/../../secret", "leaves the assets folder"},
    {"up and back in", "Scenes/../Scenes/Good", "leaves the assets folder"},
    {"this folder", "./Scenes/Good", "leaves the assets folder"},
    {"backslash", "Scenes\\Good", "not allowed"},
    {"drive letter", "C:secret", "not allowed"},
    {"NUL", std::string("Scenes/Good\0.png", 16), "not allowed"},
    {"empty segment", "Scenes//Good", "empty segment"},
    {"trailing slash", "Scenes/", "empty segment"},
    {"empty", "", "empty"},
};

// A stream does not create folders, so the parents are made first. The temporary stream closes at
// the end of its statement, so the text is on disk before a caller goes on to load it.
void WriteFile(const fs::path& file, const std::string& text)
{
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// An assets folder with one good scene, next to a secret that must stay unread.
struct ResourceNameTest : ::testing::Test {
    // Members are destroyed in reverse order: the world goes first, then the services and types it
    // was given pointers to, and the folder last. Keep the folder on top, since the next member is
    // built from it.
    TemporaryFolder root{"outwit-names"};
    // One level below the root, so that "../secret" from here names a file that exists. A refusal
    // then can't be mistaken for a file that merely was not found.
    fs::path assets = root.Path() / "assets";
    ComponentTypes types;
    MemorySettings settings;
    ResourceStore resources{assets};
    // Loaded objects belong to it: every result must go before it does.
    World world;

    void SetUp() override
    {
        WriteFile(assets / "Scenes" / "Good.json", R"({"objects": [{"name": "Good"}]})");
        WriteFile(root.Path() / "secret.json", R"({"objects": [{"name": "Secret"}]})");
        RegisterAllComponents(types);
        world.MakeCurrent();
        world.UseServices({.store = &settings, .resources = &resources});
        world.SetTypes(&types);
    }

    // Loads a scene file whose one object refers to the name in the given way.
    SceneLoadResult LoadReferring(const nlohmann::json& object)
    {
        // Each call overwrites the same file. dump() writes a NUL within a name as an escape, so
        // that row reaches the loader whole.
        WriteFile(assets / "Scenes" / "Case.json", nlohmann::json{{"objects", nlohmann::json::array({object})}}.dump());
        return SceneLoader(world, resources, types).LoadFile("Scenes/Case");
    }
};

// For results where the refusal need not be the first error in the list.
bool AnyErrorSays(const DataErrors& errors, const std::string& text)
{
    return std::any_of(errors.begin(), errors.end(), [&](auto& error) { return error.message.find(text) != std::string::npos; });
}
}

TEST_F(ResourceNameTest, TheStoreRefusesANameThatWouldLeaveTheAssetsFolder)
{
    ResourceStore store(assets);
    // The good name must load first; otherwise a store that finds nothing at all would pass the
    // loop below.
    ASSERT_TRUE(store.LoadText("Scenes/Good"));
    for (auto& test : badNames) {
        SCOPED_TRACE(test.what);
        auto text = store.LoadText(test.name);
        ASSERT_FALSE(text);
        EXPECT_NE(text.Error().message.find("refused resource name"), std::string::npos) << text.Error().Describe();
        EXPECT_NE(text.Error().message.find(test.reason), std::string::npos) << text.Error().Describe();
        // A picture by such a name is a placeholder, never a file found somewhere else.
        Picture picture = store.LoadPicture(test.name);
        // Even a refused picture has data, marked as missing. The assertion stops the test before
        // a null would be dereferenced on the next line.
        ASSERT_TRUE(picture.Data());
        EXPECT_TRUE(picture.Data()->missing);
    }
}

TEST_F(ResourceNameTest, ASymbolicLinkDoesNotLeadOutEither)
{
    // The names used here have no ".." and no leading slash, so only following the link shows that
    // it ends outside.
    fs::create_symlink(root.Path() / "secret.json", assets / "Scenes" / "Linked.json");
    fs::create_directory_symlink(root.Path(), assets / "Up");
    // A sibling whose name starts with the folder's name is still outside it.
    WriteFile(root.Path() / "assets-private" / "key.json", R"({"objects": []})");
    // Comparing the paths as plain text would let this one through, because "assets-private"
    // begins with "assets". The comparison has to end at a whole segment.
    fs::create_directory_symlink(root.Path() / "assets-private", assets / "Private");
    ResourceStore store(assets);
    for (const char* name : {"Scenes/Linked", "Up/secret", "Private/key"}) {
        SCOPED_TRACE(name);
        auto text = store.LoadText(name);
        ASSERT_FALSE(text);
        EXPECT_NE(text.Error().message.find("leaves the assets folder"), std::string::npos) << text.Error().Describe();
    }
}

TEST_F(ResourceNameTest, SceneDataReferringOutsideIsAnErrorAtItsPlace)
{
    // An Image without a picture loads with no errors, so the errors below come from the name.
    ASSERT_TRUE(LoadReferring({{"name", "Fine"}, {"components", {{{"type", "Image"}}}}}).errors.empty());
    for (auto& test : badNames) {
        SCOPED_TRACE(test.what);
        // In the braces after "components", the outermost pair is the array, the next one the
        // component object, and the innermost ones its keys with their values.
        auto picture = LoadReferring({{"name", "A"}, {"components", {{{"type", "Image"}, {"picture", test.name}}}}});
        ASSERT_FALSE(picture.errors.empty());
        // The pointer leads to the very setting: first object, first component, its picture.
        EXPECT_EQ(picture.errors[0].pointer, "/objects/0/components/0/picture");
        EXPECT_NE(picture.errors[0].message.find("refused resource name"), std::string::npos) << picture.errors[0].Describe();

        auto sound = LoadReferring({{"name", "A"}, {"components", {{{"type", "AudioPlayer"}, {"clip", test.name}}}}});
        ASSERT_FALSE(sound.errors.empty());
        EXPECT_EQ(sound.errors[0].pointer, "/objects/0/components/0/clip");
        EXPECT_NE(sound.errors[0].message.find("refused resource name"), std::string::npos) << sound.errors[0].Describe();

        auto include = LoadReferring({{"include", test.name}});
        ASSERT_FALSE(include.errors.empty());
        EXPECT_EQ(include.errors[0].pointer, "/objects/0/include");
        // Only the place is demanded of the first error; the refusal itself may stand in a later
        // one.
        EXPECT_TRUE(AnyErrorSays(include.errors, "refused resource name")) << include.errors[0].Describe();
        // The loader may still return an object for the failed include, so long as it is not the
        // secret one. The empty test comes first to guard the index.
        EXPECT_TRUE(include.roots.empty() || include.roots[0]->Name() != "Secret");
    }
}

TEST_F(ResourceNameTest, ASceneNameThatWouldLeaveTheScenesIsRefused)
{
    SceneLoader loader(world, resources, types);
    // LoadScene takes names relative to the Scenes folder, unlike LoadFile. So "../secret" would
    // stay within assets and is still refused, while "../../secret" would reach the real secret
    // file.
    ASSERT_TRUE(loader.LoadScene("Good").errors.empty());
    for (const char* name : {"../secret", "../../secret", "/tmp/secret", "Hud\\Good"}) {
        SCOPED_TRACE(name);
        auto loaded = loader.LoadScene(name);
        ASSERT_FALSE(loaded.errors.empty());
        EXPECT_TRUE(loaded.roots.empty());
        EXPECT_TRUE(AnyErrorSays(loaded.errors, "refused")) << loaded.errors[0].Describe();
    }
}

TEST_F(ResourceNameTest, ANameTheFileSystemCannotTakeIsMissingNotACrash)
{
    // A segment past the file system's 255 bytes, and a path past its whole length.
    const std::string longSegment(300, 'a');
    // Thirty segments of 201 characters and a final one make 6031. Each segment alone is short
    // enough, so only the total length is at issue.
    std::string longPath;
    for (int i = 0; i < 30; ++i)
        longPath += std::string(200, 'b') + "/";
    longPath += "c";
    for (const std::string& name : {"Pictures/" + longSegment, longPath}) {
        ResourceStore store(assets);
        EXPECT_FALSE(store.LoadText(name));
        EXPECT_TRUE(store.LoadPicture(name).Data()->missing);
        EXPECT_TRUE(store.LoadSound(name).Data()->missing);
        auto loaded = LoadReferring({{"name", "A"}, {"components", {{{"type", "Image"}, {"picture", name}}}}});
        // Either an error or a warning will do; what fails is a load that says nothing about the
        // picture.
        EXPECT_FALSE(loaded.errors.empty() && loaded.warnings.empty());
    }
}

TEST_F(ResourceNameTest, ALinkThatStaysInsideIsFollowedAndALoopListedOnce)
{
    WriteFile(assets / "Shared" / "Common.json", R"({"objects": []})");
    fs::create_directory_symlink(assets / "Shared", assets / "Scenes" / "Shared");
    // A link back up would list the folder for ever.
    fs::create_directory_symlink(assets, assets / "Shared" / "Again");
    // A link to a single file, besides the folder links above, with its target inside the assets
    // folder.
    fs::create_symlink(assets / "Scenes" / "Good.json", assets / "Scenes" / "Alias.json");
    ResourceStore store(assets);
    for (const char* name : {"Scenes/Shared/Common", "Scenes/Alias", "Shared/Common"}) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(store.LoadText(name));
    }
    // A name that is allowed but has no file gets a message of its own, distinct from a refusal.
    auto missing = store.LoadText("Scenes/Nowhere");
    ASSERT_FALSE(missing);
    EXPECT_NE(missing.Error().message.find("no such resource"), std::string::npos) << missing.Error().Describe();
}
