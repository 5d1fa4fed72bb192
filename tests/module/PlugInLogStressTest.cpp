#include "contract/CategoryViewBase.h"
#include "logging/Log.h"
#include "module/UserInfoPlugIn.h"
#include "settings/AppPaths.h"
#include "tests/support/DecryptedLog.h"
#include "tests/support/RunOnWorker.h"
#include "tests/support/SampleDownload.h"
#include "tests/support/TextLines.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <memory>
#include <set>
#include <thread>
#include <vector>

namespace {

constexpr int kLoggers = 8;
constexpr int kRecordsPerLogger = 100000 / kLoggers;
constexpr int kParses = 100;
constexpr int kViews = 100;

const QString kSampleManifest = QString::fromStdString(test::SampleManifest().string());

// Writes "record <logger> <sequence>" lines through the module's logger.
void LogRecords(int logger)
{
    for (int sequence = 0; sequence < kRecordsPerLogger; ++sequence)
        LOG_AT(plog::info, "stress::LogRecords", 7) << "record " << logger << ' ' << sequence;
}

// A line as the log file appender formats it:
// "<date> <time>.<ms> <LEVEL> [<thread>] [<function>@<line>] <message>".
bool IsWholeLine(const std::string& line)
{
    int consumed = 0;
    std::sscanf(line.c_str(), "%*4d-%*2d-%*2d %*2d:%*2d:%*2d.%*3d %*s [%*u] [%*[^]@]@%*u] %n", &consumed);
    return consumed > 0;
}

// What the log tells of the records of LogRecords: each logger's sequence
// numbers with how often each came, and the threads that wrote them.
class LoggedRecords {
public:
    LoggedRecords()
        : m_counts(kLoggers, std::vector<int>(kRecordsPerLogger, 0))
        , m_threads(kLoggers)
    {
    }

    // False for a line of LogRecords whose numbers are out of range.
    bool Add(const std::string& line)
    {
        unsigned long thread = 0;
        int logger = -1;
        int sequence = -1;
        int consumed = 0;
        if (std::sscanf(line.c_str(),
                "%*4d-%*2d-%*2d %*2d:%*2d:%*2d.%*3d INFO  [%lu] [stress::LogRecords@7] record %d %d%n", &thread,
                &logger, &sequence, &consumed)
                != 3
            || static_cast<std::size_t>(consumed) != line.size())
            return line.find("stress::LogRecords") == std::string::npos;
        if (logger < 0 || logger >= kLoggers || sequence < 0 || sequence >= kRecordsPerLogger)
            return false;
        ++m_counts[logger][sequence];
        m_threads[logger].insert(thread);
        return true;
    }

    // "<logger> <sequence> x<count>" for every record not logged exactly once.
    std::vector<std::string> NotOnce() const
    {
        std::vector<std::string> wrong;
        for (int logger = 0; logger < kLoggers; ++logger)
            for (int sequence = 0; sequence < kRecordsPerLogger; ++sequence)
                if (m_counts[logger][sequence] != 1)
                    wrong.push_back(std::to_string(logger) + ' ' + std::to_string(sequence) + " x"
                        + std::to_string(m_counts[logger][sequence]));
        return wrong;
    }

    // How many threads each logger's records name: one each, all different.
    std::size_t DistinctThreads() const
    {
        std::set<unsigned long> all;
        for (const auto& threads : m_threads) {
            if (threads.size() != 1)
                return 0;
            all.insert(*threads.begin());
        }
        return all.size();
    }

private:
    std::vector<std::vector<int>> m_counts;
    std::vector<std::set<unsigned long>> m_threads;
};

// The module's encrypted log file, set up as the plug-in sets it up, while
// eight threads log, a plug-in parses the sample again and again on a worker
// and another builds and shuts down its view on the GUI thread.
TEST(PlugInLogStressTest, EveryRecordReachesTheLogOnceAndWhole)
{
    google::userinfo::UserInfoPlugIn parser;
    parser.InitLog(nullptr);
    google::userinfo::UserInfoPlugIn viewer;
    viewer.SetDataPath(kSampleManifest);
    viewer.RunParse();

    std::vector<std::thread> threads;
    for (int logger = 0; logger < kLoggers; ++logger)
        threads.emplace_back(LogRecords, logger);
    std::atomic<int> profiles { 0 };
    threads.emplace_back([&] {
        for (int i = 0; i < kParses; ++i) {
            parser.SetDataPath(kSampleManifest);
            parser.RunParse();
            if (parser.GetCategoryDataSize() == 1)
                ++profiles;
        }
    });
    int views = 0;
    for (int i = 0; i < kViews; ++i) {
        viewer.CreateView();
        const std::unique_ptr<core::CategoryViewBase> view(viewer.TakeView());
        if (view)
            ++views;
        test::RunOnWorker([&] { viewer.ShutdownView(); });
    }
    for (std::thread& thread : threads)
        thread.join();

    EXPECT_EQ(profiles, kParses);
    EXPECT_EQ(views, kViews);
    LoggedRecords records;
    std::vector<std::string> broken;
    for (const std::string& line : test::Lines(test::Decrypt(orb::cmn::utils::GetLogFilePath())))
        if (!IsWholeLine(line) || !records.Add(line))
            broken.push_back(line);
    EXPECT_EQ(broken, std::vector<std::string>());
    EXPECT_EQ(records.NotOnce(), std::vector<std::string>());
    EXPECT_EQ(records.DistinctThreads(), static_cast<std::size_t>(kLoggers));
}

}  // namespace
