#pragma once

#include <stdexcept>
#include <string>

namespace ecs {

// Misuse of the framework: adding a present component, reading an absent one, setting a
// unique component twice. Carries the failure and a hint on how to avoid it.
class EcsError : public std::runtime_error {
 public:
  EcsError(const std::string& message, const std::string& hint)
      : std::runtime_error(hint.empty() ? message : message + "\n" + hint),
        message_(message),
        hint_(hint) {}

  const std::string& message() const { return message_; }
  const std::string& hint() const { return hint_; }

 private:
  std::string message_;
  std::string hint_;
};

}  // namespace ecs
