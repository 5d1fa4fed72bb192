/*
 * While the object lives, its Open slot is the QDesktopServices handler for a fixed list of
 * schemes, so URLs opened with them are collected in a list and not launched.
 */
#include "tests/support/DesktopRecorder.h"

#include <QDesktopServices>

namespace test {
namespace {

const char* const kSchemes[] = { "http", "https", "ftp", "mailto", "httpx", "javascript", "file", "data" };

}  // namespace

DesktopRecorder::DesktopRecorder()
{
    for (const char* scheme : kSchemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "Open");
}

DesktopRecorder::~DesktopRecorder()
{
    for (const char* scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

void DesktopRecorder::Open(const QUrl& url)
{
    // FullyEncoded keeps percent escapes, so tests compare the exact encoded form.
    m_opened << url.toString(QUrl::FullyEncoded);
}

}  // namespace test
