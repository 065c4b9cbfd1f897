// The window host on SDL's offscreen "dummy" video driver: events pushed into SDL's
// queue come out as the program's buttons, pointer positions, keys and quit
// requests; only changed rows go to the window and only a changed picture is drawn
// again; the cursor, full screen, title, resizing and minimising.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/gx/keys.h"
#include "platform/gx/kit.h"
#include "platform/host/sdl/sdl_host.h"

namespace {

using zib::host::SdlHost;

class SdlHostTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_VIDEODRIVER", "dummy", 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        try {
            host = std::make_unique<SdlHost>();
        } catch (const std::runtime_error& e) {
            GTEST_SKIP() << "no SDL video driver: " << e.what();
        }
        // A window one and a half times the picture: the picture stays at one
        // times, centred, with a border of 160 and 120 window pixels.
        SDL_SetWindowSize(host->window(), 960, 720);
        screen.reset(640, 480, 16);
    }
    void TearDown() override { host.reset(); }

    static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); }
    static void keyDown(SDL_Keycode sym, Uint16 mod = KMOD_NONE) {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = sym;
        e.key.keysym.mod = mod;
        push(e);
    }
    static void windowEvent(Uint8 what) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = what;
        push(e);
    }
    // Lets the frame interval pass, so that a present may draw.
    void settle(bool cursor = true) {
        SDL_Delay(20);
        host->pump(input);
        host->present(screen, cursor);
    }
    static void motion(int x, int y) {
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.x = x;
        e.motion.y = y;
        push(e);
    }
    static void button(bool down, int which, int x, int y) {
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.button = static_cast<Uint8>(which);
        e.button.x = x;
        e.button.y = y;
        push(e);
    }

    // Reads as the kit makes them: the host pushes what arrived, the queue's
    // rules decide what the read sees.
    int buttons() {
        host->pump(input);
        return input.takeButtons();
    }
    gx::Point pointer() {
        host->pump(input);
        return input.takePointer();
    }
    int pollKey() {
        host->pump(input);
        return input.takeKey();
    }
    void discardKeys() {
        host->pump(input);
        input.discardTypedKeys();
    }
    bool closeRequested() {
        host->pump(input);
        return input.takeCloseRequest();
    }

    std::unique_ptr<SdlHost> host;
    gx::Screen screen;
    gx::InputQueue input;
};

TEST_F(SdlHostTest, PressAndReleaseArrivingTogetherAreSeenByTwoButtonReads) {
    host->present(screen, true);
    motion(480, 360);
    button(true, SDL_BUTTON_LEFT, 480, 360);
    button(false, SDL_BUTTON_LEFT, 480, 360);
    host->present(screen, true);
    EXPECT_EQ(pointer(), (gx::Point{320, 240}));  // the middle of the window
    EXPECT_EQ(pointer(), (gx::Point{320, 240}));  // a pointer read leaves the press
    EXPECT_EQ(buttons(), 1);
    EXPECT_EQ(buttons(), 0);
    button(true, SDL_BUTTON_RIGHT, 0, 0);
    host->present(screen, true);
    EXPECT_EQ(buttons(), 2);
    EXPECT_EQ(pointer(), (gx::Point{0, 0}));
}

TEST_F(SdlHostTest, APressAfterAnUnreadMoveWaitsForThePointerRead) {
    host->present(screen, true);
    EXPECT_EQ(pointer(), (gx::Point{0, 0}));
    // The move and the click arrive between the program's pointer read and its
    // buttons read: that buttons read must not report the press, or the press would
    // be taken at the old position.
    motion(560, 140);
    button(true, SDL_BUTTON_LEFT, 560, 140);
    button(false, SDL_BUTTON_LEFT, 560, 140);
    host->present(screen, true);
    EXPECT_EQ(buttons(), 0);
    EXPECT_EQ(pointer(), (gx::Point{400, 20}));
    EXPECT_EQ(buttons(), 1);
    EXPECT_EQ(pointer(), (gx::Point{400, 20}));
    EXPECT_EQ(buttons(), 0);

    // A loop that reads only the buttons still sees the press, one read later.
    motion(180, 520);
    button(true, SDL_BUTTON_LEFT, 180, 520);
    host->present(screen, true);
    EXPECT_EQ(buttons(), 0);
    EXPECT_EQ(buttons(), 1);
    EXPECT_EQ(pointer(), (gx::Point{20, 400}));
}

TEST_F(SdlHostTest, PointerIsMappedThroughTheFourByThreePicture) {
    // A 640x350 mode is stretched to the same 4:3 picture as 640x480.
    screen.reset(640, 350, 16);
    host->present(screen, true);
    motion(959, 719);
    host->present(screen, true);
    EXPECT_EQ(pointer(), (gx::Point{639, 349}));
    motion(480, 360);
    host->present(screen, true);
    EXPECT_EQ(pointer(), (gx::Point{320, 175}));
}

TEST_F(SdlHostTest, TextAndKeysQueueUntilDiscarded) {
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    text.text.text[0] = 'A';
    text.text.text[1] = 'b';
    push(text);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_F2;
    push(key);
    host->present(screen, false);
    EXPECT_EQ(pollKey(), 'A');
    EXPECT_EQ(pollKey(), 'b');
    EXPECT_EQ(pollKey(), gx::KEY_F1 + 1);
    EXPECT_EQ(pollKey(), -1);
    push(text);
    discardKeys();
    EXPECT_EQ(pollKey(), -1);
}

TEST_F(SdlHostTest, ClosingTheWindowBeforeAnyGraphicsEndsTheProgram) {
    // Start-up is still on the text screen (a message waiting for a key): there is
    // no design to lose, so every kind of read ends the run.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    const gx::Screen textScreen;
    host->present(textScreen, false);
    EXPECT_THROW(pollKey(), zib::host::WindowClosed);
    EXPECT_THROW(buttons(), zib::host::WindowClosed);
    EXPECT_THROW(pointer(), zib::host::WindowClosed);
}

TEST_F(SdlHostTest, ALongConsoleLineGoesOnInTheRowsBelow) {
    // The start-up message naming the places searched is longer than a row; its
    // end, which says what to press, must be on the screen.
    const std::string places(120, 'p');
    host->consoleLine("Error reading file ZIB.DAT");
    host->consoleLine(places + " Hit any key to continue.");
    const std::deque<std::string>& rows = host->consoleShown();
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], "Error reading file ZIB.DAT");
    EXPECT_EQ(rows[1], std::string(80, 'p'));
    EXPECT_EQ(rows[2], std::string(40, 'p') + " Hit any key to continue.");
}

TEST_F(SdlHostTest, ClosingTheWindowIsARequestReportedOnce) {
    EXPECT_FALSE(closeRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    host->present(screen, false);
    EXPECT_NO_THROW(pollKey());  // a graphics picture is up: the loop asks
    EXPECT_TRUE(closeRequested());
    EXPECT_FALSE(closeRequested());
}

TEST_F(SdlHostTest, OnlyChangedRowsAreSentAndAnUnchangedPictureIsNotDrawnAgain) {
    settle();
    const long long frames = host->framesRendered();
    EXPECT_GE(frames, 1);
    EXPECT_EQ(host->rowsUploaded(), 480);  // the first picture goes whole

    settle();
    EXPECT_EQ(host->framesRendered(), frames);  // nothing changed: nothing drawn
    EXPECT_EQ(host->rowsUploaded(), 480);

    screen.set(5, 100, 3);
    screen.set(600, 102, 3);
    settle();
    EXPECT_EQ(host->rowsUploaded(), 482);  // rows 100 and 102, not 101
    EXPECT_EQ(host->framesRendered(), frames + 1);

    // A row drawn and drawn back (exclusive-or twice) is marked but unchanged.
    screen.set(9, 300, 5);
    screen.set(9, 300, 0);
    settle();
    EXPECT_EQ(host->rowsUploaded(), 482);
    EXPECT_EQ(host->framesRendered(), frames + 1);

    // The pointer moving over a still picture draws nothing: the cursor is the
    // system's.
    for (int i = 0; i < 20; ++i) {
        motion(200 + i * 7, 300 + i * 3);
        settle();
        pointer();
        buttons();
    }
    EXPECT_EQ(host->framesRendered(), frames + 1);
    EXPECT_EQ(host->rowsUploaded(), 482);

    // A new palette changes every pixel on the screen.
    screen.palette()[3] = {1, 2, 3};
    settle();
    EXPECT_EQ(host->rowsUploaded(), 482 + 480);
    EXPECT_EQ(host->framesRendered(), frames + 2);
}

TEST_F(SdlHostTest, TheCursorIsTheSystemArrowShownWithTheKitsCount) {
    settle(true);
    EXPECT_TRUE(host->cursorShown());
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    EXPECT_EQ(host->cursorScaleInUse(), 1);  // the picture is 640 wide
    settle(false);
    EXPECT_FALSE(host->cursorShown());
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);

    SDL_SetWindowSize(host->window(), 1920, 1440);
    settle(true);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    EXPECT_EQ(host->cursorScaleInUse(), 3);  // the picture is 1920 wide

    // A 1024 x 768 picture at two times is drawn with the arrow at two times.
    screen.reset(1024, 768, 16);
    SDL_SetWindowSize(host->window(), 2048, 1536);
    settle(true);
    EXPECT_EQ(host->cursorScaleInUse(), 2);
}

TEST_F(SdlHostTest, FullScreenKeysSwitchAndAreNotDelivered) {
    settle();
    ASSERT_FALSE(host->fullScreen());
    keyDown(SDLK_F11);
    settle();
    EXPECT_TRUE(host->fullScreen());
    EXPECT_EQ(pollKey(), -1);
    keyDown(SDLK_RETURN, KMOD_LALT);
    settle();
    EXPECT_FALSE(host->fullScreen());
    EXPECT_EQ(pollKey(), -1);
    keyDown(SDLK_RETURN);
    settle();
    EXPECT_EQ(pollKey(), gx::KEY_ENTER);  // Enter alone is the program's
}

TEST_F(SdlHostTest, ResizingAndMinimisingKeepThePicture) {
    settle();
    const long long frames = host->framesRendered();
    const long long rows = host->rowsUploaded();

    SDL_SetWindowSize(host->window(), 1280, 960);
    settle();
    EXPECT_EQ(host->framesRendered(), frames + 1);  // drawn again at the new size
    EXPECT_EQ(host->rowsUploaded(), rows);          // from the picture it already has

    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    screen.set(1, 1, 7);
    settle();
    settle();
    EXPECT_EQ(host->framesRendered(), frames + 1);  // nothing is drawn while minimised
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    settle();
    EXPECT_EQ(host->framesRendered(), frames + 2);
    EXPECT_EQ(host->rowsUploaded(), rows + 1);  // the change made while minimised

    // Even a window of a few pixels keeps working and maps the pointer on the buffer.
    SDL_SetWindowSize(host->window(), 3, 2);
    motion(2, 1);
    settle();
    const gx::Point p = pointer();
    EXPECT_TRUE(p.x >= 0 && p.x < 640 && p.y >= 0 && p.y < 480);
}

TEST_F(SdlHostTest, TheTitleFollowsItsSource) {
    std::string wanted = "ZIB - untitled";
    host->setTitleSource([&wanted] { return wanted; });
    settle();
    EXPECT_EQ(host->title(), "ZIB - untitled");
    wanted = "ZIB - LEAVES *";
    SDL_Delay(300);
    settle();
    EXPECT_EQ(host->title(), "ZIB - LEAVES *");
}

// Clicks that arrive faster than the program reads them (a script firing a whole
// session at once, or clicks made while a long command runs) are taken in the order
// they were made, from the first; what does not fit is dropped from the end, a
// press together with its release, so no button is left down.
TEST_F(SdlHostTest, AFloodOfClicksKeepsTheFirstClicksAndNoButtonStaysDown) {
    settle();
    constexpr int CLICKS = 400;
    for (int i = 0; i < CLICKS; ++i) {
        const int x = 160 + i % 600, y = 120 + i % 400;
        motion(x, y);
        button(true, SDL_BUTTON_LEFT, x, y);
        button(false, SDL_BUTTON_LEFT, x, y);
    }
    motion(170, 130);
    settle();
    int seen = 0;
    for (int i = 0; i < CLICKS; ++i) {
        const gx::Point at = pointer();
        if (buttons() != 1) break;
        // Each click is seen where it was made, in the order made.
        ASSERT_EQ(at, (gx::Point{i % 600, i % 400})) << "click " << i;
        ASSERT_EQ(buttons(), 0) << "click " << i;
        ++seen;
    }
    EXPECT_GE(seen, 60);
    for (int i = 0; i < 10; ++i) EXPECT_EQ(buttons(), 0);
    EXPECT_EQ(pointer(), (gx::Point{10, 10}));

    // A press that was kept keeps its release, however many clicks follow it.
    button(true, SDL_BUTTON_RIGHT, 170, 130);
    for (int i = 0; i < CLICKS; ++i) {
        button(true, SDL_BUTTON_LEFT, 170, 130);
        button(false, SDL_BUTTON_LEFT, 170, 130);
    }
    button(false, SDL_BUTTON_RIGHT, 170, 130);
    settle();
    EXPECT_EQ(buttons(), 2);
    int reads = 0;
    while (buttons() != 0 && reads < 2 * CLICKS + 10) ++reads;
    for (int i = 0; i < 10; ++i) EXPECT_EQ(buttons(), 0);
}

TEST_F(SdlHostTest, ABurstOfThousandsOfEventsEndsWhereThePointerStopped) {
    settle();
    for (int i = 0; i < 5000; ++i) motion(160 + i % 640, 120 + i % 480);
    motion(170, 130);
    for (int i = 0; i < 100; ++i) {
        SDL_Event text{};
        text.type = SDL_TEXTINPUT;
        text.text.text[0] = 'x';
        push(text);
    }
    settle();
    EXPECT_EQ(pointer(), (gx::Point{10, 10}));
    int keys = 0;
    while (pollKey() >= 0) ++keys;
    EXPECT_EQ(keys, 15);  // the type-ahead buffer's size
}

}  // namespace
