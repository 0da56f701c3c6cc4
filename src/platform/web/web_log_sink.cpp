/*
 * Hands each log line to the page's script as a level number and a copy of its bytes, cut by
 * length, not terminator.
 */
#include "platform/web/web_log_sink.h"

#include <emscripten/emscripten.h>

// clang-format off
EM_JS(void, slidelab_web_log, (int level, const char* text, int length), {
  SlideLabWeb.log(level, HEAPU8.slice(text, text + length));
});
// clang-format on

namespace web {

void BrowserConsoleLogSink::Write(engine::LogLevel level, std::string_view text) {
  slidelab_web_log(static_cast<int>(level), text.data(), static_cast<int>(text.size()));
}

}  // namespace web
