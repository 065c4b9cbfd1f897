list(APPEND ZIB_CORE_SOURCES core/startup.cpp core/settings_load.cpp core/main_loop.cpp)
