#pragma once

#include <QString>

namespace settings {

// Proxy types as the network library numbers them, and as the settings file
// names them:
//   -1 None, 0 HTTP, 4 SOCKS4, 5 SOCKS5, 6 SOCKS4A, 7 SOCKS5AH.

// The code of a name (exact, case-sensitive); -1 for a name not in the table.
int ProxyTypeFromName(const QString& name);
// The name of a code; the name of -1 for a code not in the table.
QString ProxyTypeToName(int type);

}  // namespace settings
