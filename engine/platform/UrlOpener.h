// The engine's URL opener: hands a web address to the system's browser. Only http and https
// addresses are opened; anything else (file:, javascript:, an empty text, control characters) is
// refused with a warning. The desktop sets a handler that passes the address as one argument to
// the system's opener (never through a shell); without one (headless, tests) the address is only
// logged and kept in `opened()`.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/WorldSystem.h"

namespace engine {

class UrlOpener final : public WorldSystem {
public:
    // Opens `url`; false when the system could not.
    using Handler = std::function<bool(const std::string& url)>;

    explicit UrlOpener(World& world) : WorldSystem(world) {}

    // An absolute http or https address without white space or control characters.
    static bool IsWebAddress(std::string_view url);

    // Logs "[URL] Open " with the address and hands it on. False (with a warning) for an address
    // that is not a web address, or when the handler failed.
    bool OpenURL(std::string_view url);

    void SetHandler(Handler handler) { handler_ = std::move(handler); }
    // Addresses handed on so far, oldest first.
    const std::vector<std::string>& opened() const noexcept { return opened_; }

private:
    Handler handler_;
    std::vector<std::string> opened_;
};

}  // namespace engine
