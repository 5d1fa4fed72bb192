/*
 * Computes every requested digest of a regular file in one pass. Read opens the file below a root
 * folder without following links and checks that it is still a regular file. Digest then streams
 * the file through a 1 MiB buffer into one OpenSSL context per kind, reports progress through the
 * callback, and compares the byte count with the walked size. A FileDigest reuses its buffer and
 * contexts for every file, so calls on one object must not overlap.
 */
#include "host/ledger/FileDigest.h"

#include "host/ledger/Descriptor.h"
#include "host/ledger/FolderWalk.h"

#include <QByteArray>

#include <openssl/evp.h>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace ledger {
namespace {

const EVP_MD* Algorithm(DigestKind kind)
{
    switch (kind) {
    case DigestKind::kSha256: return EVP_sha256();
    case DigestKind::kSha1: return EVP_sha1();
    case DigestKind::kMd5: return EVP_md5();
    }
    // Reached only for a value outside the three kinds.
    return EVP_sha256();
}

}  // namespace

QString CancelledProblem()
{
    return QStringLiteral("not read: the ledger was cancelled");
}

FileDigest::FileDigest(DigestKinds kinds)
    : m_kinds(std::move(kinds))
    , m_buffer(new unsigned char[kBufferSize])
{
    for (std::size_t i = 0; i < m_kinds.size(); ++i)
        m_contexts.push_back(EVP_MD_CTX_new());
}

FileDigest::~FileDigest()
{
    for (EVP_MD_CTX* context : m_contexts)
        EVP_MD_CTX_free(context);
}

FileDigest::Result FileDigest::Read(
    int root, const std::string& folder, const std::string& name, qint64 expectedSize, const OnBytes& onBytes)
{
    const Descriptor parent = OpenFolderBelow(root, folder);
    // Any failure returns no digests and errno's reason as the problem.
    if (!parent.IsOpen())
        return { {}, SystemReason(errno) };
    // Non-blocking, so that a FIFO put in the file's place cannot hold the open.
    const Descriptor file = OpenWithoutAtime(parent.Get(), name.c_str(), O_RDONLY | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK);
    if (!file.IsOpen())
        return { {}, SystemReason(errno) };
    struct stat status { };
    if (::fstat(file.Get(), &status) != 0)
        return { {}, SystemReason(errno) };
    // Checked on the open descriptor, since the entry may have been replaced after the walk saw
    // it.
    const LedgerEntry::Type type = TypeOfMode(status.st_mode);
    if (type != LedgerEntry::Type::kFile)
        return { {}, QStringLiteral("not read: it is now a %1, no longer a file").arg(TypeName(type)) };
    const int flags = ::fcntl(file.Get(), F_GETFL);
    // Once the file is known to be regular, blocking reads are restored.
    if (flags < 0 || ::fcntl(file.Get(), F_SETFL, flags & ~O_NONBLOCK) != 0)
        return { {}, SystemReason(errno) };
    ::posix_fadvise(file.Get(), 0, 0, POSIX_FADV_SEQUENTIAL);
    return Digest(file.Get(), expectedSize, onBytes);
}

FileDigest::Result FileDigest::Digest(int fd, qint64 expectedSize, const OnBytes& onBytes)
{
    // Reinitialised for each file, so the same contexts serve file after file.
    for (std::size_t i = 0; i < m_kinds.size(); ++i)
        EVP_DigestInit_ex(m_contexts[i], Algorithm(m_kinds[i]), nullptr);
    qint64 total = 0;
    for (;;) {
        const ssize_t count = ::read(fd, m_buffer.get(), kBufferSize);
        // A read interrupted by a signal is retried.
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return { {}, SystemReason(errno) };
        if (count == 0)
            break;
        for (EVP_MD_CTX* context : m_contexts)
            EVP_DigestUpdate(context, m_buffer.get(), static_cast<std::size_t>(count));
        total += count;
        // Cancelling mid-file drops the partial digests.
        if (!onBytes(count))
            return { {}, CancelledProblem() };
    }
    // For example, a file listed at 10 bytes that gives 12 on reading yields "changed while read:
    // 12 bytes read, 10 listed".
    if (total != expectedSize)
        return { {}, QStringLiteral("changed while read: %1 bytes read, %2 listed").arg(total).arg(expectedSize) };
    Result result;
    for (std::size_t i = 0; i < m_kinds.size(); ++i) {
        unsigned char digest[EVP_MAX_MD_SIZE];
        unsigned int length = 0;
        EVP_DigestFinal_ex(m_contexts[i], digest, &length);
        result.digests[m_kinds[i]] = QString::fromLatin1(
            QByteArray::fromRawData(reinterpret_cast<const char*>(digest), static_cast<int>(length)).toHex());
    }
    return result;
}

}  // namespace ledger
