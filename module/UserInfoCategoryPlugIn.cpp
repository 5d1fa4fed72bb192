/*
 * Owns a category view and deletes it unless TakeView has handed it over.
 */
#include "module/UserInfoCategoryPlugIn.h"

#include "contract/CategoryViewBase.h"

#include <utility>

namespace userinfo {

UserInfoCategoryPlugIn::~UserInfoCategoryPlugIn()
{
    delete m_view;
}

core::CategoryViewBase* UserInfoCategoryPlugIn::TakeView()
{
    // The view is told before ownership leaves; nulling m_view keeps the destructor from deleting
    // it.
    if (m_view)
        m_view->BeforeHandOver();
    return std::exchange(m_view, nullptr);
}

void UserInfoCategoryPlugIn::SetView(core::CategoryViewBase* view)
{
    if (m_view && m_view != view)
        delete m_view;
    m_view = view;
}

}  // namespace userinfo
