#pragma once

#include <QString>

#include <archive.h>
#include <archive_entry.h>

namespace cmn::archive {

// The libarchive functions the archive reader calls, as `F(name)` for
// archive_<name>: one list for the pointers and their resolution.
#define USERINFO_LIBARCHIVE_FUNCTIONS(F)                                                                               \
    F(entry_filetype)                                                                                                  \
    F(entry_is_data_encrypted)                                                                                         \
    F(entry_is_encrypted)                                                                                              \
    F(entry_pathname)                                                                                                  \
    F(entry_pathname_utf8)                                                                                             \
    F(entry_size)                                                                                                      \
    F(entry_size_is_set)                                                                                               \
    F(error_string)                                                                                                    \
    F(format)                                                                                                          \
    F(read_data)                                                                                                       \
    F(read_free)                                                                                                       \
    F(read_new)                                                                                                        \
    F(read_next_header)                                                                                                \
    F(read_open1)                                                                                                      \
    F(read_set_callback_data)                                                                                          \
    F(read_set_read_callback)                                                                                          \
    F(read_set_seek_callback)                                                                                          \
    F(read_set_skip_callback)                                                                                          \
    F(read_support_filter_gzip)                                                                                        \
    F(read_support_format_tar)                                                                                         \
    F(read_support_format_zip_seekable)                                                                                \
    F(set_error)

// Pointers to libarchive's functions, typed as its headers declare them, so
// that a call that does not match the library's declaration cannot compile.
struct LibArchive {
#define USERINFO_LIBARCHIVE_POINTER(name) decltype(&::archive_##name) name = nullptr;
    USERINFO_LIBARCHIVE_FUNCTIONS(USERINFO_LIBARCHIVE_POINTER)
#undef USERINFO_LIBARCHIVE_POINTER

    // The system's libarchive, loaded by the first call in the process, so
    // that a run that reads no archive never maps it nor what it needs.
    // Thread-safe. Throws ArchiveException, on this and every later call,
    // when it cannot be loaded.
    static const LibArchive& Get();

    // Loads the shared library of that name and major version (as QLibrary
    // names it) and resolves every function. Throws ArchiveException naming
    // the library and the loader's reason when it cannot be loaded, and the
    // function it lacks.
    static LibArchive Load(const QString& name, int majorVersion);
};

}  // namespace cmn::archive
