list(APPEND ZIB_RULES_SOURCES areas/area_section.cpp)
