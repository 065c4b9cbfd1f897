list(APPEND ZIB_RULES_SOURCES utilities/design_area.cpp)
list(APPEND ZIB_COMMANDS_SOURCES utilities/settings_commands.cpp utilities/view_commands.cpp
  utilities/design_area_command.cpp)
