# Writes a C++ source that holds a file's bytes as an array, so that the program
# carries a data source with it.  Run as a script:
#   cmake -DIN=file -DOUT=source.cpp -DVAR=NAME -P embed_file.cmake
# defines `const unsigned char zib::NAME[]` and `const std::size_t zib::NAME_SIZE`.
file(READ "${IN}" hex HEX)
string(LENGTH "${hex}" digits)
math(EXPR size "${digits} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
string(REGEX REPLACE "((0x[0-9a-f][0-9a-f],){16})" "\\1\n" bytes "${bytes}")
get_filename_component(name "${IN}" NAME)
file(WRITE "${OUT}"
"// Made from ${name} by cmake/embed_file.cmake at build time.\n"
"#include <cstddef>\n\n"
"namespace zib {\n\n"
"extern const unsigned char ${VAR}[];\n"
"extern const std::size_t ${VAR}_SIZE;\n"
"const unsigned char ${VAR}[] = {\n${bytes}0x00};\n"
"const std::size_t ${VAR}_SIZE = ${size};\n\n"
"}  // namespace zib\n")
