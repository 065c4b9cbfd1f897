list(APPEND ZIB_RULES_SOURCES colours/colour_section.cpp
  colours/colour_edits.cpp colours/style_changes.cpp colours/colour_chart_form.cpp colours/colour_chart_output.cpp)
list(APPEND ZIB_COMMANDS_SOURCES colours/colour_commands.cpp colours/style_commands.cpp colours/colour_chart_commands.cpp
  colours/screen_colour_commands.cpp)
