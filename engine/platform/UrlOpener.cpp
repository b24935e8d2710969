/*
 * Filters an address by its prefix and its bytes, then logs it, records it and passes it to the
 * handler if one is set. The host itself is not parsed or looked up.
 */
#include "engine/platform/UrlOpener.h"

#include <cctype>

#include "engine/core/Log.h"

namespace engine {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    // Only `text` is lowered, so `prefix` must be given in lower case.
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

bool UrlOpener::IsWebAddress(std::string_view url) {
    size_t rest = 0;
    if (StartsWithNoCase(url, "https://")) rest = 8;
    else if (StartsWithNoCase(url, "http://")) rest = 7;
    else return false;
    if (url.size() == rest || url[rest] == '/') return false;  // no host
    for (char ch : url) {
        const auto c = static_cast<unsigned char>(ch);
        // Space and everything below it, plus DEL, are refused; bytes from 0x80 up pass.
        if (c <= 0x20 || c == 0x7F) return false;
    }
    return true;
}

bool UrlOpener::OpenURL(std::string_view url) {
    if (!IsWebAddress(url)) {
        Log::Warning("[URL] Not opened: only http and https addresses are opened");
        return false;
    }
    std::string address(url);
    Log::Info("[URL] Open " + address);
    // Recorded before the handler runs, so an address whose handler fails is still in the list.
    opened_.push_back(address);
    if (handler_ && !handler_(address)) {
        Log::Warning("[URL] The system could not open " + address);
        return false;
    }
    return true;
}

}  // namespace engine
