list(APPEND ZIB_RULES_SOURCES editing/overlap.cpp editing/grid_runs.cpp)
list(APPEND ZIB_COMMANDS_SOURCES editing/shared_tools.cpp editing/line_tool.cpp editing/symbol_tool.cpp
  editing/display_type_tool.cpp editing/special_stitch_tool.cpp editing/grid_deletion_tool.cpp
  editing/draw_mode_commands.cpp editing/undo_commands.cpp editing/grid_tools.h)
