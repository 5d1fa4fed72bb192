#pragma once

#include "contract/IExportTable.h"
#include "contract/IReportWriter.h"
#include "tests/support/SampleDownload.h"
#include "tests/support/TempDir.h"

#include <QString>

#include <functional>
#include <string>

namespace test {

// The sample download's avatar, a 256 by 256 PNG.
inline boost::filesystem::path SampleAvatarPath()
{
    return SampleFolder() / "UserInfo" / "Avatar" / "104857600123456789012";
}

inline std::string SampleAvatar()
{
    return ReadFile(SampleAvatarPath());
}

inline QString QPath(const boost::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

// One row as the module writes it: the key, then the value that writeValue writes into "Value".
inline void WriteRow(exportReport::IExportTable& table, const std::string& key, const std::function<void()>& writeValue)
{
    table.BeginRow(17);
    table.DeclareColumn("Key", 30, 1);
    table.WriteText("Key", key);
    table.DeclareColumn("Value", 30, 1);
    writeValue();
    table.EndRow();
}

// A few rows of every kind, the avatar among them.
inline void WriteSampleRows(exportReport::IExportTable& table)
{
    const std::string avatar = SampleAvatar();
    WriteRow(table, "Name", [&] { table.WriteText("Value", "Ann Example"); });
    WriteRow(table, "Profile:", [&] { table.WriteHyperlink("Value", "https://example.com/ann", ""); });
    WriteRow(table, "Picture", [&] { table.WriteImage("Value", avatar.data(), avatar.size(), ".png"); });
}

// A section of every kind of item, the avatar among them.
inline void WriteSampleReport(exportReport::IReportWriter& report)
{
    const std::string avatar = SampleAvatar();
    report.BeginSection();
    report.AddField("Name", "Ann Example");
    report.AddHyperlink("Profile:", "https://example.com/ann", "");
    report.AddImage("Picture", avatar.data(), avatar.size(), ".png");
    report.EndSection();
}

}  // namespace test
