// The list input shared by the text files.
#include "files/list_input.h"
#include "model/text.h"
#include "model/text.h"

namespace zib {

namespace {

bool isBlank(std::uint8_t c) { return c == ' ' || c == '\t'; }
bool isLineEnd(std::uint8_t c) { return c == '\r' || c == '\n'; }
// DOS text files may end with a Ctrl+Z.
constexpr std::uint8_t END_OF_FILE_MARK = 0x1A;

}  // namespace

bool ListReader::atEnd() const {
    std::size_t p = pos_;
    while (p < bytes_.size() && (isBlank(bytes_[p]) || isLineEnd(bytes_[p]))) ++p;
    return p >= bytes_.size() || bytes_[p] == END_OF_FILE_MARK;
}

bool ListReader::next(std::string& item) {
    item.clear();
    const std::size_t n = bytes_.size();
    // Blanks and empty lines before an item are skipped; a comma at once ends an
    // empty item.
    while (pos_ < n && (isBlank(bytes_[pos_]) || isLineEnd(bytes_[pos_]))) ++pos_;
    if (pos_ >= n || bytes_[pos_] == END_OF_FILE_MARK) {
        pos_ = n;
        return false;
    }
    if (bytes_[pos_] == '"') {
        ++pos_;
        while (pos_ < n && bytes_[pos_] != '"' && !isLineEnd(bytes_[pos_])) item.push_back(static_cast<char>(bytes_[pos_++]));
        if (pos_ < n && bytes_[pos_] == '"') ++pos_;
        // Whatever follows the closing quote up to the separator is dropped.
        while (pos_ < n && bytes_[pos_] != ',' && !isLineEnd(bytes_[pos_])) ++pos_;
    } else {
        while (pos_ < n && bytes_[pos_] != ',' && !isLineEnd(bytes_[pos_]) && bytes_[pos_] != END_OF_FILE_MARK)
            item.push_back(static_cast<char>(bytes_[pos_++]));
        item = trimRight(item);
    }
    // Consume the separator: a comma, or one line end (CR, LF or CR LF).
    if (pos_ < n && bytes_[pos_] == ',') {
        ++pos_;
    } else if (pos_ < n && bytes_[pos_] == '\r') {
        ++pos_;
        if (pos_ < n && bytes_[pos_] == '\n') ++pos_;
    } else if (pos_ < n && bytes_[pos_] == '\n') {
        ++pos_;
    }
    return true;
}

std::vector<std::string> readListItems(const std::vector<std::uint8_t>& bytes) {
    std::vector<std::string> items;
    ListReader reader(bytes);
    std::string item;
    while (reader.next(item)) items.push_back(item);
    return items;
}

}  // namespace zib
