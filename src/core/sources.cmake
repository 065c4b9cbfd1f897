list(APPEND ZIB_CORE_SOURCES core/startup.cpp core/main_loop.cpp)
