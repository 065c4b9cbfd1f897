// The kit's input queue: the read-order rules every host's events are read by,
// checked on the queue itself with events pushed as a host pushes them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/gx/input_queue.h"
#include "platform/gx/input_script.h"

namespace {

using gx::InputQueue;
using gx::Point;

// The reads a loop makes, one letter each: 'p' pointer, 'b' buttons.  Each buttons
// read's result is written down, so the table shows what the program saw.
std::string buttonsSeen(InputQueue& q, const std::string& reads) {
    std::string seen;
    for (char r : reads) {
        if (r == 'p') q.takePointer();
        if (r == 'b') seen += static_cast<char>('0' + q.takeButtons());
    }
    return seen;
}

TEST(InputQueue, ReadsSeeEveryPressAndReleaseInTheirOrder) {
    struct Case {
        const char* name;
        bool moveFirst;    // a motion to the click's place before it
        const char* reads;
        const char* seen;  // what each buttons read reported
    };
    const Case cases[] = {
        // A press and its release that arrive together are seen by two reads.
        {"buttons reads only", false, "bbbb", "1000"},
        // The pointer read takes the press and the next buttons read reports it.
        {"pointer then buttons", false, "pbpbpb", "100"},
        {"two pointer reads hold one change", false, "ppbb", "10"},
        // After a motion no pointer read took, the press waits one buttons read.
        {"a move first, buttons reads only", true, "bbbb", "0100"},
        {"a move first, pointer then buttons", true, "pbpbpb", "100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InputQueue q;
        if (c.moveFirst) q.pushMove({40, 50});
        q.pushButton(1, true, {40, 50});
        q.pushButton(1, false, {40, 50});
        EXPECT_EQ(buttonsSeen(q, c.reads), c.seen);
        EXPECT_TRUE(q.empty());
        EXPECT_EQ(q.pointer(), (Point{40, 50}));
    }
}

TEST(InputQueue, APointerReadReportsThePressesOwnPlace) {
    InputQueue q;
    q.pushMove({10, 10});
    q.pushButton(1, true, {12, 14});
    q.pushMove({90, 90});  // moved on before the program read anything
    EXPECT_EQ(q.takePointer(), (Point{12, 14}));
    EXPECT_EQ(q.takeButtons(), 1);
    EXPECT_EQ(q.takePointer(), (Point{90, 90}));
}

TEST(InputQueue, MotionsInARowAreOneMotion) {
    InputQueue q;
    for (int i = 0; i < 1000; ++i) q.pushMove({i, i});
    EXPECT_EQ(q.waiting(), 1u);
    EXPECT_EQ(q.takePointer(), (Point{999, 999}));
}

TEST(InputQueue, AFullQueueDropsNewPressesWithTheirReleasesAndNoButtonStaysDown) {
    InputQueue q;
    const int clicks = static_cast<int>(gx::MOUSE_QUEUE_LIMIT);  // twice what the queue holds
    for (int i = 0; i < clicks; ++i) {
        q.pushMove({i, 0});
        q.pushButton(1, true, {i, 0});
        q.pushButton(1, false, {i, 0});
    }
    // The first clicks are kept, in order, each at its own place.
    std::vector<int> places;
    for (int reads = 0; reads < 4 * clicks && !q.empty(); ++reads) {
        const Point at = q.takePointer();
        if (q.takeButtons() == 1) places.push_back(at.x);
    }
    ASSERT_FALSE(places.empty());
    EXPECT_LT(places.size(), static_cast<std::size_t>(clicks));
    for (std::size_t i = 0; i < places.size(); ++i) EXPECT_EQ(places[i], static_cast<int>(i));
    EXPECT_EQ(q.buttons(), 0);
    // A release whose press was kept is taken even from a full queue.
    q.pushButton(2, true, {0, 0});
    for (int i = 0; i < 2 * clicks; ++i) {
        q.pushButton(1, true, {i, 1});
        q.pushButton(1, false, {i, 1});
    }
    q.pushButton(2, false, {0, 0});
    for (int reads = 0; reads < 8 * clicks && !q.empty(); ++reads) q.takeButtons();
    EXPECT_EQ(q.buttons(), 0);
}

TEST(InputQueue, TypeAheadIsBoundedAndOnlyTypedKeysAreThrownAway) {
    InputQueue q;
    for (int i = 0; i < 20; ++i) q.pushKey('a' + i);
    EXPECT_EQ(q.waiting(), gx::KEY_BUFFER_LIMIT);  // the keyboard buffer is full
    q.pushKey('!', gx::KeySource::Scripted);       // a script's key is never refused
    q.discardTypedKeys();
    EXPECT_EQ(q.takeKey(), '!');
    EXPECT_EQ(q.takeKey(), -1);
    EXPECT_EQ(q.keysTaken(), 1u);
}

TEST(InputQueue, EachCloseRequestIsTakenOnce) {
    InputQueue q;
    EXPECT_FALSE(q.takeCloseRequest());
    q.pushCloseRequest();
    q.pushCloseRequest();
    EXPECT_FALSE(q.empty());
    EXPECT_TRUE(q.takeCloseRequest());
    EXPECT_TRUE(q.takeCloseRequest());
    EXPECT_FALSE(q.takeCloseRequest());
    EXPECT_TRUE(q.empty());
}

// A script's lines go in one at a time: the next only once the queue has taken the
// last, so a key line waits for a key read and holds back the mouse lines after it.
TEST(ScriptFeed, LinesGoInOneAtATimeOnceTheLastIsTaken) {
    using K = gx::ScriptEventKind;
    gx::ScriptFeed feed;
    feed.append({{K::Key, 'x'}});
    feed.append({{K::Move, 5, 6}});
    feed.append({{K::Wait, 3}});
    feed.append({{K::Key, 'y'}});
    InputQueue q;
    feed.read(q);
    EXPECT_EQ(q.takePointer(), (Point{0, 0}));  // the key line is in, the move is not
    feed.read(q);
    EXPECT_EQ(q.takePointer(), (Point{0, 0}));
    EXPECT_EQ(feed.linesLeft(q), 4);
    EXPECT_EQ(q.takeKey(), 'x');
    feed.read(q);
    EXPECT_EQ(q.takePointer(), (Point{5, 6}));
    feed.read(q);  // takes the wait
    EXPECT_TRUE(feed.waiting());
    int reads = 0;
    while (q.takeKey() != 'y') {
        feed.read(q);
        ++reads;
    }
    EXPECT_EQ(reads, 3);  // the wait's three milliseconds passed read by read
    EXPECT_TRUE(feed.finished(q));
}

}  // namespace
