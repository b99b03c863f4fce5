// The shared state: what a fresh or returning player starts with, and what
// reaches the store and when.
#include <gtest/gtest.h>

#include <climits>

#include "CaseName.h"
#include "TestWorld.h"
#include "core/GlobalVariables.h"
#include "platform/Resources.h"

namespace {
// Each test prepares the stored settings first and then calls Start, because the state reads them
// as it is created.
struct GlobalVariablesTest : ::testing::Test {
    TestWorld test;

    // Created the way a scene creates it: settings first, then the moments.
    GlobalVariables& Start()
    {
        // While the object is detached, adding the component does not run its Created yet, which
        // leaves time to fill in the fields below.
        auto owned = test.world.NewDetachedObject("State");
        auto& state = owned->AddComponent<GlobalVariables>();
        state.numerOfLevels = 20;
        auto& sets = state.charactersSprites;
        // Pairs the name used in the picture files with the list it fills, so a new character
        // needs one more entry here.
        const std::pair<const char*, std::vector<Picture>*> characters[]
            = {{"Zeke", &sets.zeke}, {"Zoe", &sets.zoe}, {"Ali", &sets.ali}, {"Ella", &sets.ella}, {"Mei", &sets.mei},
                {"Otto", &sets.otto}, {"Pedro", &sets.pedro}, {"Pepe", &sets.pepe}, {"Zora", &sets.zora}};
        // Each list gets its pictures in the order happy, normal cut, normal; for Zeke the first
        // is "Pictures/Characters/Zeke_happy".
        for (auto [name, set] : characters)
            for (const char* pose : {"_happy", "_normal_cut", "_normal"})
                set->push_back(Resources::LoadPicture(std::string("Pictures/Characters/") + name + pose));
        std::vector<std::unique_ptr<SceneObject>> roots;
        roots.push_back(std::move(owned));
        // Taking in the root runs its first moments, and with them the reading of the settings.
        // Only the owning pointer moves, so the reference returned stays valid.
        test.world.AdoptRoots(std::move(roots));
        return state;
    }
    // Empties the world while its settings and the other members of the test world still exist.
    ~GlobalVariablesTest() override { test.world.Clear(); }
};
}

TEST_F(GlobalVariablesTest, AFreshInstallStartsWithTheDefaults)
{
    auto& state = Start();
    EXPECT_EQ(state.hintAmount, 10);
    EXPECT_EQ(state.livesAmount, 30);
    EXPECT_EQ(state.lastLevelUnclocked, 1);
    EXPECT_EQ(state.currentLevel, 1);
    EXPECT_EQ(state.currentCharacterHappy.Name(), "Pictures/Characters/Zeke_happy");
    EXPECT_EQ(state.currentCharacterNormalCutted.Name(), "Pictures/Characters/Zeke_normal_cut");
    EXPECT_EQ(state.currentCharacterNormal.Name(), "Pictures/Characters/Zeke_normal");
    // The object was made as "State", so the component renames it itself.
    EXPECT_EQ(state.Object().Name(), "GlobalVariables");
    EXPECT_TRUE(state.Object().IsPersistent());
    EXPECT_EQ(GlobalVariables::Instance(), &state);
}

TEST_F(GlobalVariablesTest, AReturningPlayerResumesAtTheLastUnlockedLevel)
{
    test.settings.SetInt("HintAmount", 3);
    // A stored zero must stay zero and not turn into the default of 30.
    test.settings.SetInt("LivesAmount", 0);
    test.settings.SetInt("LastLevelUnclocked", 9);
    auto& state = Start();
    EXPECT_EQ(state.hintAmount, 3);
    EXPECT_EQ(state.livesAmount, 0);
    // No selected level was stored; it follows from the last unlocked one, 9.
    EXPECT_EQ(state.currentLevel, 9);
}

TEST_F(GlobalVariablesTest, ANegativeStoredHintCountIsReportedAndReadAsZero)
{
    // What is stored, what the state must hold afterwards, and whether the trace must carry an
    // error about it.
    struct Case {
        int stored;
        int read;
        bool reported;
    };
    for (auto c : {Case{-1, 0, true}, Case{INT_MIN, 0, true}, Case{0, 0, false}, Case{7, 7, false}}) {
        SCOPED_TRACE(c.stored);
        test.settings.SetInt("HintAmount", c.stored);
        // Without this an error from the previous round would count for this one.
        test.world.TraceLog().Clear();
        auto& state = Start();
        EXPECT_EQ(state.hintAmount, c.read);
        bool reported = false;
        // Looks for the key in its quotes, so errors about other settings do not count.
        for (auto& record : test.world.TraceLog().OfKind("error"))
            reported = reported || record.text.find("\"HintAmount\"") != std::string::npos;
        EXPECT_EQ(reported, c.reported);
        // Removes this round's state before the next Start makes another, since it is persistent
        // and reachable as the single instance.
        test.world.Clear();
    }
}

struct CharacterCase {
    const char* name;
    const char* stored;
    const char* happyPicture;  // nullptr: left unset
};

// Adds a parameter to the shared fixture, so Start and the clean-up are the same as in the plain
// tests.
class StoredCharacterTest
    : public GlobalVariablesTest
    , public ::testing::WithParamInterface<CharacterCase> { };

TEST_P(StoredCharacterTest, PicksThatCharactersPictures)
{
    test.settings.SetString("Character", GetParam().stored);
    auto& state = Start();
    if (GetParam().happyPicture)
        EXPECT_EQ(state.currentCharacterHappy.Name(), GetParam().happyPicture);
    else
        EXPECT_FALSE(state.currentCharacterHappy.IsSet());
}

// The match is exact: "pedro" in lower case finds nobody, and an unknown name leaves the picture
// unset instead of falling back to Zeke.
INSTANTIATE_TEST_SUITE_P(Characters, StoredCharacterTest,
    ::testing::Values(CharacterCase{"Zoe", "Zoe", "Pictures/Characters/Zoe_happy"},
        CharacterCase{"Zora", "Zora", "Pictures/Characters/Zora_happy"},
        CharacterCase{"Pedro", "Pedro", "Pictures/Characters/Pedro_happy"}, CharacterCase{"LowerCasePedro", "pedro", nullptr},
        CharacterCase{"Empty", "", nullptr}, CharacterCase{"Unknown", "Nobody", nullptr}),
    CaseName());

TEST_F(GlobalVariablesTest, QuitSavesProgressButNotTheSelectedLevelOrCharacter)
{
    auto& state = Start();
    // These values differ from the defaults of 10, 30 and 1, so a default written by mistake would
    // show.
    state.hintAmount = 4;
    state.livesAmount = 31;
    state.lastLevelUnclocked = 6;
    state.currentLevel = 2;
    test.Frames(3);
    // Three frames have run with changed values and nothing is stored yet; the quit notice does
    // the writing.
    EXPECT_FALSE(test.settings.HasKey("HintAmount"));
    test.world.DeliverQuit();
    EXPECT_EQ(test.settings.GetInt("HintAmount", 0), 4);
    EXPECT_EQ(test.settings.GetInt("LivesAmount", 0), 31);
    EXPECT_EQ(test.settings.GetInt("LastLevelUnclocked", 0), 6);
    EXPECT_FALSE(test.settings.HasKey("Character"));
    // Exactly the three counts above, so the selected level 2 was not stored under any key.
    EXPECT_EQ(test.settings.Values().size(), 3u);
}
