#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// The whole content of a file, byte for byte; none when it cannot be opened or read. C stdio
// underneath: iostreams would bring their locale machinery into the browser build.
std::optional<std::string> ReadFileText(const std::filesystem::path& file);

}  // namespace engine
