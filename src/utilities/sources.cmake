list(APPEND ZIB_RULES_SOURCES utilities/rotate.cpp utilities/erase_rectangle.cpp utilities/graph_transfer.cpp
  utilities/design_area.cpp utilities/overview_geometry.cpp)
list(APPEND ZIB_COMMANDS_SOURCES utilities/settings_commands.cpp utilities/view_commands.cpp utilities/graph_commands.cpp
  utilities/design_area_commands.cpp utilities/overview_commands.cpp)
