// The memory budget that sizes the blackboards: a fixed reserve is kept for
// everything else, and each line costs 11 bytes and each special record 14 bytes
// over both boards.
#pragma once

#include <array>

namespace zib {

// The highest capacities the capacities command accepts; a settings file asking
// for more is lowered to them at start-up, with the report of a lowering.
constexpr int MAX_LINE_CAPACITY = 11900;
constexpr int MAX_SPECIAL_CAPACITY = 9350;

constexpr long GRAPHICS_RESERVE = 8192;
constexpr long FIXED_RESERVE = 78574;
constexpr long DEFAULT_MEMORY_POOL = 1048576;

// The pool the program allows itself: ZIB_MEMORY (bytes) when set, else
// DEFAULT_MEMORY_POOL, never more than the memory the system has available.
long measureMemoryPool();

// Budget left after the fixed reserve, for a pool that the graphics reserve has
// already been taken from.
inline long memoryBudget(long pool) { return pool - FIXED_RESERVE; }

// What is left of the budget after the element arrays of both boards.
inline long budgetRemaining(long budget, const std::array<int, 2>& lineLimits,
                            const std::array<int, 2>& specialLimits) {
    return budget - 11L * (lineLimits[0] + lineLimits[1] - 2) - 14L * (specialLimits[0] + specialLimits[1] - 2);
}

// The one rule of both the start-up and the capacities command: the element arrays
// fit when nothing of the budget is missing (what is left may be 0).
inline bool fitsBudget(long budget, const std::array<int, 2>& lineLimits, const std::array<int, 2>& specialLimits) {
    return budgetRemaining(budget, lineLimits, specialLimits) >= 0;
}

// Lowers each limit above what the capacities command accepts to that maximum,
// then all four together (each only while above 0) until the arrays fit; true if
// anything had to be lowered.
bool fitLimitsToBudget(long budget, std::array<int, 2>& lineLimits, std::array<int, 2>& specialLimits);

}  // namespace zib
