/*
 * Carries the services' requests and kept texts between C++ and the page's server object. A
 * request is started under a number without waiting, and Poll later collects the answers that
 * carry those numbers. Texts from JavaScript arrive through one function as JSON, and a result of
 * the wrong overall shape counts as empty.
 */
#include "platform/web/web_server_link.h"

#include <emscripten/emscripten.h>

#include <cstdlib>
#include <nlohmann/json.hpp>

// clang-format off
EM_JS(void, slidelab_web_fetch, (int id, const char* method, const char* url, const char* token,
                                 const char* ifNoneMatch, const char* body, int timeoutMs), {
  SlideLabWeb.server.start(id, UTF8ToString(method), UTF8ToString(url), UTF8ToString(token),
                           UTF8ToString(ifNoneMatch), UTF8ToString(body), timeoutMs);
});
// Texts made in JavaScript, handed over in memory the caller frees (null for none).
EM_JS(char*, slidelab_web_text_out, (int which, const char* argument), {
  const text = which === 0 ? SlideLabWeb.server.take()
             : which === 1 ? SlideLabWeb.server.load(UTF8ToString(argument))
                           : SlideLabWeb.server.option();
  if (text === null) return 0;
  const size = lengthBytesUTF8(text) + 1;
  const out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});
EM_JS(int, slidelab_web_keep, (const char* key, const char* text), {
  return SlideLabWeb.server.keep(UTF8ToString(key), UTF8ToString(text)) ? 1 : 0;
});
EM_JS(void, slidelab_web_forget, (const char* key), {
  SlideLabWeb.server.forget(UTF8ToString(key));
});
// clang-format on

namespace web {
namespace {

// The numbers must match the choices in slidelab_web_text_out, where anything but 0 or 1 asks for
// the option.
enum TextOut { kAnswers = 0, kKept = 1, kOption = 2 };

// No text gives a JSON null, and malformed text gives a discarded value instead of an exception.
// Both fail the callers' type checks, so neither needs separate handling.
nlohmann::json JsonOut(TextOut which, const std::string& argument = {}) {
  char* text = slidelab_web_text_out(which, argument.c_str());
  if (!text) return nullptr;
  auto json = nlohmann::json::parse(text, nullptr, false);
  std::free(text);
  return json;
}

}  // namespace

// The page takes a single limit, so the connect and read timeouts are added; 2000 and 5000 give
// 7000. The bare count is passed on as milliseconds.
FetchHttpClient::FetchHttpClient(services::ServerAddress address,
                                 const services::ServerOptions& options)
    : address_(std::move(address)),
      timeoutMs_(static_cast<int>((options.connectTimeout + options.readTimeout).count())) {}

// The parts are joined as they are, so the prefix and path must bring their own slashes. The texts
// become JavaScript strings during the call, so the request need not outlive it.
void FetchHttpClient::Start(int id, const services::HttpRequest& request) {
  const std::string url = address_.origin + address_.prefix + request.path;
  slidelab_web_fetch(id, request.method.c_str(), url.c_str(), request.token.c_str(),
                     request.ifNoneMatch.c_str(), request.body.c_str(), timeoutMs_);
}

std::vector<std::pair<int, services::HttpAnswer>> FetchHttpClient::Poll() {
  std::vector<std::pair<int, services::HttpAnswer>> out;
  const auto answers = JsonOut(kAnswers);
  if (!answers.is_array()) return out;
  for (const auto& a : answers) {
    // Without an integer id an answer cannot be matched to its request, so it is skipped and the
    // rest are still delivered.
    if (!a.is_object() || !a.value("id", nlohmann::json()).is_number_integer()) continue;
    services::HttpAnswer answer;
    answer.status = a.value("status", 0);
    answer.body = a.value("body", "");
    answer.etag = a.value("etag", "");
    answer.error = a.value("error", "");
    // An absent or non-integer value leaves the answer's own default in place.
    if (const auto retry = a.find("retryAfter"); retry != a.end() && retry->is_number_integer())
      answer.retryAfterSeconds = retry->get<long>();
    out.emplace_back(a["id"].get<int>(), std::move(answer));
  }
  return out;
}

std::vector<std::pair<std::string, std::string>> LocalStorageTexts::Load(std::string_view prefix) {
  std::vector<std::pair<std::string, std::string>> out;
  const auto kept = JsonOut(kKept, std::string(prefix));
  if (!kept.is_object()) return out;
  for (const auto& [key, text] : kept.items())
    if (text.is_string()) out.emplace_back(key, text.get<std::string>());
  return out;
}

// False means the page did not keep the text, so the caller must not count on finding it with
// Load.
bool LocalStorageTexts::Set(const std::string& key, const std::string& text) {
  return slidelab_web_keep(key.c_str(), text.c_str()) != 0;
}

void LocalStorageTexts::Remove(const std::string& key) {
  slidelab_web_forget(key.c_str());
}

std::string ServerOfThePage() {
  const auto option = JsonOut(kOption);
  return option.is_string() ? option.get<std::string>() : std::string();
}

}  // namespace web
