// The system's list input, used for the menu-text file and the settings file:
// items separated by commas or line ends, double-quoted text items that may hold
// commas, blanks around unquoted items dropped.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace zib {

// Reads items one after another from a byte buffer.
class ListReader {
public:
    explicit ListReader(const std::vector<std::uint8_t>& bytes) : bytes_(bytes) {}
    // The next item; false at the end of the input (no item left).
    bool next(std::string& item);
    bool atEnd() const;

private:
    const std::vector<std::uint8_t>& bytes_;
    std::size_t pos_ = 0;
};

// All items of a buffer.
std::vector<std::string> readListItems(const std::vector<std::uint8_t>& bytes);

}  // namespace zib
