// The window host on SDL's offscreen "dummy" video driver: events pushed into SDL's
// queue come out as the program's buttons, pointer positions, keys and quit requests.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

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
        screen.reset(640, 480, 16);
    }
    void TearDown() override { host.reset(); }

    static void push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1); }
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

    std::unique_ptr<SdlHost> host;
    gx::Screen screen;
};

TEST_F(SdlHostTest, PressAndReleaseArrivingTogetherAreSeenByTwoButtonReads) {
    host->present(screen, true);
    motion(480, 360);
    button(true, SDL_BUTTON_LEFT, 480, 360);
    button(false, SDL_BUTTON_LEFT, 480, 360);
    host->present(screen, true);
    EXPECT_EQ(host->pointer(), (gx::Point{320, 240}));  // the window is 960x720: 1.5 times
    EXPECT_EQ(host->pointer(), (gx::Point{320, 240}));  // a pointer read leaves the press
    EXPECT_EQ(host->buttons(), 1);
    EXPECT_EQ(host->buttons(), 0);
    button(true, SDL_BUTTON_RIGHT, 0, 0);
    host->present(screen, true);
    EXPECT_EQ(host->buttons(), 2);
    EXPECT_EQ(host->pointer(), (gx::Point{0, 0}));
}

TEST_F(SdlHostTest, APressAfterAnUnreadMoveWaitsForThePointerRead) {
    host->present(screen, true);
    EXPECT_EQ(host->pointer(), (gx::Point{0, 0}));
    // The move and the click arrive between the program's pointer read and its
    // buttons read: that buttons read must not report the press, or the press would
    // be taken at the old position.
    motion(600, 30);
    button(true, SDL_BUTTON_LEFT, 600, 30);
    button(false, SDL_BUTTON_LEFT, 600, 30);
    host->present(screen, true);
    EXPECT_EQ(host->buttons(), 0);
    EXPECT_EQ(host->pointer(), (gx::Point{400, 20}));
    EXPECT_EQ(host->buttons(), 1);
    EXPECT_EQ(host->pointer(), (gx::Point{400, 20}));
    EXPECT_EQ(host->buttons(), 0);

    // A loop that reads only the buttons still sees the press, one read later.
    motion(30, 600);
    button(true, SDL_BUTTON_LEFT, 30, 600);
    host->present(screen, true);
    EXPECT_EQ(host->buttons(), 0);
    EXPECT_EQ(host->buttons(), 1);
    EXPECT_EQ(host->pointer(), (gx::Point{20, 400}));
}

TEST_F(SdlHostTest, PointerIsMappedThroughTheFourByThreePicture) {
    // A 640x350 mode is stretched to the same 4:3 picture as 640x480.
    screen.reset(640, 350, 16);
    host->present(screen, true);
    motion(959, 719);
    host->present(screen, true);
    EXPECT_EQ(host->pointer(), (gx::Point{639, 349}));
    motion(480, 360);
    host->present(screen, true);
    EXPECT_EQ(host->pointer(), (gx::Point{320, 175}));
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
    EXPECT_EQ(host->pollKey(), 'A');
    EXPECT_EQ(host->pollKey(), 'b');
    EXPECT_EQ(host->pollKey(), gx::KEY_F1 + 1);
    EXPECT_EQ(host->pollKey(), -1);
    push(text);
    host->discardKeys();
    EXPECT_EQ(host->pollKey(), -1);
}

TEST_F(SdlHostTest, ClosingTheWindowBeforeAnyGraphicsEndsTheProgram) {
    // Start-up is still on the text screen (a message waiting for a key): there is
    // no design to lose, so every kind of read ends the run.
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    const gx::Screen textScreen;
    host->present(textScreen, false);
    EXPECT_THROW(host->pollKey(), zib::host::WindowClosed);
    EXPECT_THROW(host->buttons(), zib::host::WindowClosed);
    EXPECT_THROW(host->pointer(), zib::host::WindowClosed);
}

TEST_F(SdlHostTest, ClosingTheWindowIsARequestReportedOnce) {
    EXPECT_FALSE(host->quitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    push(quit);
    host->present(screen, false);
    EXPECT_NO_THROW(host->pollKey());  // a graphics picture is up: the loop asks
    EXPECT_TRUE(host->quitRequested());
    EXPECT_FALSE(host->quitRequested());
}

}  // namespace
