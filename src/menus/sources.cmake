list(APPEND ZIB_MENUS_SOURCES menus/menu_bar.cpp menus/dispatch.cpp)
