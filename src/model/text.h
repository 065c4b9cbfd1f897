// Small text helpers that every level uses: the system's number-to-text form and
// the trimming of blanks around typed or read text.
#pragma once

#include <string>

namespace zib {

// A blank then the digits for a number that is not negative; a minus sign then
// the digits for a negative one.
std::string numberText(long value);

// Text with the trailing spaces and tabs removed.
std::string trimRight(const std::string& text);
// Text with leading and trailing spaces and tabs removed.
std::string trimSpacesAndTabs(const std::string& text);
// Text with leading and trailing spaces removed (tabs are kept).
std::string trimSpaces(const std::string& text);

}  // namespace zib
