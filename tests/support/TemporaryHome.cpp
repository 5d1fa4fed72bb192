/*
 * Unsets every spelling of appdata, then points HOME, APPDATA and XDG_CONFIG_HOME into a fresh
 * temporary folder.
 */
#include "tests/support/TemporaryHome.h"

namespace test {

TemporaryHome::TemporaryHome()
{
    m_environment.UnsetAppData();
    m_environment.Set("HOME", m_home.Path().string());
    m_environment.Set("APPDATA", (m_home.Path() / "data").string());
    m_environment.Set("XDG_CONFIG_HOME", (m_home.Path() / "config").string());
}

}  // namespace test
