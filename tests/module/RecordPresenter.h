#pragma once

#include "profile/IUserInfoPresenter.h"
#include "profile/UserInfoParser.h"
#include "tests/support/SampleDownload.h"

namespace test {

// Hands a fixed record to the views, as the plug-in does after a parse.
class RecordPresenter : public userinfo::IUserInfoPresenter {
public:
    explicit RecordPresenter(userinfo::UserInfoView record = {})
        : m_record(std::move(record))
    {
    }

    const userinfo::UserInfoView& GetUserInfo() const override { return m_record; }

    // The profile of the bundled sample download, as the page shows it.
    static RecordPresenter FromSample()
    {
        const auto manifest = SampleManifest();
        userinfo::UserInfo parsed;
        userinfo::UserInfoView view;
        if (const auto parser = google::userinfo::UserInfoParser::CreateUserInfoParser(manifest)) {
            parser->Parse(parsed);
            userinfo::ConvertToView(parsed, view);
        }
        return RecordPresenter(std::move(view));
    }

private:
    userinfo::UserInfoView m_record;
};

}  // namespace test
