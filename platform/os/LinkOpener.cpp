/*
 * Keeps one installed opener for the whole process and provides two kinds of it. Both put a link
 * through the same check of scheme and characters, and both repeat their CanOpen test inside Open,
 * so a caller that skips the question is still refused. The desktop kind starts a program and
 * waits for it, while the recording kind only adds to a list.
 */
#include "platform/os/LinkOpener.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <string>

#include "engine/core/Log.h"

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace platform {

namespace {

std::shared_ptr<LinkOpener>& Installed() {
    static std::shared_ptr<LinkOpener> opener;
    return opener;
}

// The prefix must be in lower case, as only the text is converted.
bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    }
    return true;
}

}  // namespace

void LinkOpener::Install(std::shared_ptr<LinkOpener> opener) {
    Installed() = std::move(opener);
}

// The pointer is borrowed: a later Install may destroy the opener behind it.
LinkOpener* LinkOpener::Current() {
    return Installed().get();
}

bool IsOpenableLink(std::string_view url) {
    const bool web = StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
    if (!web) return false;
    for (const char c : url) {
        // Where char is signed, a UTF-8 byte such as 0xC3 would be -61 and count as a control
        // character without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == 0x7F) return false;
    }
    return true;
}

bool DesktopLinkOpener::CanOpen(std::string_view url, std::string_view package) {
    return package.empty() && IsOpenableLink(url);
}

bool DesktopLinkOpener::Open(std::string_view url, std::string_view package) {
    if (!CanOpen(url, package)) return false;
    std::string program = "xdg-open";
    std::string argument(url);
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
        engine::Log::Warning("Links: xdg-open could not be started");
        return false;
    }
    // xdg-open hands the link to the browser and returns; wait so that no zombie is left.
    int status = 0;
    waitpid(child, &status, 0);
    // A nonzero exit code or an end by a signal counts as not opened.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool RecordingLinkOpener::CanOpen(std::string_view url, std::string_view package) {
    // An empty package accepts either app, so the store alone is enough.
    return IsOpenableLink(url) && (package.empty() ? browserInstalled || storeInstalled : storeInstalled);
}

bool RecordingLinkOpener::Open(std::string_view url, std::string_view package) {
    if (!CanOpen(url, package)) return false;
    opened.push_back(std::string(package) + "|" + std::string(url));
    return true;
}

}  // namespace platform
