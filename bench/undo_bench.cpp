// Costs of the undo history on a full board (1,500 lines, 999 special records,
// 54 colours, 99 areas; full_board.h): an undo and a redo, the copy every command takes before
// it runs, the rescue copy a command that changed the board makes after it, and
// the memory a 200-step history of single-line edits holds.
#include <benchmark/benchmark.h>

#include <malloc.h>

#include <memory>

#include "busy_board.h"
#include "full_board.h"
#include "model/board_state.h"
#include "model/history.h"
#include "state/rescue_copies.h"

namespace {

using namespace zib;

// One command that moves one line's end, as an edit would.
void editOneLine(BoardHistory& history, Blackboard& board, int i) {
    PendingStep pending = beginStep(history, board);
    LineRecord l = board.lines[static_cast<std::size_t>(i % board.lineCount())];
    l.to.col = static_cast<std::int16_t>(l.to.col == l.from.col + 1 ? l.from.col + 2 : l.from.col + 1);
    replaceLine(board, i % board.lineCount(), l);
    endStep(history, board, std::move(pending));
}

void BM_UndoOnAFullBoard(benchmark::State& state) {
    Blackboard board = zibbench::fullBoard(1);
    BoardHistory history;
    editOneLine(history, board, 0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(undoStep(history, board));
        state.PauseTiming();
        redoStep(history, board);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UndoOnAFullBoard)->Unit(benchmark::kMicrosecond);

void BM_RedoOnAFullBoard(benchmark::State& state) {
    Blackboard board = zibbench::fullBoard(1);
    BoardHistory history;
    editOneLine(history, board, 0);
    for (auto _ : state) {
        state.PauseTiming();
        undoStep(history, board);
        state.ResumeTiming();
        benchmark::DoNotOptimize(redoStep(history, board));
    }
}
BENCHMARK(BM_RedoOnAFullBoard)->Unit(benchmark::kMicrosecond);

// What every command pays on a full board: the copy before it and the comparison
// after it, here for a command that changes nothing (a view move, a cancelled
// dialog) and one that moves a line (the copy kept as a step).
void BM_CommandThatChangesNothing(benchmark::State& state) {
    Blackboard board = zibbench::fullBoard(1);
    BoardHistory history;
    for (auto _ : state) {
        PendingStep pending = beginStep(history, board);
        endStep(history, board, std::move(pending));
    }
}
BENCHMARK(BM_CommandThatChangesNothing)->Unit(benchmark::kMicrosecond);

void BM_CommandThatEditsALine(benchmark::State& state) {
    Blackboard board = zibbench::fullBoard(1);
    BoardHistory history;
    int i = 0;
    for (auto _ : state) editOneLine(history, board, i++);
}
BENCHMARK(BM_CommandThatEditsALine)->Unit(benchmark::kMicrosecond);

// After a command that changed a board, its graph bytes are made again for the
// rescue: a copy of the board, its extent and the graph writer.
void BM_RescueCopyAfterAnEditOnAFullBoard(benchmark::State& state) {
    zibbench::BenchProgram bench(DisplayKind::VGA);
    Program& p = *bench.program;
    p.boards[0] = zibbench::fullBoard(1);
    p.rescueCopies = std::make_shared<RescueCopies>();
    int i = 0;
    for (auto _ : state) {
        editOneLine(p.histories[0], p.boards[0], i++);
        updateRescueCopies(p);
    }
    state.SetLabel(std::to_string(p.rescueCopies->taken().at(0)->bytes.size()) + " bytes");
}
BENCHMARK(BM_RescueCopyAfterAnEditOnAFullBoard)->Unit(benchmark::kMicrosecond);

// The memory of a full history: 200 single-line edits on a full board, as the
// history counts it and as the heap grew while it was built.
void BM_MemoryOf200LineEdits(benchmark::State& state) {
    const Blackboard full = zibbench::fullBoard(1);
    std::size_t counted = 0, heap = 0;
    for (auto _ : state) {
        state.PauseTiming();
        Blackboard board = full;
        auto history = std::make_unique<BoardHistory>();
        const std::size_t heapBefore = mallinfo2().uordblks;
        state.ResumeTiming();
        for (int i = 0; i < HISTORY_STEP_LIMIT; ++i) editOneLine(*history, board, i * 7);
        state.PauseTiming();
        heap = mallinfo2().uordblks - heapBefore;
        counted = history->bytes;
        benchmark::DoNotOptimize(history->undoSteps.size());
        history.reset();
        state.ResumeTiming();
    }
    state.counters["history_bytes"] = static_cast<double>(counted);
    state.counters["heap_bytes"] = static_cast<double>(heap);
    state.counters["bytes_per_step"] = static_cast<double>(counted) / HISTORY_STEP_LIMIT;
    state.counters["state_bytes"] = static_cast<double>(boardStateBytes(captureBoardState(full)));
}
BENCHMARK(BM_MemoryOf200LineEdits)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
