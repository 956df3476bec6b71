// Links handed to the platform's opener, package facts and the store-less purchasing module.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/os/LinkOpener.h"
#include "platform/os/Packages.h"
#include "platform/purchasing/Purchasing.h"
#include "tests/services_support/TempFolder.h"

using namespace platform;

// Checks the link filter, two link openers, the package register and the desktop purchasing module
// through their public calls. The link tests first ask the bare predicate and then openers, so a
// refusal is seen both directly and as an Open that fails. Package facts are static state filled
// by Install from a folder, so that test changes the file before each further Install and calls
// Reset at the end. The purchasing test passes in a listener and reads what it recorded.
TEST(LinksTest, OnlyWebLinksWithoutBlanksOrControlsAreOpenable) {
    struct Case {
        const char* url;
        bool openable;
    };
    // The scheme is matched without regard to case. A single blank, tab, newline or 0x7f byte is
    // enough to refuse a link whose scheme is good.
    const Case cases[] = {{"https://example.test/a?b=c", true},
                          {"HTTP://example.test", true},
                          {"https://a b", false},
                          {"https://a\tb", false},
                          {"https://a\nb", false},
                          {"javascript:alert(1)", false},
                          {"file:///etc/passwd", false},
                          {"market://details?id=x", false},
                          {"", false},
                          {"https://x\x7f", false},
                          {"--help", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(IsOpenableLink(c.url), c.openable);
    }
}

TEST(LinksTest, TheRecordingOpenerOpensWhatItsAppsCan) {
    RecordingLinkOpener opener;
    EXPECT_FALSE(opener.CanOpen("https://x.test", "com.android.vending"));
    EXPECT_TRUE(opener.CanOpen("https://x.test", ""));
    EXPECT_FALSE(opener.Open("https://a b", ""));
    EXPECT_TRUE(opener.Open("https://x.test", ""));
    // One entry in all: the refused link left nothing behind. With an empty second argument the
    // entry begins with the bar.
    EXPECT_EQ(opener.opened, std::vector<std::string>{"|https://x.test"});
    DesktopLinkOpener desktop;
    EXPECT_FALSE(desktop.CanOpen("https://x.test", "com.android.vending"));
    EXPECT_FALSE(desktop.CanOpen("file:///etc/passwd", ""));
}

TEST(PackagesTest, TheFirstInstallTimeIsWrittenOnceAndReadBackLater) {
    services_testing::TempFolder folder;
    Packages::Install("game.id", folder.String());
    const auto first = Packages::Find("game.id");
    ASSERT_TRUE(first.has_value());
    // Puts a known time in place of the stored one, which the next Install has to take over. The
    // temporary stream closes at the end of the statement, so the text is on disk before Install
    // reads it.
    std::ofstream(folder / std::string(Packages::kInstallTimeFile)) << "1234\n";
    Packages::Install("game.id", folder.String());
    EXPECT_EQ(Packages::Find("game.id")->firstInstallTimeMs, 1234);
    EXPECT_FALSE(Packages::Find("other.app").has_value());

    std::ofstream(folder / std::string(Packages::kInstallTimeFile)) << "12abc\n";
    Packages::Install("game.id", folder.String());
    // "12abc" begins with digits but is no whole number. Taking the leading 12 as the time would
    // fail here, as it lies far below a clock time in milliseconds.
    EXPECT_GE(Packages::Find("game.id")->firstInstallTimeMs, first->firstInstallTimeMs);
    Packages::Reset();
}

namespace {

struct FailureListener final : purchasing::StoreListener {
    // A list, so that a second failure call would show instead of overwriting the first.
    std::vector<purchasing::InitializationFailure> failures;
    int initialised = 0;
    void OnInitialized(purchasing::StoreController&, purchasing::StoreExtensions&) override { ++initialised; }
    void OnInitializeFailed(purchasing::InitializationFailure reason) override { failures.push_back(reason); }
    purchasing::ProcessingResult ProcessPurchase(const purchasing::Product&) override {
        return purchasing::ProcessingResult::Complete;
    }
    void OnPurchaseFailed(const purchasing::Product&, purchasing::PurchaseFailure) override {}
    void OnTransactionsRestored(bool) override {}
    void OnPurchaseDeferred(const purchasing::Product&) override {}
};

}  // namespace

TEST(PurchasingTest, TheDesktopHasNoStoreAndNeverInitialises) {
    FailureListener listener;
    purchasing::DesktopPurchasing::Initialize(listener);
    EXPECT_EQ(listener.initialised, 0);
    // Comparing with a one-element list checks the reason, that it came once, and that it came
    // before Initialize returned.
    EXPECT_EQ(listener.failures, std::vector{purchasing::InitializationFailure::PurchasingUnavailable});
}
