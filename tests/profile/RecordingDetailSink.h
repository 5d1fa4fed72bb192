#pragma once

#include "profile/UserInfoDetailBase.h"

#include <QString>

#include <string>
#include <vector>

namespace test {

// Writes every sink call of the walk down as one line of text, so that a test
// can compare the whole sequence at once; the rows' sources apart.
class RecordingDetailSink : public userinfo::UserInfoDetailBase {
public:
    std::vector<std::string> calls;
    // "label path line" for each row, text, e-mail ("E-mail"), place
    // ("Place") and default-picture flag ("Default"), in the walk's order.
    std::vector<std::string> sources;
    // IsLastRowSpacer answers whether the last call added a spacer, or always
    // true when this is set.
    bool forceLastRowSpacer = false;

    using UserInfoDetailBase::AddAgeRange;

protected:
    void AddEmails(const std::vector<userinfo::UserInfoView::Email>& emails) override
    {
        std::string line = "emails";
        for (const auto& email : emails) {
            line += " [" + email.type.toStdString() + " " + email.value.toStdString() + "]";
            RecordSource("E-mail", email.source);
        }
        Record(line, false);
    }
    void AddPlacesLived(const std::vector<userinfo::UserInfoView::Place>& places) override
    {
        std::string line = "places";
        for (const auto& place : places) {
            line += " [" + place.value.toStdString() + (place.primary ? " primary" : "") + "]";
            RecordSource("Place", place.source);
        }
        Record(line, false);
    }
    void InsertImage(const std::vector<char>& avatar, int size, const QString& id,
        const userinfo::UserInfoView::Flag& isDefault, QWidget* context) override
    {
        if (isDefault.present)
            RecordSource("Default", isDefault.source);
        Record("image " + std::to_string(avatar.size()) + " bytes, size " + std::to_string(size) + ", id "
                + id.toStdString() + (isDefault.present ? ", default " + FlagText(isDefault).toStdString() : "")
                + (context ? ", context" : ""),
            false);
    }
    void AddRow(const QString& label, const QString& value, const QString& link, const QString& picturePath, bool flag,
        const userinfo::UserInfoView::Source& source) override
    {
        RecordSource(label, source);
        std::string line = "row " + label.toStdString() + " = " + value.toStdString();
        if (!link.isEmpty())
            line += " -> " + link.toStdString();
        if (!picturePath.isEmpty() || flag)
            line += " (picture " + picturePath.toStdString() + (flag ? ", flag)" : ")");
        Record(line, false);
    }
    void AddText(const QString& label, const QString& text, const userinfo::UserInfoView::Source& source) override
    {
        RecordSource(label, source);
        Record("text " + label.toStdString() + " = " + text.toStdString(), false);
    }
    void AddSpacer(int height, bool add) override
    {
        Record("spacer " + std::to_string(height) + (add ? "" : " (not added)"), add);
    }
    bool IsLastRowSpacer() const override { return forceLastRowSpacer || m_lastWasSpacer; }

private:
    void RecordSource(const QString& label, const userinfo::UserInfoView::Source& source)
    {
        sources.push_back(label.toStdString() + " " + source.path.toStdString() + " " + std::to_string(source.line));
    }
    void Record(const std::string& line, bool isSpacer)
    {
        calls.push_back(line);
        // A spacer that was not added leaves the last row as it was.
        if (isSpacer || line.rfind("spacer", 0) != 0)
            m_lastWasSpacer = isSpacer;
    }

    bool m_lastWasSpacer = false;
};

}  // namespace test
