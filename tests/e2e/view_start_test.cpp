// The View Start chooser as a person reads it on the screen: each label padded to
// 21 characters, then the value; a three-digit value keeps the list inside its box.
#include <string>

#include "e2e/screen_text.h"

namespace {

TEST(E2eViewStart, TheChooserShowsEachLabelPaddedThenItsValue) {
    e2e::RunOptions options;
    options.prmText = "VIEW PROJ 2 COL= 375 \r\n";
    const std::string script = "wait 3000\n" + e2e::openMenu(9) + e2e::chooseItem(9, 5) + e2e::snap("chooser.png") +
                               e2e::click(600, 400, "right") + "key Escape\nwait 10\n";
    const e2e::ZibRun run = e2e::runZib(script, options);
    ASSERT_EQ(run.status, 0) << run.err;
    const e2e::PngImage img = e2e::shot(run, "chooser.png");
    // The list's items stand on rows 6 to 9 from column 30, between the box's bars
    // in columns 29 and 55; the box was stated as columns 29 to 57.
    const char* const expected[] = {"Blackboard 1, Row     20 ", "Blackboard 1, Col     20 ",
                                    "Blackboard 2, Row     20 ", "Blackboard 2, Col     375"};
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(e2e::screenText(img, 6 + k, 30, 25), expected[k]);
        EXPECT_EQ(e2e::cellChar(img, 6 + k, 29), '?');  // the box's bars: no letter
        EXPECT_EQ(e2e::cellChar(img, 6 + k, 55), '?');
    }
}

}  // namespace
