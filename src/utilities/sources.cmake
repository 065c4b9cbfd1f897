list(APPEND ZIB_COMMANDS_SOURCES utilities/settings_commands.cpp utilities/view_commands.cpp)
