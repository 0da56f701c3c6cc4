/*
 * Takes batches of game events from signed-in players. A request is authenticated, parsed, checked
 * for size and then validated event by event; the store is called only once the whole batch has
 * passed. The answer tells how many events were stored and how many were duplicates.
 */
#include "server/auth.h"
#include "server/game_names.h"
#include "server/json_fields.h"
#include "server/routes.h"

namespace server {
namespace {

// The number is repeated in the error texts, which must change with it.
constexpr std::size_t kMostEvents = 500;

// The batch's events, or why it is refused (the batch is stored entirely or not at all).
std::optional<std::string> ReadEvents(const nlohmann::json& body, std::vector<Event>& events) {
  const auto list = body.find("events");
  // A missing field, a value that is not a list and an empty list share this answer.
  if (list == body.end() || !list->is_array() || list->empty())
    return "\"events\" must be a list of 1 to 500 events";
  events.reserve(list->size());
  for (std::size_t i = 0; i < list->size(); ++i) {
    const nlohmann::json& item = (*list)[i];
    // Positions count from zero, so a fault in the third event is reported as "event 2: ".
    const std::string where = "event " + std::to_string(i) + ": ";
    if (!item.is_object()) return where + "not an object";
    Event event;
    auto id = StringField(item, "id");
    if (!id || !IsClientId(*id)) return where + "\"id\" must be 1 to 64 of A-Z a-z 0-9 _ -";
    auto name = StringField(item, "name");
    if (!name) return where + "\"name\" must be a text";
    if (!IsGameEvent(*name)) return where + "unknown event name \"" + *name + "\"";
    auto time = TimeField(item, "time");
    if (!time) return where + "\"time\" must be unix seconds";
    auto session = StringField(item, "session");
    if (!session || session->empty() || session->size() > 64)
      return where + "\"session\" must be 1 to 64 characters";
    // On a later fault the vector still holds the events read so far, so the caller must not use
    // it when a reason is returned.
    events.push_back({std::move(*id), std::move(*name), *time, std::move(*session)});
  }
  return std::nullopt;
}

}  // namespace

void AddEventRoutes(httplib::Server& server, Api& api) {
  Route(server, api, Method::Post, "/v1/events", "events",
        [&api](const httplib::Request& req, httplib::Response& res) {
          const auto user = AuthenticatedUser(api, req, res);
          if (!user) return;
          const auto body = ReadJsonObject(req, res);
          if (!body) return;
          const auto list = body->find("events");
          // Length is tested before any event is read, so an oversized batch gets 413 and costs no
          // validation. A missing or wrong "events" falls through to ReadEvents, which answers it
          // with 400.
          if (list != body->end() && list->is_array() && list->size() > kMostEvents) {
            SendError(res, 413, "too_large", "a batch holds at most 500 events");
            return;
          }
          std::vector<Event> events;
          if (const auto fault = ReadEvents(*body, events)) {
            SendError(res, 400, "bad_request", *fault);
            return;
          }
          // The user comes from the token, not from the body. The server's clock is passed along
          // beside the times the client gave.
          const BatchResult result = api.store.AddEvents(*user, events, UnixNow());
          SendJson(res, 200, {{"stored", result.stored}, {"duplicates", result.duplicates}});
        });
}

}  // namespace server
