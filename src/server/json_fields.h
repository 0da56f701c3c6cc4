#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace server {

// Code points of UTF-8 text (nlohmann's parser has already refused invalid UTF-8).
std::size_t CodePoints(std::string_view text);

// A field that must be a string / a finite number / a whole number in a range; nothing when
// it is absent or of another kind.
std::optional<std::string> StringField(const nlohmann::json& object, const char* name);
std::optional<double> TimeField(const nlohmann::json& object, const char* name);
std::optional<long long> WholeField(const nlohmann::json& object, const char* name, long long low,
                                    long long high);

}  // namespace server
