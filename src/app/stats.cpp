/*
 * Reads a player's data folder and prints progress, event counts, online scores and feedback, as
 * tables or as one JSON object. ReadProgress and ReadBackend fill the same Stats and note trouble
 * in its problems instead of stopping, so one damaged source does not hide the others. RunStats
 * then sends the problems to the error stream, prints whatever was read and lets the status tell
 * whether anything was wrong. Both forms of output come from the same JSON arrays, so a key
 * changed where they are filled must change in the table code too.
 */
#include "app/stats.h"

#include <filesystem>
#include <iomanip>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/escaped_text.h"
#include "engine/file_text.h"
#include "engine/json_text.h"
#include "game/levelbook/game_level_contexts_extension.h"
#include "game/progress/game_save_level_system.h"
#include "game/progress/saved_progress_format.h"
#include "platform/services/backend_store.h"

namespace app {
namespace {

constexpr const char* kStatsUsage = "usage: slidelab stats --data-dir DIR [--json]\n";

// The lists start as arrays, so an empty one prints as [] and not as null. ordered_json keeps the
// keys in the order they are added, where plain json would sort them.
struct Stats {
  nlohmann::ordered_json progress = nlohmann::ordered_json::array();
  nlohmann::ordered_json events = nlohmann::ordered_json::array();
  nlohmann::ordered_json scores = nlohmann::ordered_json::array();
  nlohmann::ordered_json feedback = nlohmann::ordered_json::array();
  std::vector<std::string> problems;
};

void ReadProgress(const std::filesystem::path& dir, Stats& stats) {
  const auto file = dir / "prefs.json";
  const auto read = engine::ReadFileText(file, engine::kPreferencesFileLimit);
  // Tested before the general failure, so that a folder without preferences adds no problem and
  // can still end with status 0.
  if (read.missing()) return;  // nothing played yet
  if (!read) {
    stats.problems.push_back("the preferences cannot be read: " +
                             engine::FileProblemText(file, read));
    return;
  }
  const auto parsed = engine::ParseJson(read.text);
  // Text that does not parse becomes a null value, so the one test below catches broken JSON as
  // well as JSON of another kind, such as a list.
  const nlohmann::json prefs = parsed ? *parsed : nlohmann::json();
  if (!prefs.is_object()) {
    stats.problems.push_back("prefs.json is not a JSON object");
    return;
  }
  const auto saved = prefs.find(std::string(slidelab::GameSaveLevelSystem::GAME_SAVED));
  // Preferences that hold no saved progress, or hold it as something other than text, leave the
  // list empty without a problem.
  if (saved == prefs.end() || !saved->is_string()) return;
  // The progress is a text inside the JSON with a format of its own, hence this second parse. If
  // it fails, no record is added.
  auto records = slidelab::SavedProgressFormat::Parse(saved->get<std::string>());
  if (!records) {
    stats.problems.push_back("the saved progress cannot be read: " + records.error());
    return;
  }
  for (const auto& r : *records) {
    // nlohmann's json turns a braced list of pairs that each start with a text into an object, so
    // each push adds one record with named fields.
    stats.progress.push_back({{"level", slidelab::GameLevelContextsExtension::toLevelName(r.level)},
                              {"moves", r.move},
                              {"metTarget", r.isBestMoved}});
  }
}

void ReadBackend(const std::filesystem::path& dir, Stats& stats) {
  const auto file = dir / services::BackendStore::kFileName;
  std::error_code ec;
  // A player without a database has empty lists and no problem. With the error code, exists()
  // returns false on failure instead of throwing.
  if (!std::filesystem::exists(file, ec)) return;
  const auto store = services::MakeBackendStore();
  const std::string name = services::BackendStore::kFileName;
  // Any status but Available ends the reading here, before the queries below, which need an open
  // store.
  if (store->OpenReadOnly(file) != engine::DependencyStatus::Available) {
    stats.problems.push_back(name + " cannot be read: " + store->lastError());
    return;
  }
  // A table that cannot be read is a problem, never shown as empty.
  const auto rows = [&](auto result, const char* table) {
    // The parameter is auto because the three queries return rows of different types. After a
    // failure the caller gets an empty list, so its loop does nothing and the next table is still
    // read.
    if (!result)
      stats.problems.push_back(name + ": the " + table + " cannot be read: " + result.error());
    return result.value_or({});
  };
  // Stored texts are shown whatever bytes they hold: bytes that are not UTF-8 as U+FFFD.
  using engine::ValidUtf8;
  for (const auto& e : rows(store->EventCounts(), "events")) {
    stats.events.push_back({{"name", ValidUtf8(e.name)}, {"count", e.count}});
  }
  for (const auto& v : rows(store->Values("scores/"), "online scores")) {
    // "scores/<user id>/<level>"
    const auto second = v.path.find('/', 7);
    // "scores/" is 7 characters long, so the user starts at 7. In "scores/ab/101" the second slash
    // is at 9: the user is the 2 characters from 7, "ab", and the level is what follows 10, "101".
    // Without a second slash the length comes out huge, so the user takes the rest of the path and
    // the level is empty.
    stats.scores.push_back(
        {{"user", ValidUtf8(v.path.substr(7, second - 7))},
         {"level", second == std::string::npos ? "" : ValidUtf8(v.path.substr(second + 1))},
         {"moves", v.value}});
  }
  for (const auto& f : rows(store->FeedbackMessages(), "feedback messages")) {
    // Labels that are no JSON list are shown as the text they are.
    const std::string text = ValidUtf8(f.labels);
    const auto parsed = engine::ParseJson(text);
    const nlohmann::ordered_json labels = parsed && parsed->is_array()
                                              ? nlohmann::ordered_json(*parsed)
                                              : nlohmann::ordered_json(text);
    // Labels may thus be a list or a plain text, and the table code has to handle both.
    stats.feedback.push_back({{"message", ValidUtf8(f.message)}, {"labels", labels}});
  }
}

// Columns padded to their widest cell.
void PrintTable(std::ostream& out, const std::string& title, const std::vector<std::string>& head,
                const std::vector<std::vector<std::string>>& rows) {
  out << title << "\n";
  // Prints a mark in place of the header, so an empty table is seen to be empty.
  if (rows.empty()) {
    out << "  (none)\n\n";
    return;
  }
  std::vector<std::size_t> width(head.size());
  // The headings set the smallest widths. There is one width for each heading, so a row must not
  // have more cells than head. Sizes are counted in bytes.
  for (std::size_t c = 0; c < head.size(); ++c) width[c] = head[c].size();
  for (const auto& row : rows) {
    for (std::size_t c = 0; c < row.size(); ++c) width[c] = std::max(width[c], row[c].size());
  }
  auto line = [&](const std::vector<std::string>& cells) {
    out << " ";
    for (std::size_t c = 0; c < cells.size(); ++c) {
      // The last cell is not padded, so lines do not end in spaces. In a column headed "moves", 5
      // wide, the cell "12" is followed by 3 spaces and then the gap before the next cell.
      const bool last = c + 1 == cells.size();
      out << " " << std::left << std::setw(last ? 0 : static_cast<int>(width[c])) << cells[c];
    }
    out << "\n";
  };
  line(head);
  for (const auto& row : rows) line(row);
  out << "\n";
}

// A stored text in a table: escaped, so that it cannot drive the terminal or pass for
// another cell.
std::string Printable(const std::string& text) {
  return engine::Escaped(text);
}

}  // namespace

// Returns 2 for wrong arguments or a path that is no folder, 1 when some data could not be read,
// and 0 otherwise.
int RunStats(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::optional<std::filesystem::path> dir;
  bool json = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--json") {
      json = true;
    } else if (args[i] == "--data-dir" && i + 1 < args.size()) {
      // Steps over the folder's name, so that the loop does not take it for an option.
      dir = args[++i];
    } else {
      err << "slidelab stats: unknown argument '" << args[i] << "'\n" << kStatsUsage;
      return 2;
    }
  }
  if (!dir) {
    err << "slidelab stats: --data-dir DIR is needed (the game's data folder)\n" << kStatsUsage;
    return 2;
  }
  std::error_code ec;
  // With the error code, a path that does not exist gives false here and not an exception.
  if (!std::filesystem::is_directory(*dir, ec)) {
    err << "slidelab stats: " << dir->string() << " is not a folder\n";
    return 2;
  }
  Stats stats;
  ReadProgress(*dir, stats);
  ReadBackend(*dir, stats);
  // Kept off the output stream, so that what --json prints there can still be parsed.
  for (const auto& p : stats.problems) err << "slidelab stats: " << p << "\n";

  if (json) {
    nlohmann::ordered_json all;
    all["progress"] = stats.progress;
    all["events"] = stats.events;
    all["scores"] = stats.scores;
    all["feedback"] = stats.feedback;
    // dump() throws on text that is not UTF-8, which is why ReadBackend passes the stored texts
    // through ValidUtf8 first. Printable is not needed here, as JSON does its own escaping.
    out << all.dump(2) << "\n";
  } else {
    std::vector<std::vector<std::string>> rows;
    for (const auto& p : stats.progress) {
      // The get calls throw on a value of another type, so these types must match what
      // ReadProgress stored.
      rows.push_back({p["level"].get<std::string>(), std::to_string(p["moves"].get<int>()),
                      p["metTarget"].get<bool>() ? "yes" : "no"});
    }
    PrintTable(out, "Progress", {"level", "moves", "met target"}, rows);
    // The same vector serves all four tables and must be emptied between them, or rows would show
    // up again under the next title.
    rows.clear();
    for (const auto& e : stats.events) {
      rows.push_back({Printable(e["name"].get<std::string>()),
                      std::to_string(e["count"].get<std::int64_t>())});
    }
    PrintTable(out, "Analytics events", {"event", "count"}, rows);
    rows.clear();
    for (const auto& s : stats.scores) {
      rows.push_back({Printable(s["user"].get<std::string>()),
                      Printable(s["level"].get<std::string>()),
                      std::to_string(s["moves"].get<std::int64_t>())});
    }
    PrintTable(out, "Online scores", {"user", "level", "moves"}, rows);
    rows.clear();
    for (const auto& f : stats.feedback) {
      std::string labels;
      // Text that was no JSON list is shown as it is, without the quotes dump() would add.
      if (f["labels"].is_string()) {
        labels = f["labels"].get<std::string>();
      } else {
        // The items are joined with commas in their JSON form: a list of bug and ui becomes
        // "bug","ui" with the quotes kept, before Printable escapes it.
        for (const auto& l : f["labels"]) labels += (labels.empty() ? "" : ",") + l.dump();
      }
      rows.push_back({Printable(f["message"].get<std::string>()), Printable(labels)});
    }
    PrintTable(out, "Feedback", {"message", "labels"}, rows);
  }
  // What could be read has been printed by now, so a status of 1 means partial output, not none.
  return stats.problems.empty() ? 0 : 1;
}

}  // namespace app
