#pragma once

#include "framework/CategoryPlugInBase.h"

namespace userinfo {

// The category side of the user-information plug-in: it owns the category
// view until the host takes it.
class UserInfoCategoryPlugIn : public core::CategoryPlugInBase {
public:
    using CategoryPlugInBase::CategoryPlugInBase;
    ~UserInfoCategoryPlugIn() override;

    // Gives up the view: the caller owns it from then on.
    core::CategoryViewBase* TakeView() override;
    QWidget* GetHeaderWidget() const override { return nullptr; }
    QWidget* GetFooterWidget() const override { return nullptr; }

protected:
    // Owns view from now on; the view owned so far is deleted unless it is view.
    void SetView(core::CategoryViewBase* view);

private:
    core::CategoryViewBase* m_view = nullptr;
};

}  // namespace userinfo
