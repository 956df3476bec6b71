// Symbolic links below content/: followed while they stay inside the content folder,
// refused when they lead out of it, however innocent the path's text.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/ContentPaths.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "tests/support/TempContentFolder.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class ContentLinks : public ::testing::Test {
protected:
    ContentLinks() {
        fs::create_directories(m_outside);
        std::ofstream(m_outside / "secret.txt") << "not for the game";
        m_content.Write("Texts/inside.txt", "inside");
    }
    ~ContentLinks() override { fs::remove_all(m_outside); }

    testsupport::TempContentFolder m_content{"vk-links"};
    fs::path m_outside = m_content.Root().string() + "-outside";
};

TEST_F(ContentLinks, ALinkLeadingOutOfTheContentFolderIsRefused) {
    struct Link {
        const char* name;
        fs::path target;
        const char* resource;
    };
    const Link links[] = {
        {"FileLink", m_outside / "secret.txt", "Texts/leak.txt"},
        {"FolderLink", m_outside, "Texts/away/secret.txt"},
        {"RelativeLink", fs::path("..") / ".." / m_outside.filename() / "secret.txt", "Texts/relative.txt"},
    };
    for (const Link& link : links) {
        SCOPED_TRACE(link.name);
        const fs::path at = m_content.Root() / link.resource;
        if (std::string(link.name) == "FolderLink") {
            fs::create_directory_symlink(link.target, at.parent_path());
        } else {
            fs::create_symlink(link.target, at);
        }
        ASSERT_TRUE(fs::is_regular_file(at));
        LogCapture capture;
        EXPECT_FALSE(ContentPaths::Resolve(link.resource).has_value());
        EXPECT_FALSE(Resources::LoadText(link.resource).has_value());
        EXPECT_TRUE(capture.Contains(LogLevel::Error, "leads out of the content folder"));
    }
}

TEST_F(ContentLinks, ALinkStayingInsideIsFollowed) {
    fs::create_symlink("inside.txt", m_content.Root() / "Texts" / "alias.txt");
    LogCapture capture;
    EXPECT_EQ(Resources::LoadText("Texts/alias.txt"), "inside");
    EXPECT_EQ(capture.Count(LogLevel::Error), 0);
}

}  // namespace
