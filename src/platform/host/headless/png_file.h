// The frame buffer written as an indexed PNG in its own palette and resolution.
#pragma once

#include <filesystem>
#include <string>

#include "platform/gx/kit.h"

namespace zib::host {

// true on success; otherwise `error` says why.
bool writeScreenPng(const std::filesystem::path& file, const gx::Screen& screen, std::string& error);

}  // namespace zib::host
