// Costs of the graph file with a full board (1,500 lines, 999 special records,
// 54 colours, 99 areas; full_board.h): writing it, parsing it, and recalling it
// into an empty board and into a board full of other lines (new lines win).
#include <benchmark/benchmark.h>

#include "files/graph_format.h"
#include "files/graph_merge.h"
#include "full_board.h"

namespace {

using namespace zib;

constexpr int SQ = 18;

// The graph file of a full board.
const std::vector<std::uint8_t>& fullFile() {
    static const std::vector<std::uint8_t> bytes = writeGraphFile(zibbench::fullBoard(1));
    return bytes;
}

void BM_SaveFullBoard(benchmark::State& state) {
    const Blackboard board = zibbench::fullBoard(1);
    for (auto _ : state) benchmark::DoNotOptimize(writeGraphFile(board));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(fullFile().size()));
}
BENCHMARK(BM_SaveFullBoard);

void BM_ReadFullBoard(benchmark::State& state) {
    const auto& bytes = fullFile();
    GraphData data;
    for (auto _ : state) {
        benchmark::DoNotOptimize(readGraphFile(bytes, data));
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_ReadFullBoard);

// Parsing and recalling into an empty board (no merging); the copy of the empty
// board is part of each iteration.
void BM_RecallIntoEmptyBoard(benchmark::State& state) {
    Blackboard empty;
    allocateBoard(empty);
    for (auto _ : state) {
        Blackboard target = empty;
        GraphData data;
        readGraphFile(fullFile(), data);
        mergeGraph(target, data, 0, 0, MergePreference::None, SQ, SQ);
        benchmark::DoNotOptimize(target.lastLine);
    }
}
BENCHMARK(BM_RecallIntoEmptyBoard)->Unit(benchmark::kMillisecond);

// Recalling the full graph into a board that holds 1,500 other lines, new lines
// winning: every recalled line goes through the overlap resolution.
void BM_RecallMergeNewWins(benchmark::State& state) {
    // Room for both graphs' lines; the board's own special records are left out.
    Blackboard other;
    other.lineLimit = 3100;
    allocateBoard(other);
    zibbench::fillBoard(other, 2, 0, zibbench::FILL_SPAN, 0, zibbench::FILL_SPAN, 1500, 0);
    replaceColours(other, zibbench::fullColourTable());
    zibbench::fillAreas(other);
    GraphData data;
    readGraphFile(fullFile(), data);
    for (auto _ : state) {
        Blackboard target = other;
        mergeGraph(target, data, 0, 0, MergePreference::New, SQ, SQ);
        benchmark::DoNotOptimize(target.lastLine);
    }
}
BENCHMARK(BM_RecallMergeNewWins)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
