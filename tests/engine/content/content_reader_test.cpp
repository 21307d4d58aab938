/*
 * Checks the typed reads of ContentReader and the exact text of the ContentError they throw. Most
 * tests parse a JSON literal through ReaderOf and need no files; the error tables pair a literal
 * with a read and the message that ThrownBy should collect. Errors name the file and the full
 * field path, which nested readers extend as they go down. The last tests load real files through
 * LoadAsset, where a field that came from a part must be blamed on that part.
 */
#include "engine/content/content_reader.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/engine/content/content_folder.h"

namespace engine {
namespace {

using Json = nlohmann::json;

// The file name is only a label for error messages; nothing is read from disk. The tables below
// rely on it as the prefix of each expected message.
ContentReader ReaderOf(const char* json) {
    return ContentReader(Json::parse(json), "content/Data.json");
}

// The message a read throws, or a note that it did not throw.
std::string ThrownBy(const std::function<void()>& read) {
    try {
        read();
    } catch (const ContentError& error) {
        return error.Text();
    }
    return "no error";
}

TEST(ContentReaderTest, ReadsEachKindOfValue) {
    const ContentReader data = ReaderOf(R"({
        "lineValue": 3, "big": 2147483647, "small": -2147483648,
        "speed": 0.25, "whole": 2, "isFull": true, "roomName": "1#101",
        "roomPrice": [100, 200], "food1Value": [1, 0.5], "job_en": ["Cook", "Model"],
        "room": {"humanJob": 2}, "events": [{"title": "a"}, {"title": "b"}], "nothing": null
    })");
    EXPECT_EQ(data.Int("lineValue"), 3);
    EXPECT_EQ(data.Int("big"), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int, so negating that literal
    // would give a wider type.
    EXPECT_EQ(data.Int("small"), -2147483647 - 1);
    // 0.25 is exact in binary, so plain equality is enough here.
    EXPECT_EQ(data.Float("speed"), 0.25f);
    // A whole number is accepted as a float, but not the reverse: Int refuses 5.0 in the error
    // table below.
    EXPECT_EQ(data.Float("whole"), 2.0f);
    EXPECT_TRUE(data.Bool("isFull"));
    EXPECT_EQ(data.String("roomName"), "1#101");
    EXPECT_EQ(data.IntArray("roomPrice", 2), (std::vector<int>{100, 200}));
    EXPECT_EQ(data.FloatArray("food1Value"), (std::vector<float>{1.0f, 0.5f}));
    EXPECT_EQ(data.StringArray("job_en"), (std::vector<std::string>{"Cook", "Model"}));
    EXPECT_EQ(data.Object("room").Int("humanJob"), 2);
    // The second argument is the least number of entries, not an exact count.
    const std::vector<ContentReader> events = data.Array("events", 2);
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[1].String("title"), "b");
    // A nested reader knows its place from the top of the file, which is what lets its errors name
    // the full path.
    EXPECT_EQ(events[1].Path(), "events[1]");
    // Null counts as present, so a default does not replace it; Int("coin", 0) on a null field
    // throws in the table below.
    EXPECT_TRUE(data.Has("nothing"));
    EXPECT_FALSE(data.Has("missing"));
    EXPECT_EQ(data.Object("room").Keys(), (std::vector<std::string>{"humanJob"}));
}

TEST(ContentReaderTest, DefaultsOnlyStandInForAbsentFields) {
    const ContentReader data = ReaderOf(R"({"coin": 7, "name": "x", "flag": false, "rate": 1.5})");
    EXPECT_EQ(data.Int("coin", 1), 7);
    EXPECT_EQ(data.Int("diamond", 1), 1);
    EXPECT_EQ(data.Float("rate", 9.0f), 1.5f);
    EXPECT_EQ(data.Float("ratio", 9.0f), 9.0f);
    // The default is the opposite of the stored value, so a reader that took false for absent
    // would fail here.
    EXPECT_FALSE(data.Bool("flag", true));
    EXPECT_TRUE(data.Bool("other", true));
    EXPECT_EQ(data.String("name", "d"), "x");
    EXPECT_EQ(data.String("title", "d"), "d");
}

struct ErrorCase {
    const char* json;
    // Runs the read that should throw. The table's lambdas take auto&, which becomes a const
    // ContentReader through this signature.
    std::function<void(const ContentReader&)> read;
    const char* error;
};

TEST(ContentReaderTest, EachErrorNamesTheFileAndFieldPath) {
    // The messages leave out the file prefix, which the loop adds. The integer cases sit one step
    // outside the int range on each side, and 1e39 fits a double but not a float, whose largest
    // value is about 3.4e38. A default given with a field of the wrong type does not hide the
    // error. Fail with an empty field name blames the reader's own object.
    const ErrorCase cases[] = {
        {R"({})", [](auto& r) { r.Int("coin"); }, R"(field "coin": missing)"},
        {R"({"coin": "5"})", [](auto& r) { r.Int("coin"); },
         R"(field "coin": expected an integer, found a string)"},
        {R"({"coin": 5.0})", [](auto& r) { r.Int("coin"); },
         R"(field "coin": expected an integer, found a float)"},
        {R"({"coin": 2147483648})", [](auto& r) { r.Int("coin"); },
         R"(field "coin": integer 2147483648 is out of range)"},
        {R"({"coin": -2147483649})", [](auto& r) { r.Int("coin"); },
         R"(field "coin": integer -2147483649 is out of range)"},
        {R"({"rate": "fast"})", [](auto& r) { r.Float("rate"); },
         R"(field "rate": expected a number, found a string)"},
        {R"({"rate": 1e39})", [](auto& r) { r.Float("rate"); },
         R"(field "rate": number 1e+39 is out of range)"},
        {R"({"isFull": 1})", [](auto& r) { r.Bool("isFull"); },
         R"(field "isFull": expected a boolean, found an integer)"},
        {R"({"roomName": null})", [](auto& r) { r.String("roomName"); },
         R"(field "roomName": expected a string, found null)"},
        {R"({"roomName": ["a"]})", [](auto& r) { r.String("roomName", "d"); },
         R"(field "roomName": expected a string, found an array)"},
        {R"({"coin": null})", [](auto& r) { r.Int("coin", 0); },
         R"(field "coin": expected an integer, found null)"},
        {R"({"roomPrice": [1, 2, 3, "4"]})", [](auto& r) { r.IntArray("roomPrice"); },
         R"(field "roomPrice[3]": expected an integer, found a string)"},
        {R"({"roomPrice": {"0": 1}})", [](auto& r) { r.IntArray("roomPrice"); },
         R"(field "roomPrice": expected an array, found an object)"},
        {R"({"bed": ["a", "b"]})", [](auto& r) { r.StringArray("bed", 3); },
         R"(field "bed": expected at least 3 entries, found 2)"},
        {R"({"speeds": [0.5, true]})", [](auto& r) { r.FloatArray("speeds"); },
         R"(field "speeds[1]": expected a number, found a boolean)"},
        {R"({"room": [1]})", [](auto& r) { r.Object("room"); },
         R"(field "room": expected an object, found an array)"},
        {R"({"a": {"b": {"c": "x"}}})", [](auto& r) { r.Object("a").Object("b").Int("c"); },
         R"(field "a.b.c": expected an integer, found a string)"},
        {R"({"list": [{"name": "x"}, {}]})", [](auto& r) { r.Array("list")[1].String("name"); },
         R"(field "list[1].name": missing)"},
        {R"({"list": [{}, 3]})", [](auto& r) { r.Array("list"); },
         R"(field "list[1]": expected an object, found an integer)"},
        {R"({"list": [{}]})", [](auto& r) { r.Array("list", 2); },
         R"(field "list": expected at least 2 entries, found 1)"},
        {R"({"list": [{"kind": 7}]})",
         [](auto& r) { r.Array("list")[0].Fail("kind", "not 0 to 3"); },
         R"(field "list[0].kind": not 0 to 3)"},
        {R"({"list": [{"kind": 7}]})", [](auto& r) { r.Array("list")[0].Fail("", "no events"); },
         R"(field "list[0]": no events)"},
    };
    for (const ErrorCase& c : cases) {
        // Built outside ThrownBy, so an error thrown while making the reader is not mistaken for
        // the one the read should throw.
        const ContentReader reader = ReaderOf(c.json);
        EXPECT_EQ(ThrownBy([&] { c.read(reader); }), std::string("content/Data.json: ") + c.error)
            << c.json;
    }
}

TEST(ContentReaderTest, NumbersInRangeReadAndTheBoundsAreInside) {
    const ContentReader data = ReaderOf(R"({
        "low": 1, "high": 10080, "rate": 0.5, "rates": [0.01, 3600], "times": [1, 5, 10080]
    })");
    EXPECT_EQ(data.Int("low", IntRange{1, 10080}), 1);
    EXPECT_EQ(data.Int("high", IntRange{1, 10080}), 10080);
    // A range whose two ends are equal admits exactly that value.
    EXPECT_EQ(data.Float("rate", FloatRange{0.5f, 0.5f}), 0.5f);
    // The arguments are the least length and then the range, which applies to each entry. The
    // expected value is written 0.01f because 0.01 has no exact binary form and must be rounded to
    // float on both sides.
    EXPECT_EQ(data.FloatArray("rates", 2, FloatRange{0.01f, 3600}),
              (std::vector<float>{0.01f, 3600}));
    EXPECT_EQ(data.IntArray("times", 3, IntRange{1, 10080}), (std::vector<int>{1, 5, 10080}));
    // Takes the value from the caller, here 10080 for entry 2, and uses the name and index to word
    // the error.
    EXPECT_NO_THROW(data.CheckEntry("times", 2, 10080, IntRange{0, 10080}));
}

TEST(ContentReaderTest, ANumberOutOfItsRangeNamesTheFieldTheRangeAndWhy) {
    // The third member is the reason added in brackets at the end of the message; ranges without
    // one leave the brackets out. The lambdas capture this object by reference, so it has to
    // outlive the table.
    const IntRange minutes{1, 10080, "minutes"};
    const ErrorCase cases[] = {
        {R"({"time": 0})", [&](auto& r) { r.Int("time", minutes); },
         R"(field "time": is 0 but must be 1 to 10080 (minutes))"},
        {R"({"time": 10081})", [&](auto& r) { r.Int("time", minutes); },
         R"(field "time": is 10081 but must be 1 to 10080 (minutes))"},
        {R"({"times": [5, 2147483647]})", [&](auto& r) { r.IntArray("times", 0, minutes); },
         R"(field "times[1]": is 2147483647 but must be 1 to 10080 (minutes))"},
        {R"({"rate": -0.5})",
         [](auto& r) {
             r.Float("rate", FloatRange{0, 1});
         },
         R"(field "rate": is -0.5 but must be 0 to 1)"},
        {R"({"rates": [0.5, 1e30]})",
         [](auto& r) {
             // The first entry is in range, so the index in the message shows that entries are
             // checked one by one.
             r.FloatArray("rates", 0, FloatRange{0, 1});
         },
         R"(field "rates[1]": is 1E+30 but must be 0 to 1)"},
        {R"({"rate": "x"})",
         [](auto& r) {
             // The type is checked before the range, so a string is reported as a string and not
             // as a number out of range.
             r.Float("rate", FloatRange{0, 1});
         },
         R"(field "rate": expected a number, found a string)"},
        {R"({})",
         [](auto& r) {
             // The JSON has no prices at all: the check never looks the field up and only puts the
             // index into the path.
             r.CheckEntry("prices", 4, 0, IntRange{1, 9});
         },
         R"(field "prices[4]": is 0 but must be 1 to 9)"},
    };
    for (const ErrorCase& c : cases) {
        const ContentReader reader = ReaderOf(c.json);
        EXPECT_EQ(ThrownBy([&] { c.read(reader); }), std::string("content/Data.json: ") + c.error)
            << c.json;
    }
}

// The other side of the error table's limit, where two entries fail a minimum of three.
TEST(ContentReaderTest, ExactMinimumLengthIsEnough) {
    const ContentReader data = ReaderOf(R"({"bed": ["a", "b", "c"], "list": [{}, {}]})");
    EXPECT_EQ(data.StringArray("bed", 3).size(), 3u);
    EXPECT_EQ(data.Array("list", 2).size(), 2u);
}

// The check happens in the constructor, so no reader exists for a file that holds an array. The
// message has no field part because the fault is at the top.
TEST(ContentReaderTest, TheTopMustBeAnObject) {
    EXPECT_EQ(ThrownBy([] { ContentReader(Json::parse("[1]"), "content/UnitData.json"); }),
              "content/UnitData.json: expected an object, found an array");
}

TEST(ContentReaderTest, NestedReadersOutliveTheirParent) {
    // The lambda's own reader is destroyed when it returns, so the nested reader must keep the
    // JSON it needs alive. A plain reference into the parent would dangle at the reads below.
    const ContentReader room = [] {
        const ContentReader data = ReaderOf(R"({"room": {"name": "1#101", "tags": ["x"]}})");
        return data.Object("room");
    }();
    EXPECT_EQ(room.String("name"), "1#101");
    EXPECT_EQ(room.StringArray("tags"), (std::vector<std::string>{"x"}));
}

TEST(ContentReaderTest, FieldsOfASplitAssetBlameThePartTheyCameFrom) {
    ContentFolder folder;
    folder.Write("Data.json", R"({"roomPrice": [1]})");
    folder.Write("Data/texts_en.json", R"({"bedTexts_en": ["soft", 2], "talk": {"stand": 1}})");
    const ContentReader data = LoadAsset(folder.Library(), "Data");

    // The bad entry came from the part file, so that file is named, with the path still counted
    // from the top of the merged object.
    EXPECT_EQ(ThrownBy([&] { data.StringArray("bedTexts_en"); }),
              R"(content/Data/texts_en.json: field "bedTexts_en[1]": )"
              "expected a string, found an integer");
    // The part is remembered for the top-level key "talk" and carried into the nested reader.
    EXPECT_EQ(
        ThrownBy([&] { data.Object("talk").String("stand"); }),
        R"(content/Data/texts_en.json: field "talk.stand": expected a string, found an integer)");
    EXPECT_EQ(ThrownBy([&] { data.IntArray("roomPrice", 2); }),
              R"(content/Data.json: field "roomPrice": expected at least 2 entries, found 1)");
    // A missing field came from no part, so the main file is blamed.
    EXPECT_EQ(ThrownBy([&] { data.Int("lineValue"); }),
              R"(content/Data.json: field "lineValue": missing)");
}

TEST(ContentReaderTest, LoadAssetThrowsWhatTheLibraryReports) {
    ContentFolder folder;
    folder.Write("EventData.json", R"({"roleEventList": []})");
    const ContentLibrary library = folder.Library();
    // An empty array is valid when no minimum is given.
    EXPECT_EQ(LoadAsset(library, "EventData").Array("roleEventList").size(), 0u);
    EXPECT_EQ(ThrownBy([&] { LoadAsset(library, "UnitData"); }),
              "content/UnitData.json: not found");
    // Refused names and missing files both arrive as ContentError with the library's own text, so
    // callers handle one kind of failure.
    EXPECT_EQ(ThrownBy([&] { LoadAsset(library, "../UnitData"); }),
              "content: refused resource name \"../UnitData\": '..' is not allowed");
}

}  // namespace
}  // namespace engine
