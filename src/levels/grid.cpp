/*
 * Turns grid text into a LevelGrid and back. ParseLevelGrid cuts the text into lines and fields,
 * hands each field to ParseWholeNumber and gives up at the first fault, reporting its line. Text
 * lines run downwards while y runs upwards, so reading and writing both flip the rows.
 */
#include "levels/grid.h"

#include <charconv>

namespace levels {
namespace {

constexpr std::string_view kWhiteSpace = " \t\n\v\f\r";

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(kWhiteSpace);
  return text.substr(first, last - first + 1);
}

// Shows a field in a message with its control characters visible.
std::string Quoted(std::string_view field) {
  std::string out = "\"";
  for (const char ch : field) {
    if (ch == '\r') {
      out += "\\r";
    } else if (ch == '\t') {
      out += "\\t";
    } else {
      out += ch;
    }
  }
  return out + "\"";
}

}  // namespace

std::optional<std::int32_t> ParseWholeNumber(std::string_view field) {
  std::string_view digits = Trim(field);
  // from_chars takes a minus sign but not a plus sign.
  if (!digits.empty() && digits.front() == '+') {
    digits.remove_prefix(1);
    // from_chars would take the minus left over from "+-5" and give -5, so a second sign is
    // refused here.
    if (!digits.empty() && digits.front() == '-') return std::nullopt;
  }
  if (digits.empty()) return std::nullopt;
  std::int32_t value = 0;
  const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The whole field must be used up: "12x" stops at the x, and 3000000000 is out of range for 32
  // bits.
  if (ec != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return value;
}

Expected<LevelGrid, GridError> ParseLevelGrid(std::string_view text) {
  if (!text.empty() && text.back() == '\n') text.remove_suffix(1);

  LevelGrid grid;
  int line_number = 0;
  std::size_t line_start = 0;
  while (true) {
    const std::size_t line_end = text.find('\n', line_start);
    // On the last line line_end is npos; substr cuts the huge count to the end of the text.
    const std::string_view line = text.substr(line_start, line_end - line_start);
    ++line_number;
    if (line_number > kGridRows) {
      return Unexpected{GridError{line_number, "more than 16 lines"}};
    }
    const int y = kGridRows - line_number;

    int column = 0;
    std::size_t field_start = 0;
    while (true) {
      const std::size_t field_end = line.find(' ', field_start);
      const std::string_view field = line.substr(field_start, field_end - field_start);
      // Checked before the field is parsed, so a single space after the ninth field already counts
      // as a tenth.
      if (column >= kGridColumns) {
        return Unexpected{GridError{line_number, "more than 9 fields"}};
      }
      const auto value = ParseWholeNumber(field);
      if (!value) {
        const std::string field_name = "field " + std::to_string(column + 1);
        std::string reason;
        if (Trim(line).empty()) {
          reason = "empty line";
        } else if (Trim(field).empty()) {
          reason = field_name + " is empty";
        } else {
          reason = field_name + " is not a whole number: " + Quoted(field);
        }
        return Unexpected{GridError{line_number, std::move(reason)}};
      }
      grid.set(column, y, *value);
      ++column;
      if (field_end == std::string_view::npos) break;
      field_start = field_end + 1;
    }

    if (line_end == std::string_view::npos) break;
    line_start = line_end + 1;
  }
  return grid;
}

std::string FormatLevelGrid(const LevelGrid& grid) {
  std::string out;
  for (int y = kGridRows - 1; y >= 0; --y) {
    for (int x = 0; x < kGridColumns; ++x) {
      if (x > 0) out += ' ';
      out += std::to_string(grid.at(x, y));
    }
    out += '\n';
  }
  return out;
}

}  // namespace levels
