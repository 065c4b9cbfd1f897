// The printer bytes of the test chart for the laser and every dot-matrix density
// and carriage, compared byte for byte with the files kept under
// tests/fixtures/print.  To make the files again after a deliberate change of the
// output, run this test binary with ZIB_REGENERATE_PRINT_GOLDEN=1 (see the README
// there); a normal run never writes them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "files/graph_format.h"
#include "printing/print_support.h"
#include "support/test_files.h"

namespace {

using namespace zib;

struct GoldenCase {
    const char* file;
    PrinterSetup setup;
};

const GoldenCase GOLDEN[] = {
    {"LASER.PRN", {PrinterKind::Laser, false, false}},
    {"9PIN.PRN", {PrinterKind::NinePin, false, false}},
    {"9PIN_W.PRN", {PrinterKind::NinePin, false, true}},
    {"9PIN_P.PRN", {PrinterKind::NinePin, true, false}},
    {"9PIN_PW.PRN", {PrinterKind::NinePin, true, true}},
    {"24PIN.PRN", {PrinterKind::TwentyFourPin, false, false}},
    {"24PIN_W.PRN", {PrinterKind::TwentyFourPin, false, true}},
    {"24PIN_P.PRN", {PrinterKind::TwentyFourPin, true, false}},
    {"24PIN_PW.PRN", {PrinterKind::TwentyFourPin, true, true}},
};

// The border the golden files are printed with: 2 squares (D = 4).
constexpr int GOLDEN_DOUBLED_BORDER = 4;

const std::filesystem::path GOLDEN_DIR = std::filesystem::path(ZIB_FIXTURES_DIR) / "print";

bool regenerating() {
    const char* v = std::getenv("ZIB_REGENERATE_PRINT_GOLDEN");
    return v != nullptr && std::string(v) == "1";
}

class GoldenPrint : public ::testing::TestWithParam<GoldenCase> {};

TEST_P(GoldenPrint, BytesMatchTheKeptFile) {
    const GoldenCase& c = GetParam();
    const std::vector<std::uint8_t> bytes =
        printtest::printBytes(printtest::testChart(), c.setup, GOLDEN_DOUBLED_BORDER);
    const std::filesystem::path file = GOLDEN_DIR / c.file;
    if (regenerating()) {
        zibtest::writeBytes(file, bytes);
        GTEST_SKIP() << "wrote " << file;
    }
    ASSERT_TRUE(std::filesystem::exists(file)) << file;
    const std::vector<std::uint8_t> kept = zibtest::readBytes(file);
    ASSERT_EQ(bytes.size(), kept.size()) << c.file;
    for (std::size_t i = 0; i < bytes.size(); ++i) ASSERT_EQ(bytes[i], kept[i]) << c.file << " byte " << i;
}

INSTANTIATE_TEST_SUITE_P(Printers, GoldenPrint, ::testing::ValuesIn(GOLDEN),
                         [](const ::testing::TestParamInfo<GoldenCase>& info) {
                             std::string name = info.param.file;
                             name = name.substr(0, name.find('.'));
                             for (char& ch : name)
                                 if (ch == '_') ch = 'x';
                             return "P" + name;
                         });

// The end-to-end test prints the same chart from this graph file through the menus.
TEST(GoldenPrintChart, GraphFileHoldsTheTestChart) {
    const std::vector<std::uint8_t> bytes = writeGraphFile(printtest::testChart());
    const std::filesystem::path file = GOLDEN_DIR / "PRINTME.SPL";
    if (regenerating()) {
        zibtest::writeBytes(file, bytes);
        GTEST_SKIP() << "wrote " << file;
    }
    EXPECT_EQ(zibtest::readBytes(file), bytes);
}

}  // namespace
