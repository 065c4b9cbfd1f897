list(APPEND ZIB_RULES_SOURCES
  areas/area_section.cpp areas/membership.cpp areas/clipboard.cpp areas/area_rules.cpp
  areas/not_stored.cpp)
list(APPEND ZIB_COMMANDS_SOURCES areas/area_commands.cpp areas/clipboard_commands.cpp)
