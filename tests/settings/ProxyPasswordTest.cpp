/*
 * Checks that the proxy password stays out of the settings file. Save hands it to the secret
 * store, Load takes it from there, and a clear-text password found in an old file is moved out.
 * The fake store's flag decides whether it answers, so tests can show what happens when the store
 * can't be reached. One test uses the keychain store, which has no secret service to reach here.
 */
#include "settings/KeychainSecretStore.h"
#include "settings/NetworkSettings.h"

#include "tests/settings/FakeSecretStore.h"
#include "tests/settings/IniFile.h"
#include "tests/support/QStringPrinter.h"

#include <gtest/gtest.h>

namespace {

using settings::NetworkSettings;

const QString kPasswordKey = QStringLiteral("NetworkSettings/ProxyPassword");
const std::wstring kPassword = L"P\u00E4ss-w\u00F6rd";  // Päss-wörd
// The same password as UTF-8 bytes, used to search the raw file for it.
const std::string kPasswordUtf8 = "P\xC3\xA4ss-w\xC3\xB6rd";

// Saves settings with a password into a fresh settings file and checks that
// the file never sees the password while the settings still know it.
void ExpectSaveKeepsThePasswordOutOfTheFile(const std::shared_ptr<settings::ISecretStore>& store)
{
    const test::IniFile ini;
    NetworkSettings network(ini.Manager(), store);
    network.GetProxySettings() = { 0, L"proxy.example", 3128, true, L"analyst", kPassword };
    network.Save();

    const std::string bytes = ini.Bytes();
    // Finding the host proves the file was written, so a missing password doesn't just mean an
    // empty file.
    EXPECT_NE(bytes.find("ProxyHost=proxy.example"), std::string::npos) << bytes;
    EXPECT_EQ(bytes.find(kPasswordUtf8), std::string::npos) << bytes;
    // The key name is searched for too, so an empty or encoded value under that key would also
    // fail.
    EXPECT_EQ(bytes.find("ProxyPassword"), std::string::npos) << bytes;
    EXPECT_EQ(network.GetProxyPassword(), kPassword);
}

TEST(NetworkSettingsPasswordTest, SaveGivesThePasswordToTheStoreOnly)
{
    const auto store = std::make_shared<test::FakeSecretStore>(true);
    ExpectSaveKeepsThePasswordOutOfTheFile(store);
    EXPECT_EQ(store->entries[kPasswordKey], QString::fromStdWString(kPassword));
}

TEST(NetworkSettingsPasswordTest, WithoutAnAnsweringStoreThePasswordStaysInMemoryOnly)
{
    ExpectSaveKeepsThePasswordOutOfTheFile(std::make_shared<test::FakeSecretStore>(false));
}

// main() runs the tests without a session bus, so no secret service answers.
TEST(NetworkSettingsPasswordTest, KeychainWithoutASecretServiceKeepsThePasswordInMemoryOnly)
{
    const auto store = std::make_shared<settings::KeychainSecretStore>();
    ExpectSaveKeepsThePasswordOutOfTheFile(store);

    EXPECT_FALSE(store->Read(kPasswordKey).has_value());
    // With no session bus, each of the three calls fails: reading gives no value, and writing and
    // removing give false.
    EXPECT_FALSE(store->Write(kPasswordKey, "x"));
    EXPECT_FALSE(store->Remove(kPasswordKey));
}

TEST(NetworkSettingsPasswordTest, SavingAnEmptyPasswordRemovesItFromTheStore)
{
    const auto store = std::make_shared<test::FakeSecretStore>(true);
    store->entries[kPasswordKey] = "old";
    const test::IniFile ini;
    NetworkSettings network(ini.Manager(), store);
    // No password was set, so the empty one is saved, and saving it removes the stored entry.
    network.Save();

    EXPECT_TRUE(store->entries.empty());
}

TEST(NetworkSettingsPasswordTest, LoadReadsThePasswordFromTheStore)
{
    const auto store = std::make_shared<test::FakeSecretStore>(true);
    store->entries[kPasswordKey] = "stored";
    const test::IniFile ini("[NetworkSettings]\nProxyHost=proxy\n");
    const std::string before = ini.Bytes();
    NetworkSettings network(ini.Manager(), store);
    // A known password that the stored one must replace.
    network.GetProxySettings().password = L"known";
    network.Load();

    EXPECT_EQ(network.GetProxyPassword(), L"stored");
    // Reading the password leaves the file untouched.
    EXPECT_EQ(ini.Bytes(), before);
}

TEST(NetworkSettingsPasswordTest, LoadWithoutAnAnsweringStoreKeepsTheKnownPassword)
{
    const test::IniFile ini("[NetworkSettings]\nProxyHost=proxy\n");
    NetworkSettings network(ini.Manager(), std::make_shared<test::FakeSecretStore>(false));
    network.GetProxySettings().password = L"known";
    network.Load();

    EXPECT_EQ(network.GetProxyPassword(), L"known");
}

TEST(NetworkSettingsPasswordTest, APasswordThatCouldNotBeReadIsNotRemovedOnSave)
{
    const auto store = std::make_shared<test::FakeSecretStore>(false);
    store->entries[kPasswordKey] = "stored";
    const test::IniFile ini("[NetworkSettings]\nProxyHost=proxy\n");
    NetworkSettings network(ini.Manager(), store);
    // The store doesn't answer, so Load leaves the password empty.
    network.Load();
    EXPECT_EQ(network.GetProxyPassword(), L"");

    store->answers = true;
    // Now the store answers, but Save must not treat the empty password as cleared, because it was
    // never read; the stored entry stays.
    network.Save();
    EXPECT_EQ(store->entries[kPasswordKey], "stored");
}

TEST(NetworkSettingsPasswordTest, ClearTextPasswordOfAnOldFileLeavesTheFile)
{
    for (const bool storeAnswers : { true, false }) {
        SCOPED_TRACE(storeAnswers ? "store answers" : "no store");
        const auto store = std::make_shared<test::FakeSecretStore>(storeAnswers);
        const test::IniFile ini("[NetworkSettings]\nProxyHost=proxy\nProxyPassword=" + kPasswordUtf8 + "\n");
        NetworkSettings network(ini.Manager(), store);
        network.Load();

        // The old clear-text value is taken into memory and its key removed from the file, while
        // other keys stay. Only an answering store receives the password.
        EXPECT_EQ(network.GetProxyPassword(), kPassword);
        const std::string bytes = ini.Bytes();
        EXPECT_EQ(bytes.find(kPasswordUtf8), std::string::npos) << bytes;
        EXPECT_EQ(bytes.find("ProxyPassword"), std::string::npos) << bytes;
        EXPECT_EQ(ini.Read("NetworkSettings/ProxyHost"), "proxy");
        if (storeAnswers) {
            EXPECT_EQ(store->entries[kPasswordKey], QString::fromStdWString(kPassword));
        }
    }
}

}  // namespace
