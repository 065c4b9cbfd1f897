list(APPEND ZIB_RULES_SOURCES colours/colour_table.cpp colours/colour_section.cpp)
