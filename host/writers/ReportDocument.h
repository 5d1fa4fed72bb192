#pragma once

#include "contract/IReportWriter.h"
#include "host/writers/FirstFailure.h"
#include "host/writers/ReportItem.h"

#include <vector>

namespace writers {

// The report the module writes, kept in memory until the host saves it as
// HTML or PDF. Items added outside BeginSection/EndSection go into a section
// of their own; a BeginSection inside a section ends it first. A picture
// file is read when it is added; one that cannot be read keeps its path and
// is recorded as a failure, which the savers report after writing the rest.
// The operations never throw: what goes wrong is recorded.
class ReportDocument : public exportReport::IReportWriter {
public:
    void AddField(const std::string& key, const std::string& value) override;
    void AddHyperlink(const std::string& key, const std::string& url, const std::string& text) override;
    void AddImage(const std::string& key, const char* data, std::size_t size, const std::string& extension) override;
    void AddImageFile(const std::string& key, const std::string& first, const std::string& path) override;
    void BeginSection() override;
    void EndSection() override;

    const std::vector<ReportSection>& Sections() const { return m_sections; }
    const FirstFailure& Failure() const { return m_failure; }

private:
    void Add(ReportItem item);

    std::vector<ReportSection> m_sections;
    bool m_inSection = false;
    FirstFailure m_failure;
};

}  // namespace writers
