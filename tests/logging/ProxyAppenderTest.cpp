/*
 * Checks ProxyAppender's handling of records and targets. It must drop records while it has no
 * target and forward each record to its current target. Given a new target it must delete the
 * previous one, and when destroyed it must delete its last target. CountingAppender reports writes
 * and its own deletion through references to the test's locals.
 */
#include "logging/ProxyAppender.h"

#include <plog/Record.h>

#include <gtest/gtest.h>

namespace {

// Counts what reaches it and tells when it is deleted.
class CountingAppender : public plog::IAppender {
public:
    CountingAppender(int& written, bool& deleted)
        : m_written(written)
        , m_deleted(deleted)
    {
    }
    ~CountingAppender() override { m_deleted = true; }
    void write(const plog::Record&) override { ++m_written; }

private:
    int& m_written;
    bool& m_deleted;
};

TEST(ProxyAppenderTest, ForwardsToItsTargetAndOwnsIt)
{
    const plog::Record record(plog::info, "f", 1, "file", nullptr, 0);
    int firstWritten = 0, secondWritten = 0;
    bool firstDeleted = false, secondDeleted = false;
    {
        CryptLog::ProxyAppender proxy;
        proxy.write(record);  // no target yet: dropped

        proxy.SetTarget(std::make_unique<CountingAppender>(firstWritten, firstDeleted));
        proxy.write(record);
        EXPECT_EQ(firstWritten, 1);

        proxy.SetTarget(std::make_unique<CountingAppender>(secondWritten, secondDeleted));
        EXPECT_TRUE(firstDeleted);
        proxy.write(record);
        EXPECT_EQ(firstWritten, 1);
        EXPECT_EQ(secondWritten, 1);
        EXPECT_FALSE(secondDeleted);
    }
    EXPECT_TRUE(secondDeleted);
}

}  // namespace
