// Stored values are outside input: each typed key reads what it holds when that is in range,
// and otherwise its default (or its nearest bound, for a key that clamps) with one line on
// standard error.
#include "game/core/stored_value.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "engine/store/preference_store.h"
#include "engine/store/save_store.h"
#include "game/core/room_detail.h"
#include "game/core/save_keys.h"
#include "game/core/stored_record.h"

namespace game {
namespace {

constexpr int kMaxInt = std::numeric_limits<int>::max();
// NaN compares false with every number, so a check written as "below the minimum or above the
// maximum" would let it through.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// Counts newlines, so each report has to be exactly one finished line for the numbers expected
// below to match.
int Lines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

struct IntCase {
    const PrefKey<int>* key;
    std::optional<int> stored;  // none: missing
    int read;
    // A missing value takes the default silently; only a value that is present but rejected is
    // reported.
    bool reported;
};

// Two policies meet in this table. kGameTime and kBuildLevel clamp, so 86401 reads as 86400 and a
// level of 3 as 2. The other keys fall back to their default, so 5 for kHasWaiterNum reads as 0
// and not as its largest accepted value.
TEST(StoredValueTest, IntsReadInRangeOrTheirDefaultOrTheirBound) {
    const IntCase cases[] = {
        {&keys::kGameTime, std::nullopt, 36000, false},
        {&keys::kGameTime, 0, 0, false},
        {&keys::kGameTime, 86400, 86400, false},  // midnight
        {&keys::kGameTime, 86401, 86400, true},   // past midnight reads as midnight
        {&keys::kGameTime, kMaxInt, 86400, true},
        {&keys::kGameTime, -5, 0, true},
        {&keys::kBuildLevel, std::nullopt, 0, false},  // one default: an empty lot
        {&keys::kBuildLevel, 2, 2, false},
        {&keys::kBuildLevel, 3, 2, true},  // read as the dining hall
        {&keys::kBuildLevel, -1, 0, true},
        {&keys::kHasWaiterNum, 4, 4, false},
        {&keys::kHasWaiterNum, 5, 0, true},
        {&keys::kDiamond, -7, 0, true},
        {&keys::kDiamond, keys::kMaxCount, keys::kMaxCount, false},
        {&keys::kDiamond, kMaxInt, 0, true},
        {&keys::kCurrentLanguage, 9, 9, false},
        {&keys::kCurrentLanguage, 10, 0, true},
        {&keys::kMusic, 2, 0, true},
        {&keys::kEventHappened, std::nullopt, keys::kNoEvent, false},
        {&keys::kEventHappened, 9999, keys::kNoEvent, true},
    };
    for (const IntCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key->name << " stored "
                                        << (c.stored ? std::to_string(*c.stored) : "nothing"));
        engine::PreferenceStore prefs;
        // With no stored value the key stays unwritten, which differs from storing 0: kGameTime
        // then reads 36000.
        if (c.stored) prefs.SetInt(c.key->name, *c.stored);
        // Capture begins after the store is written, so only output from Read is counted. It has
        // to be ended before the next row, as googletest allows one stderr capture at a time.
        testing::internal::CaptureStderr();
        EXPECT_EQ(Read(prefs, *c.key), c.read);
        const std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(Lines(said), c.reported ? 1 : 0) << said;
        if (c.reported) {
            EXPECT_NE(said.find(std::string(c.key->name)), std::string::npos);
        }
    }
}

// Coins are not clamped: positive infinity reads as 0, not as kMaxCoin. The maximum itself is
// accepted, so the range includes its upper end.
TEST(StoredValueTest, CoinsAreFiniteAndNeverNegative) {
    struct Case {
        float stored, read;
        bool reported;
    };
    const Case cases[] = {{12.5f, 12.5f, false},
                          {0, 0, false},
                          {kNaN, 0, true},
                          {kInf, 0, true},
                          {-kInf, 0, true},
                          {-3, 0, true},
                          {keys::kMaxCoin, keys::kMaxCoin, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        engine::PreferenceStore prefs;
        prefs.SetFloat(keys::kCoin.name, c.stored);
        testing::internal::CaptureStderr();
        // Exact comparison of floats is right here, since an accepted value must come back
        // unchanged and a rejected one is exactly 0.
        EXPECT_EQ(Read(prefs, keys::kCoin), c.read);
        EXPECT_EQ(Lines(testing::internal::GetCapturedStderr()), c.reported ? 1 : 0);
    }
}

// A bad entry is replaced in its place and reported separately: {3, 5, -1, 4} becomes {3, 0, 0, 4}
// with two reports. A fixed-length list of the wrong length is dropped as a whole with one report,
// so {2, 2} for kFoodsLevel gives {1, 1, 1} although 2 is not itself judged.
TEST(StoredValueTest, ListsReadEachBadEntryAsTheEntrysDefault) {
    struct Case {
        const ListKey* key;
        // None means nothing is saved. A list of free length then reads as empty, while
        // kRoomUnlock still gives its sixteen zeros.
        std::optional<std::vector<int>> stored;
        std::vector<int> read;
        int reports;
    };
    const Case cases[] = {
        {&keys::kRoomUnlockList, std::vector<int>{3, 5, -1, 4}, {3, 0, 0, 4}, 2},
        {&keys::kRoomUnlockList, std::nullopt, {}, 0},
        {&keys::kBedLevelAllList, std::vector<int>{5, 6}, {5, 0}, 1},
        {&keys::kToiletLevelList, std::vector<int>{3, 4}, {3, 0}, 1},
        {&keys::kRoomUnlock, std::nullopt, std::vector<int>(16, 0), 0},
        {&keys::kWaterLevel, std::nullopt, {1, 0, 0, 0}, 0},
        {&keys::kWaterLevel, std::vector<int>{3, 3, 4, 0}, {3, 3, 0, 0}, 1},
        {&keys::kFoodsLevel, std::vector<int>{2, 2}, {1, 1, 1}, 1},  // an array of 3
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key->name);
        engine::SaveStore save;
        if (c.stored) save.Save(c.key->name, *c.stored);
        testing::internal::CaptureStderr();
        EXPECT_EQ(Read(save, *c.key), c.read);
        EXPECT_EQ(Lines(testing::internal::GetCapturedStderr()), c.reports);
    }
}

// Two stored trues are not kept and padded to three; the wrong length discards them all. The
// missing list is read before capture starts, so the count covers the wrong-length read alone.
TEST(StoredValueTest, FlagsOfAnotherLengthReadAllFalse) {
    engine::SaveStore save;
    EXPECT_EQ(Read(save, keys::kAdIsUnlock), std::vector<bool>(3, false));
    save.Save(keys::kAdIsUnlock.name, std::vector<bool>{true, true});
    testing::internal::CaptureStderr();
    EXPECT_EQ(Read(save, keys::kAdIsUnlock), std::vector<bool>(3, false));
    EXPECT_EQ(Lines(testing::internal::GetCapturedStderr()), 1);
    save.Save(keys::kAdIsUnlock.name, std::vector<bool>{true, false, true});
    EXPECT_EQ(Read(save, keys::kAdIsUnlock), (std::vector<bool>{true, false, true}));
}

// A record is usable as a whole or not at all: one field out of range hides the tenant, and no
// field is replaced by a default. The first row is the valid pattern that the others spoil.
TEST(StoredValueTest, ATenantRecordWithFieldsOutOfRangeReadsAsNoTenant) {
    struct Case {
        RoomDetail record;
        bool shown;
    };
    const Case cases[] = {
        {{true, 3, 1, 2, LookNumber(2, 1), 4, "1#301"}, true},
        {{false, 3, 1, 2, LookNumber(2, 1), 4, "1#301"}, false},  // moved out
        {{true, 3, 1, 7, 0, 4, "1#301"}, false},                  // no such kind
        {{true, 3, 4, 2, 0, 4, "1#301"}, false},                  // no such look variant
        {{true, -1, 1, 2, LookNumber(2, 1), 4, "1#301"}, false},  // no such name
        {{true, 3, 1, 2, 16, 4, "1#301"}, false},                 // no such look number
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.record.humanJob << " variant "
                                        << c.record.humanSex << " name " << c.record.humanName);
        engine::SaveStore save;
        Write(save, keys::kRoomDetail, 4, c.record);
        testing::internal::CaptureStderr();
        EXPECT_EQ(TenantOf(save, 4).has_value(), c.shown);
        // The text is dropped because this test checks only the result; the call is still needed
        // to end the capture.
        testing::internal::GetCapturedStderr();
    }
    engine::SaveStore save;
    EXPECT_FALSE(TenantOf(save, 4)) << "a missing record: no tenant";
    // Here the stored value has the wrong type, not just a wrong field, and must still read as no
    // tenant. Name(4) builds the same key that TenantOf reads for index 4.
    save.Save(keys::kRoomDetail.Name(4), std::string("not a record"));
    EXPECT_FALSE(TenantOf(save, 4));
}

TEST(StoredValueTest, MomentsReadOnlyInTheirStoredForm) {
    engine::PreferenceStore prefs;
    EXPECT_FALSE(Read(prefs, keys::kOfflineTime));
    // Milliseconds since the Unix epoch: 1'798'020'000 seconds are 20'810 whole days and 36'000
    // seconds, hence the 10:00:00 in the text below.
    const engine::Moment at{1'798'020'000'000};
    Write(prefs, keys::kBuildTime, 3, at);
    // The index is appended to the key's name with no separator. Changing that name or the text
    // form would leave moments already stored unreadable.
    EXPECT_EQ(prefs.GetString("BuildTime3", ""), "2026-12-23T10:00:00Z");
    EXPECT_EQ(Read(prefs, keys::kBuildTime, 3), at);
    // The same moment in another notation is not converted; it reads as no value.
    prefs.SetString("BuildTime3", "12/23/2026 10:00:00");
    EXPECT_FALSE(Read(prefs, keys::kBuildTime, 3));
}

}  // namespace
}  // namespace game
