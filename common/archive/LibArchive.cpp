/*
 * Loads the system libarchive at run time and resolves every function in the shared list into a
 * LibArchive. Get loads it once for the process and keeps either the table or the failure, so each
 * later call returns the same table or rethrows the same exception. Every load error becomes an
 * ArchiveException with a translated message.
 */
#include "common/archive/LibArchive.h"

#include "common/archive/ArchiveException.h"

#include <QCoreApplication>
#include <QLibrary>

#include <mutex>
#include <optional>
#include <string>
#include <type_traits>

namespace cmn::archive {
namespace {

[[noreturn]] void Refuse(int line, const QString& message)
{
    const std::string text = message.toStdString();
    throw ArchiveException({ "cmn::archive::LibArchive::Load", line }, text, text);
}

// The file name QLibrary looks for, for the messages.
QString FileName(const QString& name, int majorVersion)
{
    // For the name "archive" and version 13 this gives "libarchive.so.13".
    return QStringLiteral("lib%1.so.%2").arg(name).arg(majorVersion);
}

}  // namespace

LibArchive LibArchive::Load(const QString& name, int majorVersion)
{
    // Never unloaded: the resolved pointers stay valid for the process.
    QLibrary library(name, majorVersion);
    if (!library.load())
        Refuse(__LINE__,
            QCoreApplication::translate("cmn", "The library %1 that reads zip and tar.gz archives cannot be loaded: %2")
                .arg(FileName(name, majorVersion), library.errorString()));
    LibArchive functions;
    const auto resolve = [&](auto& pointer, const char* symbol) {
        // Each pointer is cast to its own member's type, so the symbol is called as the header
        // declares it.
        pointer = reinterpret_cast<std::remove_reference_t<decltype(pointer)>>(library.resolve(symbol));
        if (!pointer)
            Refuse(__LINE__,
                QCoreApplication::translate(
                    "cmn", "The library %1 that reads zip and tar.gz archives lacks the function %2.")
                    .arg(FileName(name, majorVersion), QString::fromLatin1(symbol)));
    };
#define USERINFO_LIBARCHIVE_RESOLVE(name) resolve(functions.name, "archive_" #name);
    // One resolve for each listed function, its symbol "archive_" followed by the name: entry_size
    // resolves "archive_entry_size". The first missing symbol ends the load.
    USERINFO_LIBARCHIVE_FUNCTIONS(USERINFO_LIBARCHIVE_RESOLVE)
#undef USERINFO_LIBARCHIVE_RESOLVE
    return functions;
}

const LibArchive& LibArchive::Get()
{
    static std::once_flag once;
    static std::optional<LibArchive> loaded;
    static std::optional<ArchiveException> failure;
    std::call_once(once, [] {
        try {
            loaded = Load(QStringLiteral("archive"), 13);
        } catch (const ArchiveException& e) {
            failure = e;
        }
    });
    if (failure)
        throw *failure;
    return *loaded;
}

}  // namespace cmn::archive
