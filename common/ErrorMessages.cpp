/*
 * Turns the kind of a failure, the top byte of an ErrorCode, into a translated message. MessageFor
 * picks the text with a switch over the kinds it knows. Any other kind gets a generic message that
 * quotes its number. GetErrorMessage is the one entry point and hands that text on as UTF-8. Texts
 * are looked up under the "cmn" translation context, so translations must be filed there to be
 * found.
 */
#include "common/ErrorMessages.h"

#include <QCoreApplication>
#include <QString>

namespace cmn {
namespace {

// Filled into the kind-91 message through its %1 placeholder after translation, inside the link
// markup, so the address is never part of the translated text.
const char kICloudForWindowsPage[] = "https://support.apple.com/en-us/HT204283";
// Appended after the kind-98 message with one space between them, outside the translated sentence.
const char kICloudSite[] = "https://www.icloud.com";

// Takes unsigned rather than the 8-bit kind, so any value given to GetErrorMessage reaches the
// switch uncut; for example, 300 reaches the default branch and is quoted as 300.
QString MessageFor(unsigned kind)
{
    // Numbers without a case, such as 12, 29 or 99, fall to the default branch like any unknown
    // kind.
    switch (kind) {
    case 0: return QCoreApplication::translate("cmn", "No error");
    case 1: return QCoreApplication::translate("cmn", "Unspecified error");
    case 2: return QCoreApplication::translate("cmn", "Invalid parameter");
    case 3: return QCoreApplication::translate("cmn", "Invalid file format");
    case 4: return QCoreApplication::translate("cmn", "Invalid data");
    case 5: return QCoreApplication::translate("cmn", "File is not encrypted");
    case 6: return QCoreApplication::translate("cmn", "Unable to allocate memory");
    case 7: return QCoreApplication::translate("cmn", "Invalid password");
    case 8:
        return QCoreApplication::translate("cmn",
            "The specified authentication method has failed. Please check that you have entered "
            "correct credentials or authentication token.");
    case 9: return QCoreApplication::translate("cmn", "File is encrypted");
    case 10: return QCoreApplication::translate("cmn", "Item is not found");
    case 11:
        return QCoreApplication::translate("cmn",
            "The file download link has expired. This could have been caused by your PC entering "
            "sleep mode. Please try downloading again.");
    case 15: return QCoreApplication::translate("cmn", "Backup is not found");
    case 16: return QCoreApplication::translate("cmn", "Not all selected categories were downloaded");
    case 19: return QCoreApplication::translate("cmn", "Unexpected backup type");
    case 20: return QCoreApplication::translate("cmn", "Backup format is not supported by Lockerscope");
    case 24: return QCoreApplication::translate("cmn", "Internal KSTR error");
    case 27: return QCoreApplication::translate("cmn", "Manifest.mbdb is not found.");
    case 28:
        return QCoreApplication::translate("cmn",
            "The manifest.plist file cannot be read: it is corrupt, or the backup was decrypted by "
            "a version of the decryption tool below 3.0. Please select a different backup.");
    case 40: return QCoreApplication::translate("cmn", "Invalid verification code");
    case 41: return QCoreApplication::translate("cmn", "Too many verification attemps has been performed");
    case 50: return QCoreApplication::translate("cmn", "Unable to open file");
    case 51:
        return QCoreApplication::translate("cmn", "Unable to create file or directory (or not enough free disk space)");
    case 52: return QCoreApplication::translate("cmn", "Unable to read file");
    case 53: return QCoreApplication::translate("cmn", "Unable to write file");
    case 54: return QCoreApplication::translate("cmn", "Unable to load file");
    case 55: return QCoreApplication::translate("cmn", "File already exists");
    case 56: return QCoreApplication::translate("cmn", "File copying failed");
    case 57: return QCoreApplication::translate("cmn", "There is no free space left on the device");
    case 58: return QCoreApplication::translate("cmn", "File is skipped");
    case 59: return QCoreApplication::translate("cmn", "The destination path is not valid.");
    case 60: return QCoreApplication::translate("cmn", "Thread is running");
    case 61: return QCoreApplication::translate("cmn", "Thread is not running");
    case 62: return QCoreApplication::translate("cmn", "Unable to create thread");
    case 63: return QCoreApplication::translate("cmn", "Can't open backup: Read manifest error");
    // Kinds 64, 65 and 66 share one message by falling through to the last of them.
    case 64:
    case 65:
    case 66: return QCoreApplication::translate("cmn", "Can't open backup: Parsing Manifest.mbdb error occur");
    case 67: return QCoreApplication::translate("cmn", "Not enough permissions to access this file");
    case 68: return QCoreApplication::translate("cmn", "Not enough permissions to access this folder");
    case 69: return QCoreApplication::translate("cmn", "Can't create directory");
    case 70: return QCoreApplication::translate("cmn", "Out of memory");
    case 80: return QCoreApplication::translate("cmn", "Proxy settings are invalid");
    case 91:
        // The text carries HTML markup, so it suits a widget that renders rich text; a translation
        // must keep the %1 placeholder, which is filled only after lookup.
        return QCoreApplication::translate("cmn",
            "This feature requires <a href=\"%1\"><span style=\"color:#35AAEC;\">iCloud for "
            "Windows</span></a> ver. 4.0 or later to be installed.")
            .arg(QString::fromLatin1(kICloudForWindowsPage));
    case 98:
        // The sentence is translated without the address and the address is concatenated
        // afterwards, so a translation should end where the address is meant to follow.
        return QCoreApplication::translate("cmn",
                   "This AppleID is not configured to use iCloud Drive. Before signing in, please enable "
                   "using iCloud Drive for this account at")
            + QLatin1Char(' ') + QString::fromLatin1(kICloudSite);
    case 100: return QCoreApplication::translate("cmn", "The operation has been cancelled by user.");
    case 101: return QCoreApplication::translate("cmn", "An error occurred while working with SQL database.");
    case 102: return QCoreApplication::translate("cmn", "Wrong response format");
    case 103: return QCoreApplication::translate("cmn", "Unexpected response format");
    case 104:
        return QCoreApplication::translate(
            "cmn", "Unexpected internal error occurred. Please contact technical support.");
    case 105: return QCoreApplication::translate("cmn", "No response content");
    case 200: return QCoreApplication::translate("cmn", "Network can not be initialized");
    case 201: return QCoreApplication::translate("cmn", "Unable to download data");
    case 202: return QCoreApplication::translate("cmn", "Network error");
    case 252: return QCoreApplication::translate("cmn", "Error downloading data. Please contact technical support.");
    case 253: return QCoreApplication::translate("cmn", "Apple MobileMe or iCloud error");
    default:
        // The number is inserted in decimal after translation; kind 12, for example, gives
        // "Unexpected error: 12. Please contact our development team."
        return QCoreApplication::translate("cmn", "Unexpected error: %1. Please contact our development team.")
            .arg(kind);
    }
}

}  // namespace

// With no translator installed for the "cmn" context, QCoreApplication::translate returns the
// English source text unchanged, so the result is never empty.
std::string GetErrorMessage(unsigned kind)
{
    // toStdString encodes as UTF-8, so translated texts in any script survive the conversion into
    // std::string.
    return MessageFor(kind).toStdString();
}

}  // namespace cmn
