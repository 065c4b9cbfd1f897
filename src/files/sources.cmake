list(APPEND ZIB_RULES_SOURCES
  files/list_input.cpp files/menu_file.cpp files/settings_format.cpp files/palette_format.cpp
  files/graph_format.cpp files/graph_merge.cpp files/error_messages.cpp
  colours/colour_section.cpp areas/area_section.cpp)
