/*
 * Walks an archive's members for a visitor through the loaded libarchive. Walk opens the file and
 * wires it into a new reader for seekable zip and gzip-filtered tar. It then reads header after
 * header, builds an ArchiveMember from each and asks the visitor; on Read, ReadMember's checked
 * and hashed content goes to Take. Every refusal throws ArchiveException, which ends the walk, and
 * the byte count is saved however the walk ends.
 */
#include "common/archive/ArchiveReader.h"

#include "common/archive/ArchiveException.h"
#include "common/archive/ArchiveFile.h"
#include "common/archive/LibArchive.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QString>

#include <zlib.h>

#include <clocale>
#include <memory>
#include <utility>

#include <locale.h>

namespace cmn::archive {
namespace {

using Reader = std::unique_ptr<struct ::archive, decltype(&archive_read_free)>;

QString Text(const boost::filesystem::path& path)
{
    return QString::fromStdString(path.string());
}

QString LibraryMessage(const LibArchive& lib, struct ::archive* reader)
{
    const char* message = lib.error_string(reader);
    // A reader without a message yields "unknown error" rather than a null pointer in the text.
    return QString::fromUtf8(message ? message : "unknown error");
}

// libarchive gives stored names in the thread's character set: UTF-8 while
// this object lives, whatever the process's locale, so that no name is lost
// to a conversion into ASCII.
class Utf8Names {
public:
    Utf8Names()
    {
        // The thread's current locale is copied so that only LC_CTYPE changes and the rest is
        // kept.
        const locale_t current = duplocale(uselocale(static_cast<locale_t>(0)));
        if (!current)
            return;
        // On success newlocale takes over current; on failure it leaves it, so it is freed here
        // and the thread keeps its locale.
        m_utf8 = newlocale(LC_CTYPE_MASK, "C.UTF-8", current);
        if (!m_utf8) {
            freelocale(current);
            return;
        }
        m_previous = uselocale(m_utf8);
    }
    ~Utf8Names()
    {
        if (!m_utf8)
            return;
        // Restores the locale the constructor found before freeing the one the thread no longer
        // uses.
        uselocale(m_previous);
        freelocale(m_utf8);
    }
    Utf8Names(const Utf8Names&) = delete;
    Utf8Names& operator=(const Utf8Names&) = delete;

private:
    locale_t m_utf8 = static_cast<locale_t>(0);
    locale_t m_previous = static_cast<locale_t>(0);
};

[[noreturn]] void Refuse(int line, const QString& message)
{
    const std::string text = message.toStdString();
    // The same text serves as both the user message and the full one.
    throw ArchiveException({ "cmn::archive::ArchiveReader::Walk", line }, text, text);
}

ArchiveMember Describe(const LibArchive& lib, struct archive_entry* entry, const boost::filesystem::path& archive)
{
    ArchiveMember member;
    const char* name = lib.entry_pathname_utf8(entry);
    // Falls back to the name in the thread's character set, and to an empty name when neither is
    // there.
    if (!name)
        name = lib.entry_pathname(entry);
    member.name = name ? name : "";
    // A size missing from the header becomes -1, which never exceeds a non-negative limit.
    member.size = lib.entry_size_is_set(entry) ? lib.entry_size(entry) : -1;
    member.encrypted = lib.entry_is_encrypted(entry) != 0;
    member.regularFile = lib.entry_filetype(entry) == AE_IFREG;
    member.archive = archive;
    return member;
}

// The member's bytes, read in blocks and refused as soon as they pass the
// limit, with their SHA-256 and, from a zip, CRC-32.
MemberContent ReadMember(const LibArchive& lib, struct ::archive* reader, struct archive_entry* entry,
    ArchiveMember member, std::int64_t limit)
{
    const QString archive = Text(member.archive);
    const QString name = QString::fromStdString(member.name);
    // Encryption and the file type are refused from the header alone, before any data is read.
    if (member.encrypted)
        Refuse(__LINE__,
            QCoreApplication::translate("cmn", "The member %1 of the archive %2 is encrypted; it was not read.")
                .arg(name, archive));
    if (!member.regularFile)
        Refuse(__LINE__,
            QCoreApplication::translate("cmn", "The member %1 of the archive %2 is not a file; it was not read.")
                .arg(name, archive));
    const auto tooLarge = [&] {
        Refuse(__LINE__,
            QCoreApplication::translate(
                "cmn", "The member %1 of the archive %2 is larger than %3 bytes; it was not read.")
                .arg(name, archive)
                .arg(limit));
    };
    // A header that claims too much is refused at once; one that claims too little is caught by
    // the running total below.
    if (member.size > limit)
        tooLarge();

    MemberContent content;
    QCryptographicHash sha256(QCryptographicHash::Sha256);
    // crc32 with a null buffer returns zlib's starting value for a running CRC.
    uLong crc = crc32(0L, Z_NULL, 0);
    char block[64 * 1024];
    for (;;) {
        const la_ssize_t count = lib.read_data(reader, block, sizeof block);
        if (count == 0)
            break;
        if (count < 0) {
            // A read error on a member whose data is encrypted is reported as encryption, any
            // other as damage.
            const char* what = lib.entry_is_data_encrypted(entry)
                ? QT_TRANSLATE_NOOP("cmn", "The member %1 of the archive %2 is encrypted; it was not read: %3")
                : QT_TRANSLATE_NOOP("cmn",
                    "The member %1 of the archive %2 cannot be read, the archive is "
                    "damaged or truncated: %3");
            Refuse(__LINE__, QCoreApplication::translate("cmn", what).arg(name, archive, LibraryMessage(lib, reader)));
        }
        // A member of exactly limit bytes passes. With limit 1000 and a header saying 500, a first
        // block of 1200 bytes gives 0 + 1200 > 1000 and is refused before it is kept.
        if (static_cast<std::int64_t>(content.bytes.size()) + count > limit)
            tooLarge();
        content.bytes.append(block, static_cast<std::size_t>(count));
        sha256.addData(block, static_cast<int>(count));
        crc = crc32(crc, reinterpret_cast<const Bytef*>(block), static_cast<uInt>(count));
    }
    content.sha256 = sha256.result().toHex().toStdString();
    // The base mask drops the format's variant bits, so every zip variant counts as zip.
    if ((lib.format(reader) & ARCHIVE_FORMAT_BASE_MASK) == ARCHIVE_FORMAT_ZIP)
        content.crc32 = static_cast<std::uint32_t>(crc);
    content.member = std::move(member);
    return content;
}

}  // namespace

ArchiveReader::ArchiveReader(boost::filesystem::path archive, std::int64_t memberLimit)
    : m_archive(std::move(archive))
    , m_memberLimit(memberLimit)
{
}

void ArchiveReader::Walk(MemberVisitor& visitor)
{
    // Reset first, so that a walk that throws before the file is open reports 0 rather than the
    // last walk's count.
    m_bytesRead = 0;
    // Declared first so that it is destroyed last: names and the visitor's calls see UTF-8 for the
    // whole walk.
    const Utf8Names utf8Names;
    ArchiveFile file(m_archive);
    const QString archive = Text(m_archive);
    const LibArchive& lib = LibArchive::Get();
    // Declared after file, so the reader is freed before the file it reads from is closed.
    Reader reader(lib.read_new(), lib.read_free);
    lib.read_support_format_zip_seekable(reader.get());
    lib.read_support_format_tar(reader.get());
    lib.read_support_filter_gzip(reader.get());
    file.Attach(lib, reader.get());
    // However the walk ends, what it read is counted.
    struct Tally {
        const ArchiveFile& file;
        std::int64_t& bytesRead;
        ~Tally() { bytesRead = file.BytesRead(); }
    } tally { file, m_bytesRead };

    if (lib.read_open1(reader.get()) != ARCHIVE_OK) {
        // Only a failed open leads to the magic check, whose pread leaves the offset alone and
        // whose bytes are counted.
        if (!file.LooksLikeArchive())
            Refuse(__LINE__, QCoreApplication::translate("cmn", "%1 is not a zip or tar.gz archive.").arg(archive));
        Refuse(__LINE__,
            QCoreApplication::translate("cmn", "The archive %1 is damaged or truncated: %2")
                .arg(archive, LibraryMessage(lib, reader.get())));
    }
    struct archive_entry* entry = nullptr;
    for (;;) {
        const int status = lib.read_next_header(reader.get(), &entry);
        if (status == ARCHIVE_EOF)
            return;
        // A status not below ARCHIVE_WARN goes on with the entry, so a warning does not stop the
        // walk; ARCHIVE_FAILED and ARCHIVE_FATAL end it.
        if (status < ARCHIVE_WARN)
            Refuse(__LINE__,
                QCoreApplication::translate("cmn", "The archive %1 is damaged or truncated: %2")
                    .arg(archive, LibraryMessage(lib, reader.get())));
        ArchiveMember member = Describe(lib, entry, m_archive);
        const MemberChoice choice = visitor.Choose(member);
        if (choice == MemberChoice::Stop)
            return;
        if (choice == MemberChoice::Read)
            visitor.Take(ReadMember(lib, reader.get(), entry, std::move(member), m_memberLimit));
    }
}

}  // namespace cmn::archive
