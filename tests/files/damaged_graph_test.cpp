// A graph file that is damaged, or is no graph at all, is called so by name on
// the prompt row while the disk table's message for it (code 62, the read past
// the end that reading it would come to) waits for its key.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "files/command_fixture.h"
#include "files/file_commands.h"
#include "files/error_messages.h"
#include "files/graph_format.h"
#include "model/grid_coords.h"
#include "platform/dos/dos.h"
#include "screen/dialogs.h"
#include "support/frame_host.h"
#include "support/screen_cells.h"
#include "support/test_files.h"

namespace zibtest {
namespace {

// Recalls a damaged file through the real command and examines the frame the host kept while the
// message was waiting. Each case overwrites ROSE.SPL, queues the name, a click and a key, and then
// runs the command, which consumes that script. Both texts are looked for in the same frame, which
// shows that they stand on the screen together, and the board must remain empty.
class DamagedGraph : public ProgramFixture<FrameHost> {
protected:
    DamagedGraph() : ProgramFixture("zib_damaged", commandSetup()) {}

    std::vector<std::uint8_t> smallGraph() {
        zib::Blackboard b;
        b.lineLimit = 10;
        b.specialLimit = 10;
        zib::allocateBoard(b);
        zib::appendLine(b, zib::LineRecord{zib::GridPoint{10, 10, 1}, zib::GridPoint{12, 10, 3}, 4});
        zib::appendSpecial(b, zib::makeSymbol(11, 11, 3));
        zib::recomputeExtent(b, 18, 18);
        return zib::writeGraphFile(b);
    }
    // Expects the text centred on the prompt row in reverse colours: the 43 characters of the
    // ROSE.SPL message start at column (80 - 43 - 1) / 2 = 18. A long text starts no further left
    // than column 2.
    bool promptShows(const std::vector<std::uint8_t>& frame, const std::string& text) {
        const int len = static_cast<int>(text.size());
        const zib::TextColours c = zib::reverseColours(prog());
        const int col = std::max(2, zib::roundDiv(80 - len - 1, 2));
        return frameShowsText(prog(), frame, layout().promptRow, col, text, c.fg, c.bg);
    }
};

TEST_F(DamagedGraph, TheRecallNamesTheFileAsDamagedBesideTheCode62Message) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    std::vector<std::uint8_t> truncated = smallGraph();
    truncated.resize(truncated.size() - 3);
    std::vector<std::uint8_t> badCount = smallGraph();
    // The count is a signed 16-bit number, low byte first: 0xFFFB is 65531 - 65536 = -5.
    badCount[2] = 0xFB;  // L = -5
    badCount[3] = 0xFF;
    const Case cases[] = {
        {"shorter than its counts", truncated},
        {"a header cut short", {102, 0, 0}},
        {"empty", {}},
        {"a count below -1", badCount},
    };
    const std::string code62 = zib::diskErrorMessage(dos::Error::ReadPastEnd);
    ASSERT_EQ(code62, "An unusual error has happened. The error code is 62");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        writeBytes(dir / "ROSE.SPL", c.bytes);
        // Frames from the previous case would spoil the count of exactly one below.
        host.messageFrames.clear();
        host.beeps = 0;
        host.type("ROSE").key(gx::KEY_ENTER);
        const zib::ScreenLayout& l = layout();
        clickAt(l.gridLeft + l.sqW / 2, l.gridTop + l.sqH / 2);
        host.key(' ');
        host.idleReadsAllowed = 2000;
        runDirect(prog(), zib::recallGraphCommand, zib::GRAPH_FILE);
        EXPECT_TRUE(host.scriptDone());
        ASSERT_EQ(host.messageFrames.size(), 1u);
        EXPECT_TRUE(messageRowShows(prog(), host.messageFrames[0], code62));
        EXPECT_TRUE(promptShows(host.messageFrames[0], "ROSE.SPL is damaged or is not a graph file."));
        // All cases share one board, so a partly loaded file would also show in the cases after
        // it.
        EXPECT_EQ(board().lastLine, -1);
        EXPECT_EQ(board().graphName, "");
    }
}

}  // namespace
}  // namespace zibtest
