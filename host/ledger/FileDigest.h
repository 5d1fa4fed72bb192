#pragma once

#include "host/ledger/DigestKind.h"

#include <QtGlobal>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

struct evp_md_ctx_st;

namespace ledger {

// The problem of a file left unread because the ledger was cancelled.
QString CancelledProblem();

// Reads regular files whole, once each, and takes every digest asked for from
// the same buffer. One reader per thread: the buffer and the digest contexts
// are its own, so memory stays the same whatever the files' sizes.
class FileDigest {
public:
    // Bytes read since the last call; false stops the read.
    using OnBytes = std::function<bool(qint64 bytes)>;

    // The digests, lower-case hexadecimal, when the file was read whole;
    // otherwise none, and the reason.
    struct Result {
        std::map<DigestKind, QString> digests;
        QString problem;
    };

    explicit FileDigest(DigestKinds kinds);
    ~FileDigest();
    FileDigest(const FileDigest&) = delete;
    FileDigest& operator=(const FileDigest&) = delete;

    // Opens `name` in the folder below `root` without following links and
    // without a controlling terminal, refuses anything that is not a regular
    // file once open, and reads it. expectedSize: the size the walk saw; a
    // read that gives another count is a problem.
    Result Read(
        int root, const std::string& folder, const std::string& name, qint64 expectedSize, const OnBytes& onBytes);

    static constexpr std::size_t kBufferSize = 1 << 20;

private:
    Result Digest(int fd, qint64 expectedSize, const OnBytes& onBytes);

    DigestKinds m_kinds;
    // One per kind, in the same order.
    std::vector<evp_md_ctx_st*> m_contexts;
    // Left uninitialised: a page of it is touched only when a read fills it,
    // so the reader of a few small files holds a few pages, not 1 MiB.
    std::unique_ptr<unsigned char[]> m_buffer;
};

}  // namespace ledger
