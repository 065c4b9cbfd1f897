// Costs of the graph file with a full board (1,500 lines, 999 special records,
// 54 colours, 99 areas): writing it, parsing it, and recalling it into an empty
// board and into a board full of other lines (new lines win).
#include <benchmark/benchmark.h>

#include <random>

#include "files/graph_format.h"
#include "files/graph_merge.h"

namespace {

using namespace zib;

constexpr int SQ = 18;

GridPoint pt(int col, int row, int pos) {
    return GridPoint{static_cast<std::int16_t>(col), static_cast<std::int16_t>(row), static_cast<std::uint8_t>(pos)};
}

struct FullBoard {
    Blackboard board;
};

// Random lines, specials of every kind, a full colour table and area list.
FullBoard makeFullBoard(std::uint32_t seed, int lineLimit) {
    FullBoard f;
    f.board.lineLimit = static_cast<std::int16_t>(lineLimit);
    allocateBoard(f.board);
    std::mt19937 rng(seed);
    auto r = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    for (int i = 0; i < 1500; ++i) {
        const int c = r(390), row = r(390);
        const bool across = r(2) == 0;
        appendLine(f.board, LineRecord{pt(c, row, 1 + r(9)), pt(across ? c + 1 + r(8) : c, across ? row : row + 1 + r(8), 1 + r(9)),
                                       static_cast<std::uint8_t>(r(27))});
    }
    for (int i = 0; i < 999; ++i) {
        const int c = r(395), row = r(395);
        if (i % 3 == 0) {
            appendSpecial(f.board, makeSymbol(c + 1, row + 1, r(27)));
        } else if (i % 3 == 1) {
            appendSpecial(f.board, makeDeletedGridLine(pt(c, row, 9), pt(c, row + 1 + r(4), 9)));
        } else {
            SpecialRecord s;
            s.kind = KIND_STITCH;
            s.from = pt(c, row, 1 + r(9));
            s.to = pt(c + 1, row + 1, 1 + r(9));
            s.style = static_cast<std::uint8_t>(r(27));
            appendSpecial(f.board, s);
        }
    }
    ColourTable colours;
    colours.lastColour = 53;
    for (int i = 0; i < 54; ++i) {
        colours.colourName[static_cast<std::size_t>(i)] = "COLOUR " + std::to_string(i);
        colours.screenColour[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i);
    }
    for (int i = 0; i < 27; ++i) colours.styleColour[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(i);
    replaceColours(f.board, colours);
    for (int i = 0; i < 99; ++i)
        addArea(f.board, Area{"AREA" + std::to_string(i), pt(r(300), r(300), 1), pt(300 + r(99), 300 + r(99), 9)});
    recomputeExtent(f.board, SQ, SQ);
    return f;
}

const std::vector<std::uint8_t>& fullFile() {
    static const std::vector<std::uint8_t> bytes = [] {
        FullBoard f = makeFullBoard(1, DEFAULT_LINE_LIMIT);
        return writeGraphFile(f.board);
    }();
    return bytes;
}

void BM_SaveFullBoard(benchmark::State& state) {
    FullBoard f = makeFullBoard(1, DEFAULT_LINE_LIMIT);
    for (auto _ : state) benchmark::DoNotOptimize(writeGraphFile(f.board));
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
    FullBoard empty;
    allocateBoard(empty.board);
    for (auto _ : state) {
        FullBoard target = empty;
        GraphData data;
        readGraphFile(fullFile(), data);
        mergeGraph(target.board, data, 0, 0, MergePreference::None, SQ, SQ);
        benchmark::DoNotOptimize(target.board.lastLine);
    }
}
BENCHMARK(BM_RecallIntoEmptyBoard)->Unit(benchmark::kMillisecond);

// Recalling the full graph into a board that holds 1,500 other lines, new lines
// winning: every recalled line goes through the overlap resolution.
void BM_RecallMergeNewWins(benchmark::State& state) {
    const FullBoard other = makeFullBoard(2, 3100);
    GraphData data;
    readGraphFile(fullFile(), data);
    for (auto _ : state) {
        FullBoard target = other;
        target.board.lastSpecial = -1;
        mergeGraph(target.board, data, 0, 0, MergePreference::New, SQ, SQ);
        benchmark::DoNotOptimize(target.board.lastLine);
    }
}
BENCHMARK(BM_RecallMergeNewWins)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
