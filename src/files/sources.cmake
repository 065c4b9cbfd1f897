list(APPEND ZIB_RULES_SOURCES
  files/list_input.cpp files/menu_file.cpp files/settings_format.cpp files/palette_format.cpp
  files/graph_format.cpp files/graph_merge.cpp files/graph_store.cpp files/error_messages.cpp
  files/budget.cpp files/program_files.cpp
  files/byte_io.h files/menu_texts.h files/settings.h)
list(APPEND ZIB_COMMANDS_SOURCES
  files/error_report_commands.cpp files/catalogue_commands.cpp files/graph_commands.cpp
  files/settings_file_commands.cpp files/board_commands.cpp files/exit_commands.cpp files/file_commands.h)
