/*
 * Checks how a Linux system's display name is found. PrettyName parses the text of an os-release
 * file by shell quoting rules, and ModelFrom reads such a file and uses that value, or the
 * kernel's name and release when there is none. The parser is run on a table of texts, and the
 * file reading on a temporary file.
 */
#include <gtest/gtest.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/DeviceInfo.h"

namespace platform {
namespace {

struct PrettyNameCase {
  const char* name;
  const char* osRelease;
  std::optional<std::string> expected;
};

class DeviceInfoPrettyName : public ::testing::TestWithParam<PrettyNameCase> {};

TEST_P(DeviceInfoPrettyName, ReadsTheShellQuotedValue) {
  EXPECT_EQ(DeviceInfo::PrettyName(GetParam().osRelease), GetParam().expected);
}

// In double quotes a backslash escapes a quote, dollar, backtick or backslash, but \n stays as two
// characters; in single quotes it is literal. The last well-formed assignment wins, so an unclosed
// later one leaves the earlier value in place. The final lambda turns the case name into part of
// the test name, so names must be unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, DeviceInfoPrettyName,
    ::testing::Values(
        PrettyNameCase{"DoubleQuoted",
                       "NAME=\"Debian GNU/Linux\"\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n",
                       "Debian GNU/Linux 12 (bookworm)"},
        PrettyNameCase{"SingleQuotedIsLiteral", "PRETTY_NAME='Arch \\Linux'", "Arch \\Linux"},
        PrettyNameCase{"Bare", "PRETTY_NAME=Alpine\\ Linux  ", "Alpine Linux"},
        PrettyNameCase{"Escapes", R"(PRETTY_NAME="Say \"hi\" \$5 \` \\ \n")", "Say \"hi\" $5 ` \\ \\n"},
        PrettyNameCase{"IndentedWithCrLf", "ID=fedora\r\n  PRETTY_NAME=\"Fedora Linux 40\"\r\n",
                       "Fedora Linux 40"},
        PrettyNameCase{"LastAssignmentWins", "PRETTY_NAME=\"Old\"\nPRETTY_NAME=\"New\"", "New"},
        PrettyNameCase{"MalformedLaterOneKeepsTheEarlier", "PRETTY_NAME=\"Good\"\nPRETTY_NAME=\"unclosed",
                       "Good"},
        PrettyNameCase{"Absent", "NAME=Debian\n# PRETTY_NAME=\"commented out\"\n", std::nullopt},
        PrettyNameCase{"OtherKeysThatLookAlike",
                       "XPRETTY_NAME=\"no\"\nPRETTY_NAME_X=\"no\"\nPRETTY_NAME \"no\"", std::nullopt},
        PrettyNameCase{"EmptyValue", "PRETTY_NAME=\"\"", std::nullopt},
        PrettyNameCase{"UnclosedQuote", "PRETTY_NAME=\"Debian", std::nullopt},
        PrettyNameCase{"TrailingBackslashInsideQuotes", "PRETTY_NAME=\"Debian\\\"", std::nullopt},
        PrettyNameCase{"TextAfterClosingQuote", "PRETTY_NAME=\"Debian\" rm -rf", std::nullopt},
        PrettyNameCase{"EmptyText", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

class DeviceInfoModel : public ::testing::Test {
 protected:
  void TearDown() override { std::filesystem::remove(_path); }

  const std::filesystem::path& WriteOsRelease(const std::string& text) {
    // The stream is a temporary that closes at the end of this statement, so the text is written
    // out before the path is handed back.
    std::ofstream(_path, std::ios::binary) << text;
    return _path;
  }

  // The process id keeps test processes that run at the same time from sharing a file.
  std::filesystem::path _path =
      std::filesystem::path(::testing::TempDir()) / ("brickvale-os-release-" + std::to_string(::getpid()));
};

TEST_F(DeviceInfoModel, IsThePrettyNameWhenTheFileHasOne) {
  EXPECT_EQ(
      DeviceInfo::ModelFrom(WriteOsRelease("ID=debian\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n")),
      "Debian GNU/Linux 12 (bookworm)");
}

TEST_F(DeviceInfoModel, FallsBackToTheKernelNameAndRelease) {
  utsname names{};
  ASSERT_EQ(uname(&names), 0);
  const std::string kernel = std::string(names.sysname) + " " + names.release;
  EXPECT_EQ(DeviceInfo::KernelName(), kernel);
  // This check has to come before the first WriteOsRelease, while the file does not exist yet.
  EXPECT_EQ(DeviceInfo::ModelFrom(_path), kernel) << "no such file";
  EXPECT_EQ(DeviceInfo::ModelFrom(WriteOsRelease("ID=debian\nPRETTY_NAME=\"\"\n")), kernel);
  EXPECT_EQ(DeviceInfo::ModelFrom(std::filesystem::path(::testing::TempDir())), kernel) << "a directory";
}

}  // namespace
}  // namespace platform
