/*
 * Wires the services together: the backend posts its completions to the engine, and the feedback
 * window's messages go to the backend.
 */
#include "platform/services/embedded_services.h"

namespace services {

EmbeddedServices::EmbeddedServices(engine::Engine& engine,
                                   std::optional<std::filesystem::path> dataDir,
                                   std::string storeUrl)
    : backend_(dataDir, engine.log(),
               [&engine](std::function<void()> task) { engine.Post(std::move(task)); }),
      ads_(engine, AdSettings::Load(dataDir, engine.log())),
      feedback_(engine,
                [this](const std::string& message, const std::vector<std::string>& labels) {
                  // backend_ is declared before feedback_, so it outlives this callback's holder.
                  backend_.SaveFeedback(message, labels);
                }),
      rate_(engine, std::move(storeUrl)) {}

}  // namespace services
