/*
 * Checks the lifetime rules between a notice and the tokens its subscribers hold: a callback runs
 * while its token is active, and either side may go first. Notify calls subscribers in the order
 * they joined. The tests change the list between notices and also from inside a running callback,
 * up to destroying the notice itself.
 */
#include "engine/i18n/change_notice.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace engine {
namespace {

TEST(ChangeNoticeTest, SubscribersHearNoticesInOrderWhileTheirTokenLives) {
    ChangeNotice notice;
    std::string heard;
    Subscription a = notice.Subscribe([&] { heard += 'a'; });
    Subscription b = notice.Subscribe([&] { heard += 'b'; });
    {
        Subscription c = notice.Subscribe([&] { heard += 'c'; });
        notice.Notify();
    }
    notice.Notify();
    b.Unsubscribe();
    b.Unsubscribe();  // twice is harmless
    notice.Notify();
    // The three notices give "abc", then "ab" once c has left its scope, then "a" after b
    // unsubscribed.
    EXPECT_EQ(heard, "abcaba");
    EXPECT_TRUE(a.IsActive());
    EXPECT_FALSE(b.IsActive());
}

TEST(ChangeNoticeTest, MovingATokenMovesTheSubscription) {
    ChangeNotice notice;
    int first = 0;
    int second = 0;
    Subscription kept = notice.Subscribe([&] { ++first; });
    Subscription moved = std::move(kept);
    EXPECT_FALSE(kept.IsActive());
    notice.Notify();
    moved = notice.Subscribe([&] { ++second; });  // drops the first subscription
    notice.Notify();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST(ChangeNoticeTest, ANoticeSkipsWhoLeftDuringItAndNotWhoJoined) {
    ChangeNotice notice;
    std::string heard;
    Subscription late;
    Subscription victim;
    Subscription joiner;
    Subscription first = notice.Subscribe([&] {
        heard += '1';
        victim.Unsubscribe();
        // Without the guard the second notice would replace the joiner with a newcomer that has to
        // wait again, and 'j' would not be heard.
        if (!joiner.IsActive()) joiner = notice.Subscribe([&] { heard += 'j'; });
    });
    victim = notice.Subscribe([&] { heard += 'v'; });
    late = notice.Subscribe([&] { heard += 'l'; });
    notice.Notify();
    EXPECT_EQ(heard, "1l");  // the victim left, the joiner waits for the next notice
    notice.Notify();
    EXPECT_EQ(heard, "1l1lj");
}

TEST(ChangeNoticeTest, ACallbackMayDropItsOwnTokenAndEverythingAroundIt) {
    auto notice = std::make_unique<ChangeNotice>();
    int calls = 0;
    // The token lives on the heap so that the callback can destroy it through the captured pointer
    // while it is still running.
    auto owned = std::make_unique<Subscription>();
    *owned = notice->Subscribe([&] {
        ++calls;
        owned.reset();   // destroys the very callback that is running
        notice.reset();  // and the notice itself
    });
    Subscription after = notice->Subscribe([&] { ++calls; });
    notice->Notify();
    EXPECT_EQ(calls, 1);  // `after` belonged to the notice that went away
    EXPECT_FALSE(after.IsActive());
}

TEST(ChangeNoticeTest, ATokenMayOutliveItsNotice) {
    Subscription token;
    {
        ChangeNotice notice;
        token = notice.Subscribe([] {});
        EXPECT_TRUE(token.IsActive());
    }
    EXPECT_FALSE(token.IsActive());
    token.Unsubscribe();
}

}  // namespace
}  // namespace engine
