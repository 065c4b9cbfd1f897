list(APPEND ZIB_MENUS_SOURCES
  menus/menu_bar.cpp
  menus/dispatch.cpp
  menus/menu_commands.cpp
  menus/pending_commands.cpp)
