list(APPEND ZIB_RULES_SOURCES editing/overlap.cpp editing/grid_runs.cpp)
list(APPEND ZIB_COMMANDS_SOURCES editing/tool_support.cpp editing/line_tool.cpp editing/symbol_tool.cpp
  editing/display_type.cpp editing/special_stitches.cpp editing/grid_deletion.cpp editing/draw_mode.cpp
  editing/undo_commands.cpp editing/tools.h)
