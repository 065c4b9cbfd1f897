// The overlap resolver in bulk: one new line against a full board (the worst case,
// every stored line collinear with it and of another style in the new-wins mode, and
// the common case of scattered lines), and a board filled line by line.
#include <benchmark/benchmark.h>

#include <random>

#include "editing/overlap.h"

namespace {

using namespace zib;

constexpr int SQ = 18;

GridPoint pt(int col, int row, int pos = 5) {
    return GridPoint{static_cast<std::int16_t>(col), static_cast<std::int16_t>(row), static_cast<std::uint8_t>(pos)};
}

Blackboard emptyBoard(int lines) {
    Blackboard b;
    b.lineLimit = static_cast<std::int16_t>(lines - 1);
    allocateBoard(b);
    return b;
}

LineRecord randomLine(std::mt19937& rng) {
    std::uniform_int_distribution<int> coord(0, BOARD_COLS - 1), step(1, 6), pos(1, 9), style(0, 26);
    const int c = coord(rng), r = coord(rng);
    const int c2 = std::min(BOARD_COLS - 1, c + step(rng)), r2 = std::min(BOARD_ROWS - 1, r + step(rng) - 3);
    return LineRecord{pt(c, r, pos(rng)), pt(c2, r2, pos(rng)), static_cast<std::uint8_t>(style(rng))};
}

// Every stored line lies on row 200 and is covered by the new line: each one passes
// all tests and is removed.
void BM_ResolveAllCollinearNewWins(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    Blackboard full = emptyBoard(n + 1);
    for (int i = 0; i < n; ++i) {
        const int c = 1 + i % 390;
        appendLine(full, LineRecord{pt(c, 200), pt(c + 5, 200), static_cast<std::uint8_t>(1 + i % 20)});
    }
    Blackboard board = full;
    for (auto _ : state) {
        state.PauseTiming();
        board.lines = full.lines;
        board.lastLine = full.lastLine;
        state.ResumeTiming();
        LineRecord added{pt(0, 200), pt(399, 200), 0};
        const OverlapOutcome out = resolveOverlaps(board, ResolveMode::NewWins, added, -1, SQ, SQ);
        benchmark::DoNotOptimize(out.changed);
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_ResolveAllCollinearNewWins)->RangeMultiplier(2)->Range(96, 1536)->Arg(1500)->Complexity(benchmark::oN);

// Lines scattered over the board; most are turned away by the square test.
void BM_ResolveScattered(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::mt19937 rng(7);
    Blackboard full = emptyBoard(n + 1);
    for (int i = 0; i < n; ++i) appendLine(full, randomLine(rng));
    Blackboard board = full;
    for (auto _ : state) {
        state.PauseTiming();
        board.lines = full.lines;
        board.lastLine = full.lastLine;
        LineRecord added = randomLine(rng);
        state.ResumeTiming();
        const OverlapOutcome out = resolveOverlaps(board, ResolveMode::NewWins, added, -1, SQ, SQ);
        benchmark::DoNotOptimize(out.changed);
    }
    state.SetComplexityN(n);
}
BENCHMARK(BM_ResolveScattered)->RangeMultiplier(2)->Range(96, 1536)->Arg(1500)->Complexity(benchmark::oN);

// A board filled with 1,500 lines one by one, each resolved in the new-wins mode
// before it is appended, as a graph recall onto a board does.
void BM_AddLinesOneByOne(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    std::mt19937 rng(11);
    std::vector<LineRecord> incoming;
    for (int i = 0; i < n; ++i) incoming.push_back(randomLine(rng));
    Blackboard board = emptyBoard(n);
    for (auto _ : state) {
        board.lastLine = -1;
        for (LineRecord line : incoming) {
            const OverlapOutcome out = resolveOverlaps(board, ResolveMode::NewWins, line, -1, SQ, SQ);
            if (out.status == ResolveStatus::Add) appendLine(board, line);
        }
        benchmark::DoNotOptimize(board.lastLine);
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_AddLinesOneByOne)->Arg(1500);

}  // namespace

BENCHMARK_MAIN();
