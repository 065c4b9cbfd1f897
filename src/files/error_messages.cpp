// The two message tables.
#include "files/error_messages.h"

#include <array>

#include "model/text.h"
#include "platform/dos/dos.h"

namespace zib {

namespace {

// Turns a DOS error into the text to show the user. One table serves disk operations and one
// serves printer operations, and both go through the same search by error number. An entry with an
// empty text keeps that error silent, while a number without an entry gets a general message
// followed by the number.
struct MessageEntry {
    int error;
    const char* text;  // empty: no message
};

constexpr const char* BAD_NAME = "The graph name is not a valid DOS file name. Correct and try again.";
constexpr const char* WRITE_PROTECTED = "The disk is write protected. Correct and try again.";
constexpr const char* NOT_READY = "The disk is not ready. Correct and try again.";
constexpr const char* BAD_DISK = "The disk is bad. Try again. If the error persists, use another disk.";
constexpr const char* NO_PATH = "The path could not be found.";
constexpr const char* OUTSIDE_DRIVE = "The name leads outside the drive. Correct and try again.";
constexpr const char* UNUSUAL = "An unusual error has happened. The error code is";

// The array size must match the rows: too small does not compile, and too large adds entries with
// number 0 and a null text, which lookUp cannot turn into a string.
constexpr std::array<MessageEntry, 9> DISK_TABLE = {{
    {52, BAD_NAME},
    {53, ""},
    {61, "The disk is full. Correct and try again."},
    {64, BAD_NAME},
    {70, WRITE_PROTECTED},
    {71, NOT_READY},
    {72, BAD_DISK},
    {76, NO_PATH},
    {dos::errorNumber(dos::Error::OutsideDrive), OUTSIDE_DRIVE},
}};

// Error 53 is silent in the disk table but has no row here, so for the printer it gets the general
// message.
constexpr std::array<MessageEntry, 13> PRINTER_TABLE = {{
    {24, "Printer time out. Please check the printer and try again."},
    {25, "Printer problem. Please check the printer and try again."},
    {27, "Printer out of paper. Correct and try again."},
    {57, "Printer error. Please check the printer and try again."},
    {61, "The disk is full. Changge disks and try again."},
    {64, BAD_NAME},
    {68, "Printer not connected properly to the computer."},
    {70, WRITE_PROTECTED},
    {71, NOT_READY},
    {72, BAD_DISK},
    {76, NO_PATH},
    {dos::errorNumber(dos::Error::OutsideDrive), OUTSIDE_DRIVE},
    {dos::errorNumber(ERR_PROGRAM_OWN), ""},
}};

template <std::size_t N>
std::string lookUp(const std::array<MessageEntry, N>& table, dos::Error error) {
    const int number = dos::errorNumber(error);
    for (const MessageEntry& e : table)
        if (e.error == number) return e.text;
    return std::string(UNUSUAL) + numberText(number);
}

}  // namespace

std::string diskErrorMessage(dos::Error error) { return lookUp(DISK_TABLE, error); }
std::string printerErrorMessage(dos::Error error) { return lookUp(PRINTER_TABLE, error); }

}  // namespace zib
