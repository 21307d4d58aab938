/*
 * Checks how ContentLibrary turns asset names into files below its root, merges split assets and
 * words its errors. Each test writes files into a throwaway ContentFolder, loads them by name and
 * compares the JSON or the exact error text. Several tests place files beside the root or link to
 * them, to show that no name or symbolic link reads outside it. The tables of broken input fix the
 * file, position and field path that a content author sees, so changing a message means changing
 * them too.
 */
#include "engine/content/content_library.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/content/content_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// The error text of a load expected to fail, or a note that it succeeded.
std::string ErrorOf(const Result<Json>& result) {
    // A load that succeeds by mistake shows its JSON in the failed comparison, so there is no need
    // to check the result before calling this.
    return result ? "succeeded with " + result->dump() : result.Error().Text();
}

class ContentLibraryTest : public ::testing::Test {
protected:
    // Must stay declared before library, whose initializer calls it; members are initialized in
    // declaration order. GoogleTest builds a new fixture for each test, so every test starts with
    // an empty root.
    ContentFolder folder;
    ContentLibrary library = folder.Library();
};

TEST_F(ContentLibraryTest, NamesMapToJsonFilesBelowTheRoot) {
    folder.Write("Data.json", R"({"roomPrice": [10, 20]})");
    folder.Write("RoomData/Room1.json", R"({"roomName": "1#101"})");

    const Result<Json> data = library.LoadJson("Data");
    ASSERT_TRUE(data) << ErrorOf(data);
    EXPECT_EQ(*data, Json::parse(R"({"roomPrice": [10, 20]})"));
    const Result<Json> room = library.LoadJson("RoomData/Room1");
    ASSERT_TRUE(room) << ErrorOf(room);
    EXPECT_EQ((*room)["roomName"], "1#101");
    // Names are exact: no case folding and no extension guessing for data assets.
    EXPECT_EQ(ErrorOf(library.LoadJson("data")), "content/data.json: not found");
    // The folder exists here and only the file is missing; the message still gives the whole path
    // from the root's name.
    EXPECT_EQ(ErrorOf(library.LoadJson("RoomData/Room2")),
              "content/RoomData/Room2.json: not found");
}

TEST_F(ContentLibraryTest, RefusedNamesNeverReachAFile) {
    // Each of these would find a real file if it were joined to the root unchecked.
    folder.Write("../secret.json", R"({"leak": true})");
    // Makes the folder "sub" exist, so that "sub/../../secret" could be followed by the file
    // system.
    folder.Write("sub/x.json", R"({"ok": true})");
    // An absolute name matters because joining an absolute path to the root with operator/ drops
    // the root and gives the absolute path itself.
    const std::string secret = (folder.Base() / "secret").string();
    for (const std::string& name : {std::string("../secret"), std::string("sub/../../secret"),
                                    secret, std::string("sub\\..\\..\\secret")}) {
        const Result<Json> result = library.LoadJson(name);
        ASSERT_FALSE(result) << name;
        // The error names only the root, not a file below it, because the name is refused before
        // it becomes a path.
        EXPECT_EQ(result.Error().File(), "content") << name;
        EXPECT_TRUE(result.Error().Message().starts_with("refused resource name"))
            << ErrorOf(result);
        // ResolveAsset has no error to return, so a refused name looks the same as a missing file.
        EXPECT_EQ(library.ResolveAsset(name, {".json"}), std::nullopt) << name;
    }
    EXPECT_EQ(ErrorOf(library.LoadJson("a//b")),
              "content: refused resource name \"a//b\": empty segment");
}

TEST_F(ContentLibraryTest, SymbolicLinksOutOfTheRootAreRefused) {
    // Write takes paths relative to the root, so this file lands beside it, where the links below
    // point.
    folder.Write("../secret.json", R"({"leak": true})");
    folder.Write("../elsewhere/texts.json", R"({"leak": true})");
    folder.Link("Data.json", "../secret.json");
    folder.Link("Texts", "../elsewhere");  // a part folder pointing out
    folder.Link("sound", "..");            // a clip folder pointing out

    EXPECT_EQ(ErrorOf(library.LoadJson("Data")),
              "content/Data.json: resolves outside the content folder");
    EXPECT_EQ(ErrorOf(library.LoadJson("Texts")),
              "content/Texts/texts.json: resolves outside the content folder");
    // The link leads to a folder that does hold secret.json, so the empty result comes from the
    // containment check and not from a missing file.
    EXPECT_EQ(library.ResolveAsset("sound/secret", {".json"}), std::nullopt);
}

TEST_F(ContentLibraryTest, SymbolicLinksInsideTheRootAreFollowed) {
    folder.Write("Data.json", R"({"a": 1})");
    folder.Link("Alias.json", "Data.json");
    const Result<Json> alias = library.LoadJson("Alias");
    ASSERT_TRUE(alias) << ErrorOf(alias);
    EXPECT_EQ((*alias)["a"], 1);

    // A root that is itself reached through a link still holds its own files.
    fs::create_directory_symlink(folder.Root(), folder.Base() / "linked");
    // Containment has to be judged with links resolved on both sides. The file's real path lies
    // under "content", so comparing it with the unresolved root "linked" would refuse every file.
    const ContentLibrary linked(folder.Base() / "linked");
    const Result<Json> data = linked.LoadJson("Data");
    ASSERT_TRUE(data) << ErrorOf(data);
    // Two links are crossed here, the root's and the alias's, and the final file is still inside.
    EXPECT_TRUE(linked.ResolveAsset("Alias", {".json"}).has_value());
}

TEST_F(ContentLibraryTest, PartsMergeIntoTheMainObject) {
    folder.Write("Data.json", R"({"roomPrice": [10]})");
    folder.Write("Data/texts_en.json", R"({"bedTexts_en": ["soft"]})");
    folder.Write("Data/texts_cn.json", R"({"bedTexts_cn": ["软"]})");
    folder.Write("Data/notes.txt", "not json, ignored");
    // Its roomPrice would clash with the main file's if subfolders were merged, so a successful
    // load shows that only the direct .json files count.
    folder.Write("Data/deeper/ignored.json", R"({"roomPrice": "not merged"})");

    const Result<Json> data = library.LoadJson("Data");
    ASSERT_TRUE(data) << ErrorOf(data);
    EXPECT_EQ(*data, Json::parse(R"({"roomPrice": [10], "bedTexts_en": ["soft"],
                                     "bedTexts_cn": ["软"]})"));

    const Result<ContentAsset> asset = library.LoadContentAsset("Data");
    ASSERT_TRUE(asset);
    EXPECT_EQ(asset->file, "content/Data.json");
    // Lists only keys that came from a part. The key roomPrice is absent because it belongs to the
    // main file, which asset->file already names.
    const std::map<std::string, std::string, std::less<>> keyFiles{
        {"bedTexts_cn", "content/Data/texts_cn.json"},
        {"bedTexts_en", "content/Data/texts_en.json"}};
    EXPECT_EQ(asset->keyFiles, keyFiles);
}

// No Texts.json exists; the folder alone is enough, and its parts still merge into one object.
TEST_F(ContentLibraryTest, AnAssetMayBeMadeOfPartsOnly) {
    folder.Write("Texts/b.json", R"({"b": 2})");
    folder.Write("Texts/a.json", R"({"a": 1})");
    const Result<Json> texts = library.LoadJson("Texts");
    ASSERT_TRUE(texts) << ErrorOf(texts);
    EXPECT_EQ(*texts, Json::parse(R"({"a": 1, "b": 2})"));
}

struct SplitCase {
    const char* what;
    // File name and text, written in the listed order. One case writes b_second before a_first, so
    // the expected blame cannot come from creation order.
    std::vector<std::pair<const char*, const char*>> files;
    const char* error;
};

TEST_F(ContentLibraryTest, SplitAssetErrorsNameBothFiles) {
    const SplitCase cases[] = {
        {"a key in the main file and a part",
         {{"Data.json", R"({"coin": 1})"}, {"Data/more.json", R"({"coin": 2})"}},
         "content/Data/more.json: field \"coin\": already defined in content/Data.json"},
        // Parts merge in file-name order, so the later name is the one blamed.
        {"a key in two parts",
         {{"Data/b_second.json", R"({"x": 1})"}, {"Data/a_first.json", R"({"x": 2})"}},
         "content/Data/b_second.json: field \"x\": already defined in content/Data/a_first.json"},
        {"a part that is not an object",
         {{"Data.json", "{}"}, {"Data/list.json", "[1, 2]"}},
         "content/Data/list.json: expected an object, found an array"},
        {"a main file that is not an object",
         {{"Data.json", "\"text\""}, {"Data/part.json", "{}"}},
         "content/Data.json: expected an object to merge its parts into, found a string"},
        {"a malformed part",
         {{"Data/part.json", "{\"a\": }"}},
         "content/Data/part.json: malformed JSON at line 1, column 7: syntax error while parsing "
         "value - unexpected '}'; expected '[', '{', or a literal"},
    };
    for (const SplitCase& c : cases) {
        // Each case needs its own folder. In the shared one, Data/more.json from the first case
        // would still be there and be merged into the later ones.
        ContentFolder fresh;
        for (const auto& [file, text] : c.files)
            fresh.Write(file, text);
        EXPECT_EQ(ErrorOf(fresh.Library().LoadJson("Data")), c.error) << c.what;
    }
}

struct MalformedCase {
    const char* text;
    const char* error;
};

TEST_F(ContentLibraryTest, MalformedJsonNamesTheFileAndPosition) {
    // Lines and columns count from 1 and point at the character that broke the parse. In {"a": [1,
    // 2,]} the closing bracket after the comma is character 13. Duplicate keys and oversized
    // numbers give a field path instead, with array indexes in brackets.
    const MalformedCase cases[] = {
        {"",
         "content/Data.json: malformed JSON at line 1, column 1: syntax error while parsing "
         "value - unexpected end of input; expected '[', '{', or a literal"},
        {"{\n  \"a\": 1,\n  \"b\": tru\n}",
         "content/Data.json: malformed JSON at line 3, column 11: syntax error while parsing "
         "value - invalid literal; last read: '\"b\": tru<U+000A>'"},
        {"{\"a\": [1, 2,]}",
         "content/Data.json: malformed JSON at line 1, column 13: syntax error while parsing "
         "value - unexpected ']'; expected '[', '{', or a literal"},
        {"{\"a\": 1}\n{",
         "content/Data.json: malformed JSON at line 2, column 1: syntax error while parsing "
         "value - unexpected '{'; expected end of input"},
        // A key twice in one object would otherwise lose a value without a word.
        {R"({"list": [{"x": 1}, {"x": 2, "y": {"z": 0, "z": 1}}]})",
         "content/Data.json: field \"list[1].y.z\": defined twice"},
        {R"({"a": 1, "b": [], "a": 2})", "content/Data.json: field \"a\": defined twice"},
        {R"({"a": [[1], [{"k": 1, "k": 2}]]})",
         "content/Data.json: field \"a[1][0].k\": defined twice"},
        // A number no double holds is named by its field, not left to the parser's words.
        {R"({"roomPrice": [100, 1e400]})",
         "content/Data.json: field \"roomPrice[1]\": number 1e400 is too large"},
        {R"({"a": {"b": -2e308}})", "content/Data.json: field \"a.b\": number -2e308 is too large"},
        {"1e999", "content/Data.json: number 1e999 is too large"},
    };
    for (const MalformedCase& c : cases) {
        // Overwrites the same file while the library object stays the same, so each load has to
        // read the disk again; a cached result would fail from the second case on.
        folder.Write("Data.json", c.text);
        EXPECT_EQ(ErrorOf(library.LoadJson("Data")), c.error) << c.text;
    }
}

// Guards the duplicate check against being too broad: x appears in four different objects, and
// only a repeat within one object is an error.
TEST_F(ContentLibraryTest, TheSameKeyInSeparateObjectsIsFine) {
    folder.Write("Data.json", R"({"a": {"x": 1}, "b": [{"x": 2}, {"x": 3}], "x": [0]})");
    const Result<Json> data = library.LoadJson("Data");
    ASSERT_TRUE(data) << ErrorOf(data);
    EXPECT_EQ((*data)["b"][1]["x"], 3);
}

// Needs a case-sensitive file system, since Sprites and sprites have to be two separate folders.
TEST_F(ContentLibraryTest, ResolveAssetTriesExtensionsThenALowerCaseFirstFolder) {
    folder.Write("sound/point.wav", "RIFF");
    folder.Write("sound/music_day.ogg", "OggS");
    folder.Write("sound/music_day.wav", "RIFF");
    folder.Write("Sprites/room.svg", "<svg/>");
    folder.Write("sprites/room.svg", "<svg/>");
    folder.Write("Point.wav", "RIFF");
    const fs::path root = folder.Root();

    EXPECT_EQ(library.ResolveAsset("Sound/point", {".ogg", ".wav"}), root / "sound/point.wav");
    // Both files exist, so the order of the extension list decides, as the swapped list below
    // shows.
    EXPECT_EQ(library.ResolveAsset("Sound/music_day", {".ogg", ".wav"}),
              root / "sound/music_day.ogg");
    EXPECT_EQ(library.ResolveAsset("Sound/music_day", {".wav", ".ogg"}),
              root / "sound/music_day.wav");
    // The name as written wins over its lower-case spelling.
    EXPECT_EQ(library.ResolveAsset("Sprites/room", {".svg"}), root / "Sprites/room.svg");
    // Only the first folder is folded, never the file's own name.
    EXPECT_EQ(library.ResolveAsset("Sound/Point", {".wav"}), std::nullopt);
    // A name without a folder has nothing to fold, so Point.wav in the root does not match.
    EXPECT_EQ(library.ResolveAsset("point", {".wav"}), std::nullopt);
    EXPECT_EQ(library.ResolveAsset("Sound/missing", {".ogg", ".wav"}), std::nullopt);
    EXPECT_EQ(library.ResolveAsset("Sound", {".wav"}), std::nullopt);  // a folder, not a clip
}

TEST_F(ContentLibraryTest, ListAssetsGivesTheJsonFilesOfAFolderInNameOrder) {
    folder.Write("i18n/ui.json", "{}");
    folder.Write("i18n/events.json", "{}");
    folder.Write("i18n/readme.md", "");
    folder.Write("i18n/old/ui.json", "{}");
    const Result<std::vector<std::string>> names = library.ListAssets("i18n");
    ASSERT_TRUE(names) << names.Error().Text();
    // The names keep the folder and drop the extension, so they have the form LoadJson takes. The
    // files were written in the opposite order, and the subfolder's ui.json is left out.
    EXPECT_EQ(*names, (std::vector<std::string>{"i18n/events", "i18n/ui"}));

    // A missing folder is an error and not an empty list, so a mistyped folder name does not pass
    // as one without assets.
    const Result<std::vector<std::string>> missing = library.ListAssets("nothing");
    ASSERT_FALSE(missing);
    EXPECT_EQ(missing.Error().Text(), "content/nothing: not found");
    // This path leads back to the root itself, yet it is refused: the rule looks at the name, not
    // at where it ends up.
    EXPECT_FALSE(library.ListAssets("../content"));
}

TEST(ContentLibraryRootTest, ErrorsNameTheRootFolderHoweverItIsWritten) {
    ContentFolder folder;
    // The same folder in three spellings. With a trailing slash the last path component is empty,
    // and the third goes up and back down, so the name "content" cannot simply be cut from the
    // text given.
    for (const fs::path& root : {folder.Root(), fs::path(folder.Root().string() + "/"),
                                 folder.Root() / "." / ".." / "content"}) {
        const Result<Json> result = ContentLibrary(root).LoadJson("Missing");
        ASSERT_FALSE(result);
        EXPECT_EQ(result.Error().Text(), "content/Missing.json: not found") << root;
    }
}

}  // namespace
}  // namespace engine
