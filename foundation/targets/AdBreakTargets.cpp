/*
 * Keeps the language code in one string shared by the whole program, stored as given, while the
 * interstitial request does nothing.
 */
#include "foundation/targets/AdBreakTargets.h"

#include <utility>

namespace services {
namespace {
std::string& LanguageCode() {
    static std::string code = "ru";
    return code;
}
}  // namespace

std::string FacadeLanguageCode() { return LanguageCode(); }

void SetFacadeLanguageCode(std::string code) { LanguageCode() = std::move(code); }

void FacadeInterstitial() {}

}  // namespace services
