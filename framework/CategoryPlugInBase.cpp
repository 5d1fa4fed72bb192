/*
 * Keeps the category's data size in one cached field. GetCategoryDataSize fills it on demand from
 * ComputeCategoryDataSize, which by default asks the parser. RecountCategoryDataSize skips the
 * cache and lets every exception through, while GetCategoryDataSize absorbs most failures.
 * Subclasses choose the parser and whether a cached size must be counted again.
 */
#include "framework/CategoryPlugInBase.h"

#include "common/CommonExceptions.h"
#include "common/FileSystemException.h"
#include "framework/CategoryDataSize.h"
#include "logging/Log.h"

namespace core {
namespace {

constexpr char kGetCategoryDataSize[] = "core::CategoryPlugInBase::GetCategoryDataSize";
constexpr qint64 kUnknownSize = -1;

void LogStartingGettingSize(const QString& name)
{
    LOG_AT(plog::info, "`anonymous-namespace'::LogStartingGettingSize", 13)
        << "Start getting " << name.toStdString() << " category size";
}

void LogSize(const QString& name, qint64 size)
{
    LOG_AT(plog::info, "`anonymous-namespace'::LogSize", 18) << name.toStdString() << " plugin data size: " << size;
}

}  // namespace

QString CategoryPlugInBase::GetSelectedIconPath() const
{
    return GetIconPath();
}

qint64 CategoryPlugInBase::GetCategoryDataSize()
{
    // Only -1 means never computed; any other cached value, including 0 or -2 set from outside, is
    // returned unless NeedsSizeRecount asks for a new count.
    if (m_categoryDataSize != kUnknownSize && !NeedsSizeRecount())
        return m_categoryDataSize;
    // Zero is set first, so a failure swallowed below leaves 0 cached rather than -1, and the next
    // call returns it without retrying.
    m_categoryDataSize = 0;
    LogStartingGettingSize(GetName());
    try {
        m_categoryDataSize = ComputeCategoryDataSize();
    } catch (const orb::cmn::FileSystemCriticalException& e) {
        LOG_AT(plog::debug, kGetCategoryDataSize, 54) << e.GetFullMessage();
        // Rethrown as a new exception that carries this function's location, with the original
        // message and path.
        throw orb::cmn::FileSystemCriticalException({ kGetCategoryDataSize, 55 }, e.what(), e.GetPath(), "");
    } catch (const orb::cmn::FileSystemException& e) {
        // A failure with no path is not about one file and propagates; a failure about one named
        // file is only logged, and the size stays 0.
        if (e.GetPath().empty())
            throw;
        LOG_AT(plog::debug, kGetCategoryDataSize, 63) << e.what();
    } catch (const cmn::PlugInVersionException&) {
        // Version mismatches always propagate; any other std::exception is logged at debug level
        // and leaves the size at 0.
        throw;
    } catch (const std::exception& e) {
        LOG_AT(plog::debug, kGetCategoryDataSize, 71) << e.what();
    }
    LogSize(GetName(), m_categoryDataSize);
    return m_categoryDataSize;
}

// There is no cache check and nothing is caught: a throwing computation reaches the caller and
// leaves the cached value unchanged.
qint64 CategoryPlugInBase::RecountCategoryDataSize()
{
    LogStartingGettingSize(GetName());
    m_categoryDataSize = ComputeCategoryDataSize();
    LogSize(GetName(), m_categoryDataSize);
    return m_categoryDataSize;
}

void CategoryPlugInBase::SetCategoryDataSize(qint64 size)
{
    m_categoryDataSize = size;
}

qint64 CategoryPlugInBase::ComputeCategoryDataSize()
{
    return cmn::utils::GetCategoryDataSize(GetParser(), GetName().toStdString());
}

bool CategoryPlugInBase::NeedsSizeRecount() const
{
    return false;
}

const ICategoryParserBase* CategoryPlugInBase::GetParser() const
{
    return nullptr;
}

}  // namespace core
