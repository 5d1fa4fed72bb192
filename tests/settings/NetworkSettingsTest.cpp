/*
 * Checks how network settings load proxy fields from the [NetworkSettings] group of a settings
 * file and save them back. Most tests write a file, preset the fields to known values through
 * Load's `previous`, call Load and compare the getters, so a kept known value can be told apart
 * from one read from the file. Saved values are then read back through another manager. The
 * fixture's secret store answers, and one test records the manager's calls to check the order of
 * writes.
 */
#include "settings/NetworkSettings.h"

#include "tests/settings/FakeSecretStore.h"
#include "tests/settings/IniFile.h"
#include "tests/support/QStringPrinter.h"
#include "tests/settings/RecordingSettingsManager.h"
#include "tests/support/LogCapture.h"

#include <gtest/gtest.h>

namespace {

using settings::NetworkSettings;

class NetworkSettingsTest : public ::testing::Test {
protected:
    // Network settings loaded from the file, with `previous` as the values
    // known before.
    NetworkSettings Load(
        const test::IniFile& ini, const settings::ProxySettings& previous = settings::ProxySettings {}) const
    {
        // Each load gets a new manager, so the file is read as it is on disk. Assigning `previous`
        // before Load is what lets the tests see which fields Load leaves alone.
        NetworkSettings network(ini.Manager(), store);
        network.GetProxySettings() = previous;
        network.Load();
        return network;
    }

    static std::string Section(const std::string& lines) { return "[NetworkSettings]\n" + lines; }

    // Proxy fields as known before a load.
    static settings::ProxySettings Known(int type, int port = 0, bool needsAuth = false)
    {
        // Host and user are non-empty so tests can tell whether Load cleared them; the password is
        // left empty.
        return { type, L"known-host", port, needsAuth, L"known-user", L"" };
    }

    test::LogCapture& log = test::LogCapture::Install();
    std::shared_ptr<test::FakeSecretStore> store = std::make_shared<test::FakeSecretStore>(true);
};

TEST_F(NetworkSettingsTest, ProxyTypeNamesLoadAsCodesAndSaveBack)
{
    struct Case {
        const char* stored;
        int loaded;
        const char* saved;
    };
    // Names match exactly. "socks5", an unknown name and even the number "7" load as -1 although
    // the known type was 5, and -1 saves as "None".
    const Case cases[] = {
        { "None", -1, "None" },
        { "HTTP", 0, "HTTP" },
        { "SOCKS4", 4, "SOCKS4" },
        { "SOCKS5", 5, "SOCKS5" },
        { "SOCKS4A", 6, "SOCKS4A" },
        { "SOCKS5AH", 7, "SOCKS5AH" },
        { "socks5", -1, "None" },
        { "HTTPS", -1, "None" },
        { "7", -1, "None" },
    };
    for (const auto& [stored, loaded, saved] : cases) {
        SCOPED_TRACE(stored);
        const test::IniFile ini(Section("ProxyType=" + std::string(stored) + "\n"));
        NetworkSettings network = Load(ini, Known(5));

        EXPECT_EQ(network.GetProxyType(), loaded);
        network.Save();
        EXPECT_EQ(ini.Read("NetworkSettings/ProxyType"), saved);
    }
}

TEST_F(NetworkSettingsTest, MissingProxyTypeKeepsTheKnownOne)
{
    const test::IniFile ini(Section("ProxyHost=proxy\n"));
    // Only an absent key keeps the known type; a present but unknown name resets it, as the table
    // above shows.
    EXPECT_EQ(Load(ini, Known(6)).GetProxyType(), 6);
}

TEST_F(NetworkSettingsTest, CodesOutsideTheTableSaveAsNone)
{
    // Codes with no name in the table: -2, and 1 to 3 and 8, which fall between or after the named
    // codes.
    for (int type : { -2, 1, 2, 3, 8 }) {
        // No content, so the file doesn't exist until Save writes it.
        const test::IniFile ini;
        NetworkSettings network(ini.Manager(), store);
        network.GetProxySettings().type = type;
        network.Save();
        EXPECT_EQ(ini.Read("NetworkSettings/ProxyType"), "None") << type;
    }
}

TEST_F(NetworkSettingsTest, OnlyPortsFrom1To65535AreTaken)
{
    struct Case {
        const char* stored;
        int taken;  // 0: refused
    };
    // A port is taken only when the whole text is a number from 1 to 65535; "80x" and "" are
    // refused just like out-of-range numbers.
    const Case cases[] = {
        { "8080", 8080 },
        { "1", 1 },
        { "65535", 65535 },
        { "70000", 0 },
        { "65536", 0 },
        { "0", 0 },
        { "-1", 0 },
        { "abc", 0 },
        { "80x", 0 },
        { "", 0 },
    };
    for (const auto& [stored, taken] : cases) {
        SCOPED_TRACE(stored);
        const test::IniFile ini(Section("ProxyPort=" + std::string(stored) + "\n"));

        EXPECT_EQ(Load(ini).GetProxyPort(), taken);
        // A refused port keeps the known one. For "70000", Load leaves 3128, and Save writes
        // "3128".
        NetworkSettings known = Load(ini, Known(-1, 3128));
        const int expected = taken != 0 ? taken : 3128;
        EXPECT_EQ(known.GetProxyPort(), expected);
        known.Save();
        EXPECT_EQ(ini.Read("NetworkSettings/ProxyPort"), QString::number(expected));
    }
}

TEST_F(NetworkSettingsTest, NeedsAuthIsAnyNonZeroNumber)
{
    struct Case {
        const char* stored;
        bool needsAuth;
    };
    // Non-numbers count as zero. The known value is set to the opposite of the expected one, so
    // each case shows that Load overwrote it.
    const Case cases[] = {
        { "1", true },
        { "2", true },
        { "-1", true },
        { "0", false },
        { "abc", false },
        { "", false },
    };
    for (const auto& [stored, needsAuth] : cases) {
        SCOPED_TRACE(stored);
        const test::IniFile ini(Section("ProxyNeedsAuth=" + std::string(stored) + "\n"));
        NetworkSettings network = Load(ini, Known(-1, 0, !needsAuth));

        EXPECT_EQ(network.GetProxyNeedsAuth(), needsAuth);
        network.Save();
        EXPECT_EQ(ini.Read("NetworkSettings/ProxyNeedsAuth"), needsAuth ? "1" : "0");
    }
}

TEST_F(NetworkSettingsTest, HostAndUserRoundTripAsWideText)
{
    const test::IniFile ini(Section("ProxyHost=\xD0\xBF\xD1\x80\xD0\xBE\xD0\xBA\xD1\x81\xD0\xB8.example\n"  // прокси
                                    "ProxyUser=\xC3\xA9tienne\n"));                                         // étienne
    NetworkSettings network = Load(ini);

    EXPECT_EQ(network.GetProxyHost(), L"\u043F\u0440\u043E\u043A\u0441\u0438.example");
    EXPECT_EQ(network.GetProxyUser(), L"\u00E9tienne");

    // A different non-ASCII host checks the write path; the user is left as loaded and must save
    // back unchanged.
    network.GetProxySettings().host = L"\u4EE3\u7406.example";
    network.Save();
    EXPECT_EQ(ini.Read("NetworkSettings/ProxyHost"), QString::fromWCharArray(L"\u4EE3\u7406.example"));
    EXPECT_EQ(ini.Read("NetworkSettings/ProxyUser"), QString::fromWCharArray(L"\u00E9tienne"));
}

TEST_F(NetworkSettingsTest, MissingKeysClearHostUserAndNeedsAuthButKeepThePort)
{
    const test::IniFile ini(Section("ProxyType=HTTP\n"));
    // Unlike the port, an absent host, user or needs-auth key doesn't keep the known value: host
    // and user become empty and needs-auth false.
    const NetworkSettings network = Load(ini, Known(-1, 3128, true));

    EXPECT_EQ(network.GetProxyHost(), L"");
    EXPECT_EQ(network.GetProxyUser(), L"");
    EXPECT_EQ(network.GetProxyPort(), 3128);
    EXPECT_FALSE(network.GetProxyNeedsAuth());
}

TEST_F(NetworkSettingsTest, LoadLogsOneVerboseRecord)
{
    const test::IniFile ini;
    Load(ini);

    // Records are filtered by function name, so records from other code don't count.
    const auto records = log.RecordsOf("settings::NetworkSettings::Load");
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].severity, plog::verbose);
    EXPECT_EQ(records[0].line, 59u);
    EXPECT_FALSE(records[0].message.empty());
}

TEST_F(NetworkSettingsTest, LoadingWithoutAFileCreatesNone)
{
    const test::IniFile ini;
    Load(ini);
    // Load only reads, so an absent file stays absent.
    EXPECT_FALSE(ini.Exists());
}

TEST_F(NetworkSettingsTest, SaveWritesTheKeysInOrderAndDropsTheClearTextPassword)
{
    const auto manager = std::make_shared<test::RecordingSettingsManager>();
    NetworkSettings network(manager, store);
    network.GetProxySettings() = { 7, L"proxy.example", 1080, true, L"analyst", L"secret" };
    network.Save();

    // The password never reaches the file: Save ends by removing its key, even though a password
    // is set.
    const std::vector<QString> expected {
        "set NetworkSettings/ProxyType=SOCKS5AH",
        "set NetworkSettings/ProxyHost=proxy.example",
        "set NetworkSettings/ProxyPort=1080",
        "set NetworkSettings/ProxyNeedsAuth=1",
        "set NetworkSettings/ProxyUser=analyst",
        "remove NetworkSettings/ProxyPassword",
    };
    EXPECT_EQ(manager->changes, expected);
}

TEST_F(NetworkSettingsTest, GettersShowTheProxyFieldsFromNoProxyOn)
{
    NetworkSettings network(std::make_shared<test::RecordingSettingsManager>(), store);
    // A fresh instance starts with no proxy: type -1, port 0, no authentication.
    EXPECT_EQ(network.GetProxyType(), -1);
    EXPECT_EQ(network.GetProxyPort(), 0);
    EXPECT_FALSE(network.GetProxyNeedsAuth());

    network.GetProxySettings() = { 4, L"host", 3128, true, L"user", L"password" };
    EXPECT_EQ(network.GetProxyType(), 4);
    EXPECT_EQ(network.GetProxyHost(), L"host");
    EXPECT_EQ(network.GetProxyPort(), 3128);
    EXPECT_TRUE(network.GetProxyNeedsAuth());
    EXPECT_EQ(network.GetProxyUser(), L"user");
    EXPECT_EQ(network.GetProxyPassword(), L"password");
}

}  // namespace
