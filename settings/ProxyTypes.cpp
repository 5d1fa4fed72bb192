/*
 * Translates between proxy type codes and their names through one table. Both directions scan it
 * in order, so the first matching row wins.
 */
#include "settings/ProxyTypes.h"

#include <QCoreApplication>

#include <utility>
#include <vector>

namespace settings {
namespace {

constexpr int kNoProxy = -1;

// Built on first use; "None" is shown to the user, so it is translated then.
const std::vector<std::pair<int, QString>>& ProxyTypeNames()
{
    static const std::vector<std::pair<int, QString>> names {
        { kNoProxy, QCoreApplication::translate("cmn", "None") },
        { 0, QStringLiteral("HTTP") },
        { 4, QStringLiteral("SOCKS4") },
        { 5, QStringLiteral("SOCKS5") },
        { 6, QStringLiteral("SOCKS4A") },
        { 7, QStringLiteral("SOCKS5AH") },
    };
    return names;
}

}  // namespace

int ProxyTypeFromName(const QString& name)
{
    for (const auto& [code, text] : ProxyTypeNames()) {
        if (text == name)
            return code;
    }
    return kNoProxy;
}

QString ProxyTypeToName(int type)
{
    for (const auto& [code, text] : ProxyTypeNames()) {
        if (code == type)
            return text;
    }
    // The fallback is the first row, the -1 entry, so a type of 3 is saved as the translated
    // "None" text and reads back as -1.
    return ProxyTypeNames().front().second;
}

}  // namespace settings
