// Opens web links with whatever the platform offers. The game asks first whether a link
// can be opened by a given app (the store app) and then by anything, as a phone resolves
// an intent. Installed once by the runners: the desktop opener on the desktop, the
// recording opener for headless runs and tests. With none installed, nothing opens and
// the refusal is logged.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    // Whether `url` can be opened, by the app `package` or (empty) by any app.
    [[nodiscard]] virtual bool CanOpen(std::string_view url, std::string_view package) = 0;
    // Opens it; false when that failed after all.
    virtual bool Open(std::string_view url, std::string_view package) = 0;

    static void Install(std::shared_ptr<LinkOpener> opener);
    // Null when none was installed.
    [[nodiscard]] static LinkOpener* Current();
};

// True for an http(s) address without blanks or control characters: the only links handed
// to another program.
[[nodiscard]] bool IsOpenableLink(std::string_view url);

// The desktop has no store app; any openable link goes to `xdg-open` as one argument,
// spawned without a shell.
class DesktopLinkOpener final : public LinkOpener {
public:
    bool CanOpen(std::string_view url, std::string_view package) override;
    bool Open(std::string_view url, std::string_view package) override;
};

// Opens nothing; keeps what it was asked. `storeInstalled` and `browserInstalled` say
// which apps it pretends to have.
class RecordingLinkOpener final : public LinkOpener {
public:
    bool storeInstalled = false;
    bool browserInstalled = true;
    std::vector<std::string> opened;  // "<package>|<url>"

    bool CanOpen(std::string_view url, std::string_view package) override;
    bool Open(std::string_view url, std::string_view package) override;
};

}  // namespace platform
