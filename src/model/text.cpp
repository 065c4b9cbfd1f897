// The number-to-text form and the trimming of blanks.
#include "model/text.h"

namespace zib {

std::string numberText(long value) {
    // Widened before negating, so the lowest value of a 32-bit long does not overflow.
    if (value < 0) return "-" + std::to_string(-static_cast<long long>(value));
    return " " + std::to_string(value);
}

std::string trimRight(const std::string& text) {
    std::size_t end = text.size();
    while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;
    return text.substr(0, end);
}

std::string trimSpacesAndTabs(const std::string& text) {
    std::size_t begin = 0;
    while (begin < text.size() && (text[begin] == ' ' || text[begin] == '\t')) ++begin;
    // In all-blank text begin reaches the size, which substr accepts, giving an empty string.
    return trimRight(text.substr(begin));
}

std::string trimSpaces(const std::string& s) {
    const auto b = s.find_first_not_of(' ');
    // Empty or all-space text ends here, since substr would throw with b at npos.
    if (b == std::string::npos) return "";
    const auto e = s.find_last_not_of(' ');
    // Both ends are inclusive: b 2 and e 3 keep 2 characters.
    return s.substr(b, e - b + 1);
}

}  // namespace zib
