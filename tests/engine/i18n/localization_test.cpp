/*
 * Checks the store of translated texts, from single lookups up to loading JSON tables from a
 * folder. Texts enter through SetText or LoadTables, and Text reads them for the language chosen
 * with SetLanguage, falling back to English and then to the key itself. Setting the language or
 * loading tables successfully notifies the subscribers, who hold a token for as long as they want
 * to hear. A load is all or nothing: when it fails, the keys loaded earlier remain and nobody is
 * notified.
 */
#include "engine/i18n/localization.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/content/content_folder.h"

namespace engine {
namespace {

struct FallbackCase {
    const char* language;
    const char* key;
    const char* text;
};

TEST(LocalizationTest, TextFallsBackToEnglishThenToTheKey) {
    Localization localization;
    localization.SetText("greet", "English", "Hello");
    localization.SetText("greet", "German", "Hallo");
    localization.SetText("onlyGerman", "German", "Nur");
    // Pairing a real English text with an empty German one shows that an empty string counts as
    // absent: the German lookup gives "Plain", not a blank label.
    localization.SetText("blank", "English", "Plain");
    localization.SetText("blank", "German", "");  // not translated yet
    const FallbackCase cases[] = {
        {"German", "greet", "Hallo"},    {"Korean", "greet", "Hello"},
        {"", "greet", "Hello"},          {"german", "greet", "Hello"},  // keys are exact
        {"German", "onlyGerman", "Nur"}, {"Korean", "onlyGerman", "onlyGerman"},
        {"German", "blank", "Plain"},    {"German", "no.such.key", "no.such.key"},
    };
    for (const FallbackCase& c : cases) {
        localization.SetLanguage(c.language);
        EXPECT_EQ(localization.Text(c.key), c.text) << c.language << " / " << c.key;
    }
}

TEST(LocalizationTest, LanguageIsEmptyUntilSetAndEverySetIsANotice) {
    Localization localization;
    EXPECT_EQ(localization.Language(), "");
    std::vector<std::string> seen;
    // The callback reads the language back from the object, so the recorded values also prove that
    // the new language is in place before subscribers are told.
    Subscription label = localization.Subscribe([&] { seen.push_back(localization.Language()); });
    localization.SetLanguage("Arabic");
    localization.SetLanguage("Arabic");  // re-applying redraws too
    localization.SetLanguage("ChineseTraditional");
    EXPECT_EQ(seen, (std::vector<std::string>{"Arabic", "Arabic", "ChineseTraditional"}));
}

TEST(LocalizationTest, ALabelMaySubscribeAnotherDuringANotice) {
    Localization localization;
    int redraws = 0;
    Subscription child;
    Subscription parent = localization.Subscribe([&] {
        if (!child.IsActive()) child = localization.Subscribe([&] { ++redraws; });
    });
    localization.SetLanguage("Korean");
    // The child joined while the Korean notice was running and is not called by it; the Japanese
    // notice is the first it hears, which makes the count 1.
    EXPECT_EQ(redraws, 0);
    localization.SetLanguage("Japanese");
    EXPECT_EQ(redraws, 1);
}

TEST(LocalizationTest, TablesLoadFromEveryFileOfTheFolder) {
    ContentFolder folder;
    // The two files hold three keys and five texts between them, so the count of 3 returned below
    // cannot be mistaken for a count of files or texts.
    folder.Write("i18n/events.json", R"({
        "event.noise.title": {"English": "Noise", "German": "Lärm"},
        "event.noise.letter": {"English": "Thanks!"}
    })");
    folder.Write("i18n/ui.json", R"({"ui.settings": {"English": "Settings", "Japanese": "設定"}})");
    Localization localization;
    int notices = 0;
    Subscription label = localization.Subscribe([&] { ++notices; });

    const Result<std::size_t> loaded = localization.LoadTables(folder.Library());
    ASSERT_TRUE(loaded) << loaded.Error().Text();
    EXPECT_EQ(*loaded, 3u);
    EXPECT_EQ(notices, 1);
    // Keys come back sorted, not in file order: the letter entry is written after the title but
    // listed before it.
    EXPECT_EQ(localization.Keys(),
              (std::vector<std::string>{"event.noise.letter", "event.noise.title", "ui.settings"}));
    EXPECT_TRUE(localization.Has("ui.settings"));
    EXPECT_FALSE(localization.Has("ui"));
    localization.SetLanguage("Japanese");
    EXPECT_EQ(localization.Text("ui.settings"), "設定");
    EXPECT_EQ(localization.Text("event.noise.title"), "Noise");

    // Loading again replaces the tables.
    folder.Write("i18n/events.json", "{}");
    ASSERT_TRUE(localization.LoadTables(folder.Library()));
    EXPECT_EQ(localization.Keys(), (std::vector<std::string>{"ui.settings"}));
}

// The contents of the two table files for one failing load, with the complete error text expected.
// In rows about a single file the other holds "{}", a valid table without entries.
struct TableErrorCase {
    const char* what;
    const char* events;
    const char* ui;
    const char* error;
};

TEST(LocalizationTest, BadTablesAreReportedAndTheOldTablesStay) {
    // A message leads from the file to the field: a bad text is named by key and language, as in
    // "k.German", a bad entry by its key alone. Columns count from 1 and point just past the input
    // when it ends early, so the nine characters of the entry cut short give column 10. A repeated
    // key or language is refused even when the second text is empty.
    const TableErrorCase cases[] = {
        {"a key in two files", R"({"shared": {"English": "a"}})", R"({"shared": {"English": "b"}})",
         R"(content/i18n/ui.json: field "shared": already defined in content/i18n/events.json)"},
        {"a text that is not a string", "{}", R"({"k": {"English": "a", "German": 1}})",
         R"(content/i18n/ui.json: field "k.German": expected a string, found an integer)"},
        {"an entry that is not an object", R"({"k": "text"})", "{}",
         R"(content/i18n/events.json: field "k": expected an object, found a string)"},
        {"a malformed file", "{", "{}",
         "content/i18n/events.json: malformed JSON at line 1, column 2: syntax error while "
         "parsing object key - unexpected end of input; expected string literal"},
        {"a table that is not an object", "{}", R"(["k"])",
         "content/i18n/ui.json: expected an object, found an array"},
        {"a table that is a number", "12", "{}",
         "content/i18n/events.json: expected an object, found an integer"},
        {"a key twice in one file", R"({"k": {"English": "a"}, "k": {"English": "b"}})", "{}",
         R"(content/i18n/events.json: field "k": defined twice)"},
        {"a language twice in one entry", "{}", R"({"k": {"English": "a", "English": ""}})",
         R"(content/i18n/ui.json: field "k.English": defined twice)"},
        {"an entry that is an array", R"({"k": ["a"]})", "{}",
         R"(content/i18n/events.json: field "k": expected an object, found an array)"},
        {"a text that is an object", "{}", R"({"k": {"English": {"a": "b"}}})",
         R"(content/i18n/ui.json: field "k.English": expected a string, found an object)"},
        {"a text that is an array", "{}", R"({"k": {"English": ["a"]}})",
         R"(content/i18n/ui.json: field "k.English": expected a string, found an array)"},
        {"a text that is null", "{}", R"({"a": {"English": "a"}, "k": {"Arabic": null}})",
         R"(content/i18n/ui.json: field "k.Arabic": expected a string, found null)"},
        {"a text that is a float", "{}", R"({"k": {"English": 1.5}})",
         R"(content/i18n/ui.json: field "k.English": expected a string, found a float)"},
        {"a number too large for a double", "{}", R"({"k": {"English": "a", "German": 1e400}})",
         R"(content/i18n/ui.json: field "k.German": number 1e400 is too large)"},
        {"the first entry cut short", R"({"cut": {)", "{}",
         "content/i18n/events.json: malformed JSON at line 1, column 10: syntax error while "
         "parsing object key - unexpected end of input; expected string literal"},
        {"text after the table", R"({"k": {"English": "a"}} x)", "{}",
         "content/i18n/events.json: malformed JSON at line 1, column 25: syntax error while "
         "parsing value - invalid literal; last read: '\"a\"}} x'; expected end of input"},
    };
    for (const TableErrorCase& c : cases) {
        ContentFolder folder;
        folder.Write("i18n/events.json", R"({"old": {"English": "Old"}})");
        Localization localization;
        ASSERT_TRUE(localization.LoadTables(folder.Library()));
        int notices = 0;
        // Subscribing after the good load leaves that load's notice out of the count, so zero
        // below means that the failed load told nobody.
        Subscription label = localization.Subscribe([&] { ++notices; });

        // This overwrites the file that defined "old", so the key found below can come only from
        // the tables already in memory.
        folder.Write("i18n/events.json", c.events);
        folder.Write("i18n/ui.json", c.ui);
        const Result<std::size_t> loaded = localization.LoadTables(folder.Library());
        ASSERT_FALSE(loaded) << c.what;
        EXPECT_EQ(loaded.Error().Text(), c.error) << c.what;
        EXPECT_EQ(localization.Keys(), std::vector<std::string>{"old"}) << c.what;
        EXPECT_EQ(notices, 0) << c.what;
    }
}

TEST(LocalizationTest, ATableMayBeWrittenInParts) {
    ContentFolder folder;
    folder.Write("i18n/ui.json", R"({"ui.ok": {"English": "OK"}})");
    folder.Write("i18n/ui/b_shop.json", R"({"ui.buy": {"English": "Buy", "German": "Kaufen"}})");
    folder.Write("i18n/ui/a_menu.json", R"({"ui.menu": {"English": "Menu"}})");
    Localization localization;
    const Result<std::size_t> loaded = localization.LoadTables(folder.Library());
    ASSERT_TRUE(loaded) << loaded.Error().Text();
    EXPECT_EQ(localization.Keys(), (std::vector<std::string>{"ui.buy", "ui.menu", "ui.ok"}));
    localization.SetLanguage("German");
    EXPECT_EQ(localization.Text("ui.buy"), "Kaufen");

    // Parts are read after the main file, in file-name order, so the later one is blamed.
    folder.Write("i18n/ui/c_more.json", R"({"ui.menu": {"English": "Again"}})");
    // This repeats a key of the main file, so the load now has two faults; the message names the c
    // file, which comes first in name order.
    folder.Write("i18n/ui/d_last.json", R"({"ui.ok": {"English": "Again"}})");
    const Result<std::size_t> twice = localization.LoadTables(folder.Library());
    ASSERT_FALSE(twice);
    EXPECT_EQ(twice.Error().Text(),
              R"(content/i18n/ui/c_more.json: field "ui.menu": already defined in )"
              "content/i18n/ui/a_menu.json");
}

TEST(LocalizationTest, SetTextAddsAndReplacesTextsOfAnyEntry) {
    Localization localization;
    localization.SetText("a", "English", "A");
    localization.SetText("b", "English", "B");
    localization.SetText("a", "German", "A de");  // "a" is no longer the newest entry
    localization.SetText("b", "German", "B de");
    localization.SetText("a", "English", "A again");
    // The empty string is an ordinary key: it is stored, falls back to English and sorts before
    // the others.
    localization.SetText("", "English", "Empty key");
    localization.SetLanguage("German");
    EXPECT_EQ(localization.Text("a"), "A de");
    EXPECT_EQ(localization.Text("b"), "B de");
    EXPECT_EQ(localization.Text(""), "Empty key");
    localization.SetLanguage("English");
    EXPECT_EQ(localization.Text("a"), "A again");
    EXPECT_EQ(localization.Text("b"), "B");
    EXPECT_EQ(localization.Keys(), (std::vector<std::string>{"", "a", "b"}));
}

TEST(LocalizationTest, AMissingFolderIsAnError) {
    // Nothing is written here, so there is no i18n folder; that is reported as an error and not
    // taken for a load of zero tables.
    ContentFolder folder;
    Localization localization;
    const Result<std::size_t> loaded = localization.LoadTables(folder.Library());
    ASSERT_FALSE(loaded);
    EXPECT_EQ(loaded.Error().Text(), "content/i18n: not found");
    EXPECT_FALSE(localization.LoadTables(folder.Library(), "../i18n"));
}

TEST(LocalizationTest, MissingEntriesListsEachKeyAndLanguageLacking) {
    Localization localization;
    localization.SetText("b.full", "English", "B");
    localization.SetText("b.full", "Arabic", "ب");
    localization.SetText("a.part", "Arabic", "أ");
    localization.SetText("c.blank", "English", "C");
    localization.SetText("c.blank", "Arabic", "");
    // The blank Arabic text of "c.blank" counts as missing just like an absent one, and its
    // English text does not stand in for it as it would in Text.
    EXPECT_EQ(localization.MissingEntries({"English", "Arabic"}),
              (std::vector<std::string>{"a.part: English", "c.blank: Arabic"}));
    // German, which no entry has, is reported for all three keys. The list is ordered by key
    // first, so both gaps of "c.blank" stand together.
    EXPECT_EQ(localization.MissingEntries({"Arabic", "German"}),
              (std::vector<std::string>{"a.part: German", "b.full: German", "c.blank: Arabic",
                                        "c.blank: German"}));
    EXPECT_TRUE(localization.MissingEntries({}).empty());
}

}  // namespace
}  // namespace engine
