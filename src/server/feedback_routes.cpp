/*
 * Takes one feedback message from a signed-in player. The body is checked in full by ReadFeedback
 * before the store sees it, and the status tells whether the message was newly stored.
 */
#include "server/auth.h"
#include "server/game_names.h"
#include "server/json_fields.h"
#include "server/routes.h"

namespace server {
namespace {

// These limits are repeated as numbers in the error texts below, so change both together.
constexpr std::size_t kLongestMessage = 2000;
constexpr std::size_t kMostLabels = 16;
constexpr std::size_t kLongestLabel = 64;

std::optional<std::string> ReadFeedback(const nlohmann::json& body, Feedback& feedback) {
  auto id = StringField(body, "id");
  if (!id || !IsClientId(*id)) return "\"id\" must be 1 to 64 of A-Z a-z 0-9 _ -";
  auto message = StringField(body, "message");
  if (!message || message->empty() || CodePoints(*message) > kLongestMessage)
    return "\"message\" must be 1 to 2000 characters";
  // Labels are optional: without the field the stored text is "[]", so it is a JSON list either
  // way and FiguresJson can parse it back.
  nlohmann::json labels = nlohmann::json::array();
  if (const auto it = body.find("labels"); it != body.end()) {
    if (!it->is_array() || it->size() > kMostLabels) return "\"labels\" must be up to 16 texts";
    // One bad label refuses the whole message; none is dropped silently.
    for (const auto& label : *it)
      if (!label.is_string() || label.get<std::string>().empty() ||
          label.get<std::string>().size() > kLongestLabel)
        return "each label must be a text of 1 to 64 characters";
    labels = *it;
  }
  const auto time = TimeField(body, "time");
  if (!time) return "\"time\" must be unix seconds";
  // Assigned only after the last check, so a refused body leaves the caller's feedback as it was.
  feedback = {std::move(*id), std::move(*message), labels.dump(), *time};
  return std::nullopt;
}

}  // namespace

void AddFeedbackRoutes(httplib::Server& server, Api& api) {
  Route(server, api, Method::Post, "/v1/feedback", "feedback",
        [&api](const httplib::Request& req, httplib::Response& res) {
          const auto user = AuthenticatedUser(api, req, res);
          if (!user) return;
          const auto body = ReadJsonObject(req, res);
          if (!body) return;
          Feedback feedback;
          if (const auto fault = ReadFeedback(*body, feedback)) {
            SendError(res, 400, "bad_request", *fault);
            return;
          }
          // When nothing new was stored the answer is still a success, 200 in place of 201, so the
          // client has no error to handle.
          const bool stored = api.store.AddFeedback(*user, feedback, UnixNow());
          SendJson(res, stored ? 201 : 200, {{"stored", stored}});
        });
}

}  // namespace server
