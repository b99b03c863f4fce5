// Loading languages, the lookups callers rely on, and what a broken or
// foreign language does: the player always gets readable text and keeps
// their progress.
#include <gtest/gtest.h>

#include "CaseName.h"
#include "core/LocalizationManager.h"
#include "core/LocalizedText.h"
#include "engine/MemorySettings.h"
#include "engine/ResourceStore.h"
#include "engine/World.h"
#include "platform/TextLabel.h"

namespace {
// Checks how a LocalizationManager picks, loads and searches language files, and what it does when
// a file is missing or malformed. The fixture joins in-memory settings, the test assets folder and
// a World, whose services are set in the constructor. A test that needs a stored language must
// write it before Start(), which creates the manager that reads it. The checks then go to the
// manager, the settings and the error records that Logged() searches.
struct LocalizationTest : ::testing::Test {
    MemorySettings settings;
    ResourceStore resources{OUTWIT_TEST_DATA "/localization"};
    World world;

    LocalizationTest()
    {
        world.MakeCurrent();
        // The world gets addresses, not copies. Settings and resources are declared before it, so
        // they are destroyed after it and stay valid for its whole life.
        world.UseServices({.store = &settings, .resources = &resources});
    }
    ~LocalizationTest() override { world.Clear(); }

    LocalizationManager& Start() { return world.CreateObject("LocalizationManager").AddComponent<LocalizationManager>(); }
    // Matches a substring, and only in records of kind "error", so a case can give just the part
    // of the message that matters.
    bool Logged(const std::string& fragment) const
    {
        for (auto& record : world.TraceLog().Records())
            if (record.kind == "error" && record.text.find(fragment) != std::string::npos)
                return true;
        return false;
    }
};
}

TEST_F(LocalizationTest, FirstStartStoresEnglishAndSaysSo)
{
    auto& manager = Start();
    EXPECT_TRUE(manager.gameStartedFirstTime);
    EXPECT_EQ(settings.GetString("language", ""), "en");
    EXPECT_EQ(manager.GetLocalizedValue("key_skip"), "Skip");
    // The questions come from a second file of the same language; at(0) throws if that list is
    // empty, so a half-loaded language fails here.
    EXPECT_EQ(manager.loadedQuestionsData.questions.at(0).punch_line, "P1");
}

TEST_F(LocalizationTest, AStoredLanguageIsNotAFirstStart)
{
    settings.SetString("language", "nofirst");
    auto& manager = Start();
    EXPECT_FALSE(manager.gameStartedFirstTime);
    EXPECT_EQ(manager.LoadedLanguage(), "nofirst");
}

// One lookup in one language. For example, "key_no" in "nofirst" gives "No brains left" by
// containment, because an earlier key merely contains it, but "No" by equality.
struct LookupCase {
    const char* name;
    const char* language;
    const char* lookup;
    bool containing;       // FirstItemContainingKey, else FirstItemWithKey
    const char* expected;  // nullptr: no match
};

class LocalizationLookupTest
    : public LocalizationTest
    , public ::testing::WithParamInterface<LookupCase> { };

TEST_P(LocalizationLookupTest, FirstMatchInFileOrder)
{
    auto& manager = Start();
    manager.LoadLocalizedText(GetParam().language);
    auto found
        = GetParam().containing ? manager.FirstItemContainingKey(GetParam().lookup) : manager.FirstItemWithKey(GetParam().lookup);
    if (GetParam().expected)
        EXPECT_EQ(found.value_or("<none>"), GetParam().expected);
    else
        EXPECT_FALSE(found.has_value());
}

INSTANTIATE_TEST_SUITE_P(Lookups, LocalizationLookupTest,
    ::testing::Values(LookupCase{"EnglishContaining", "en", "key_no", true, "No"},
        LookupCase{"NoFirstContaining", "nofirst", "key_no", true, "No brains left"},
        LookupCase{"NoFirstWithKey", "nofirst", "key_no", false, "No"},
        LookupCase{"RepeatedKeyWithKey", "dup", "key_skip", false, "First skip"},
        LookupCase{"RepeatedKeyContaining", "dup", "key_skip", true, "First skip"},
        LookupCase{"PrefixContaining", "dup", "key_skip_mo", true, "Skip more"},
        LookupCase{"PrefixWithKey", "dup", "key_skip_mo", false, nullptr},
        LookupCase{"KeysAreCaseSensitive", "en", "Key_no", true, nullptr}),
    CaseName());

TEST_F(LocalizationTest, RepeatedKeyKeepsItsFirstTextInTheMap)
{
    auto& manager = Start();
    manager.LoadLocalizedText("dup");
    EXPECT_EQ(manager.GetLocalizedValue("key_skip"), "First skip");
    // Unlike the FirstItem lookups, which return an empty optional, this one answers an absent key
    // with a fixed text that can be put on a label.
    EXPECT_EQ(manager.GetLocalizedValue("key_absent"), "Localized text not found");
}

struct BrokenLanguageCase {
    const char* name;
    const char* stored;
    const char* logged;  // a fragment of the error line
};

class BrokenLanguageTest
    : public LocalizationTest
    , public ::testing::WithParamInterface<BrokenLanguageCase> { };

// The fallback happens in memory only: English is loaded, but "en" is not written over the stored
// suffix, as it would be on a first start.
TEST_P(BrokenLanguageTest, FallsBackToEnglishAndKeepsTheStore)
{
    settings.SetString("language", GetParam().stored);
    settings.SetInt("HintAmount", 7);
    auto& manager = Start();
    EXPECT_EQ(manager.LoadedLanguage(), "en");
    EXPECT_EQ(manager.GetLocalizedValue("key_skip"), "Skip");
    EXPECT_TRUE(Logged(GetParam().logged)) << "expected an error naming " << GetParam().logged;
    // The player's stored choice and progress are left as they were.
    EXPECT_EQ(settings.GetString("language", ""), GetParam().stored);
    // The default of 0 differs from the stored 7, so a lost count cannot pass for a kept one.
    EXPECT_EQ(settings.GetInt("HintAmount", 0), 7);
}

// The rows fail at different stages: no UI file, unreadable JSON, no questions file, a value of
// the wrong type. The two path rows expect the message about the suffix, so it has to be refused
// as a name, not reported as a missing file.
INSTANTIATE_TEST_SUITE_P(Broken, BrokenLanguageTest,
    ::testing::Values(BrokenLanguageCase{"MissingFile", "zz", "language_zz"},
        BrokenLanguageCase{"NotJson", "broken", "Localization/Ui/language_broken.json"},
        BrokenLanguageCase{"NoQuestions", "noquestions", "Questions/language_noquestions"},
        BrokenLanguageCase{"WrongType", "wrongtype", "/items/0/value: expected a string"},
        BrokenLanguageCase{"PathOutOfTheFolder", "../../../etc/passwd", "not a language suffix"},
        BrokenLanguageCase{"PathThroughTheFolder", "en/../dup", "not a language suffix"}),
    CaseName());

TEST_F(LocalizationTest, AnErrorNamesTheFileInTheAssetsFolderInUse)
{
    settings.SetString("language", "wrongtype");
    Start();
    EXPECT_TRUE(Logged(std::string(OUTWIT_TEST_DATA) + "/localization/Localization/Ui/language_wrongtype.json:/items/0/value"));
}

TEST_F(LocalizationTest, ASecondCopyGoesAndTheFirstKeepsItsLanguage)
{
    settings.SetString("language", "nofirst");
    auto& first = Start();
    auto& secondObject = world.CreateObject("Another");
    secondObject.AddComponent<LocalizationManager>();
    // The second object is marked as destroyed before AddComponent returns; its absence from the
    // scene is checked only after a step.
    EXPECT_TRUE(secondObject.IsDestroyed());
    world.Step(1.0 / 60);
    EXPECT_EQ(world.FindByPath("Another"), nullptr);
    EXPECT_EQ(LocalizationManager::Instance(), &first);
    EXPECT_EQ(first.LoadedLanguage(), "nofirst");
}

TEST_F(LocalizationTest, ChangeLanguageRelabelsEveryLocalizedText)
{
    auto& manager = Start();
    auto& labelled = world.CreateObject("Label");
    auto& label = labelled.AddComponent<TextLabel>();
    auto& localized = labelled.AddComponent<LocalizedText>();
    localized.key = "key_skip";
    // The key is set after the component was added, so the first text needs this call.
    // ChangeLanguage below must relabel without one.
    localized.SetText();
    EXPECT_EQ(label.text, "Skip");
    manager.ChangeLanguage("dup");
    EXPECT_EQ(label.text, "First skip");
    localized.key = "key_nowhere";
    localized.SetText();
    EXPECT_EQ(label.text, "Localized text not found");
}
