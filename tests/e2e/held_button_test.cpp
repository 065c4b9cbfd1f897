// The headless runner's clock through the real program: a button held down through
// one long `wait` line is seen held for all of it, as a person holding it would
// make it, so a held scroll arrow repeats once a second for the whole wait.
#include <string>

#include "e2e/e2e_support.h"

namespace {

constexpr int DOWN_ARROW_X = 628;
const e2e::Region WHOLE{0, 0, 639, 479};

TEST(E2eHeldButton, AButtonHeldThroughOneWaitRepeatsLikeOneHeldByHand) {
    const std::string start = "wait 3000\n";
    // Held for two and a half seconds: one step at the press, one after each second.
    const std::string held =
        "move " + std::to_string(DOWN_ARROW_X) + " 7\npress left\nwait 2500\nrelease left\n" + e2e::snap("held.png");
    std::string clicks;
    for (int i = 0; i < 3; ++i) clicks += e2e::click(DOWN_ARROW_X, 7);
    const e2e::ZibRun a = e2e::runZib(start + held);
    const e2e::ZibRun b = e2e::runZib(start + clicks + e2e::snap("clicked.png"));
    ASSERT_EQ(a.status, 0) << a.err;
    ASSERT_EQ(b.status, 0) << b.err;
    EXPECT_TRUE(e2e::sameRegion(e2e::shot(a, "held.png"), e2e::shot(b, "clicked.png"), WHOLE));
}

}  // namespace
