// The table of prompt positions: where each conversation puts its question or
// input box, as the text row and column (from 1) of the box's top-left corner.
#pragma once

namespace zib {

struct PromptPosition {
    int row;
    int col;
};

namespace prompt_at {

inline constexpr PromptPosition EXIT_QUESTION{9, 20};     // "Are you sure?" of Exit and of a new blackboard
inline constexpr PromptPosition GRAPH_CHOOSER{9, 20};     // the graph name and "Do you want a graph list?:"
inline constexpr PromptPosition LASER_CHOICE{11, 20};     // the laser's page and strip; the area transfer
inline constexpr PromptPosition OVERLAP_QUESTION{11, 20}; // "New line covers old line-Remove old?"
inline constexpr PromptPosition PRINT_TO_DISK{11, 19};    // "Print to disk?"
inline constexpr PromptPosition PORT_NAME{11, 9};         // the port and the print-to-disk file name
inline constexpr PromptPosition PATH_NAME{12, 5};         // the data path
inline constexpr PromptPosition SAVE_QUESTION{14, 2};     // "Are you sure?" before a graph is saved
inline constexpr PromptPosition RESTORE_QUESTION{14, 2};  // an unfinished save offered for restoring
inline constexpr PromptPosition LOWER_LEFT{15, 2};        // graph names, the view position, questions
inline constexpr PromptPosition RECALL_QUESTION{15, 5};   // new or old lines when a graph is recalled
inline constexpr PromptPosition COLOUR_NAME{15, 5};       // a colour's name
inline constexpr PromptPosition PRINT_QUESTION{15, 10};   // printing, deleting and colour questions
inline constexpr PromptPosition NAME_FIELD{15, 19};       // area names, the drive letter, stitch pairs
inline constexpr PromptPosition SHORTEN_FIELD{15, 19};    // "Shorten (N)ew or (O)ld?" of an overlap
inline constexpr PromptPosition BOARD_NAME{15, 20};       // a new blackboard's graph name
inline constexpr PromptPosition NUMBER_FIELD{15, 30};     // view starts and capacities
inline constexpr PromptPosition COLOUR_FIELD{23, 1};      // the screen-colours dialog, below its samples

}  // namespace prompt_at

}  // namespace zib
