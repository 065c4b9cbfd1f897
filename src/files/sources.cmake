list(APPEND ZIB_RULES_SOURCES
  files/list_input.cpp files/menu_file.cpp files/settings_format.cpp files/palette_format.cpp
  files/graph_format.cpp files/graph_merge.cpp files/graph_store.cpp files/error_messages.cpp
  colours/colour_section.cpp areas/area_section.cpp)
list(APPEND ZIB_COMMANDS_SOURCES
  files/error_report.cpp files/catalogue.cpp files/graph_commands.cpp files/settings_file_commands.cpp
  utilities/settings_commands.cpp utilities/view_commands.cpp screen/screen_colours.cpp)
