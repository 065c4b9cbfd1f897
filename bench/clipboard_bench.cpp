// The clipboard in bulk: a full clipboard (201 lines) pasted onto a board of
// 1,500 lines, scattered over the board or all lying on the rows the piece
// lands on, and a full clipboard copied out of such a board.
#include <benchmark/benchmark.h>

#include <random>

#include "areas/clipboard.h"
#include "model/layout.h"

namespace {

using namespace zib;

GridPoint pt(int col, int row, int pos = 5) {
    return GridPoint{static_cast<std::int16_t>(col), static_cast<std::int16_t>(row), static_cast<std::uint8_t>(pos)};
}

ScreenLayout vga() { return computeLayout(DisplayKind::VGA, 8, 14, 640, 480, 100, false); }

Blackboard boardFor(int lines) {
    Blackboard b;
    b.lineLimit = static_cast<std::int16_t>(lines + CLIPBOARD_SIZE);
    allocateBoard(b);
    return b;
}

// A clipboard of 201 short horizontal lines, 20 to a row, with offsets 0..59 by 0..10.
Clipboard fullClipboard() {
    Blackboard piece = boardFor(CLIPBOARD_SIZE);
    for (int i = 0; i < CLIPBOARD_SIZE; ++i) {
        const int c = 1 + (i % 20) * 3, r = 1 + i / 20;
        appendLine(piece, LineRecord{pt(c, r), pt(c + 2, r), static_cast<std::uint8_t>(i % 27)});
    }
    Clipboard clip;
    copyToClipboard(piece, clip, Corners{pt(0, 0, 1), pt(70, 70, 9)}, ClipAction::Copy, vga());
    return clip;
}

// 1,500 lines scattered over the board: the resolver turns most away by squares.
Blackboard scatteredBoard() {
    std::mt19937 rng(11);
    std::uniform_int_distribution<int> coord(0, BOARD_COLS - 8), step(1, 6), style(0, 26);
    Blackboard b = boardFor(1500);
    for (int i = 0; i < 1500; ++i) {
        const int c = coord(rng), r = coord(rng);
        appendLine(b, LineRecord{pt(c, r), pt(c + step(rng), r + step(rng) - 3), static_cast<std::uint8_t>(style(rng))});
    }
    return b;
}

// 1,500 lines on the eleven rows the piece lands on (rows 101 to 111), each
// collinear with pasted lines: every stored line reaches the full overlap tests.
Blackboard crowdedBoard() {
    Blackboard b = boardFor(1500);
    for (int i = 0; i < 1500; ++i) {
        const int r = 101 + i % 11, c = 100 + (i / 11) % 130;
        appendLine(b, LineRecord{pt(c, r), pt(c + 1, r), static_cast<std::uint8_t>(1 + i % 26)});
    }
    return b;
}

void pasteOnto(benchmark::State& state, const Blackboard& full) {
    const Clipboard clip = fullClipboard();
    const ScreenLayout l = vga();
    Blackboard board = full;
    for (auto _ : state) {
        state.PauseTiming();
        board.lines = full.lines;
        board.lastLine = full.lastLine;
        state.ResumeTiming();
        const PlaceOutcome out = placeClipboard(board, clip, 100, 100, l);
        benchmark::DoNotOptimize(out.changedFlag);
    }
    state.SetItemsProcessed(state.iterations() * CLIPBOARD_SIZE);
}

void BM_PasteFullClipboardOntoScatteredBoard(benchmark::State& state) { pasteOnto(state, scatteredBoard()); }
BENCHMARK(BM_PasteFullClipboardOntoScatteredBoard);

void BM_PasteFullClipboardOntoCrowdedRows(benchmark::State& state) { pasteOnto(state, crowdedBoard()); }
BENCHMARK(BM_PasteFullClipboardOntoCrowdedRows);

// Copying the rows 101 to 111 of the crowded board: 1,500 lines in the rectangle,
// 201 of them fit.
void BM_CopyFullClipboard(benchmark::State& state) {
    Blackboard board = crowdedBoard();
    const ScreenLayout l = vga();
    Clipboard clip;
    for (auto _ : state) {
        const CopyOutcome out = copyToClipboard(board, clip, Corners{pt(100, 100, 1), pt(240, 112, 9)}, ClipAction::Copy, l);
        benchmark::DoNotOptimize(out.messages.size());
    }
}
BENCHMARK(BM_CopyFullClipboard);

}  // namespace

BENCHMARK_MAIN();
