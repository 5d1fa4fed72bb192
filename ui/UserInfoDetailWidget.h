#pragma once

#include "profile/UserInfoDetailBase.h"
#include "ui/DetailCellFactory.h"

#include <QWidget>

#include <deque>
#include <functional>
#include <memory>

class QHBoxLayout;
class QLayout;
class QProgressBar;
class QScrollArea;
class QVBoxLayout;

namespace userinfo::ui {

class FluidFormLayout;
class ValueSources;

// The scrolling page of the profile: the avatar centred on top, then one
// caption/value row per field that has a value. The detail walk fills it
// once through the sink operations. The first rows are made at once; those
// of a long profile follow in slices from the event loop, in the walk's
// order, with a progress bar below the page, and are shown when the last is
// made.
class UserInfoDetailWidget : public QWidget, public UserInfoDetailBase {
    Q_OBJECT
    Q_PROPERTY(bool built READ IsBuilt NOTIFY Built)

public:
    // The avatar's "Save..." never writes into downloadFolder; document is
    // the profile document the values come from, empty when not known, and
    // documentText its text as the parse read it, empty when not kept.
    explicit UserInfoDetailWidget(QWidget* parent, const QString& downloadFolder = QString(),
        const QString& document = QString(), const QString& documentText = QString());
    ~UserInfoDetailWidget() override;

    // Whether every row the walk asked for is on the page.
    bool IsBuilt() const;

signals:
    // The last row the walk asked for is on the page.
    void Built();

protected:
    void AddEmails(const std::vector<UserInfoView::Email>& emails) override;
    void AddPlacesLived(const std::vector<UserInfoView::Place>& places) override;
    void InsertImage(const std::vector<char>& avatar, int size, const QString& id, const UserInfoView::Flag& isDefault,
        QWidget* context) override;
    void AddRow(const QString& label, const QString& value, const QString& link, const QString& picturePath, bool bold,
        const UserInfoView::Source& source) override;
    void AddText(const QString& label, const QString& text, const UserInfoView::Source& source) override;
    void AddSpacer(int height, bool add) override;
    bool IsLastRowSpacer() const override;

private:
    void SetupForm();
    // Runs one step of the build: at once while the page has had few, else
    // after the steps already waiting, from the event loop.
    void Schedule(std::function<void()> step);
    // Runs waiting steps for one slice of time, then lets the event loop go
    // on; the progress bar shows how far the page is. After the last step,
    // the new widgets are shown and the page is laid out once (EndBuild).
    void BuildSlice();
    void EndBuild();
    // A row of a caption and a list, whose lines are made one step each.
    void AddList(const QString& label, std::vector<DetailCellFactory::ListEntry> entries);
    void AppendSpacerRow(int height);

    QHBoxLayout* layoutUserInfoDetailWidget = nullptr;
    QVBoxLayout* layoutDetails = nullptr;
    QScrollArea* scrollAreaUserInfo = nullptr;
    QWidget* scrollAreaWidgetUserInfo = nullptr;
    QProgressBar* progressBuilding = nullptr;
    FluidFormLayout* m_form = nullptr;
    ValueSources* m_sources;
    std::unique_ptr<DetailCellFactory> m_cells;
    QString m_downloadFolder;

    std::deque<std::function<void()>> m_waiting;
    bool m_building = false;
    // The page's children from this index on were made hidden.
    int m_shownChildren = 0;
    int m_stepsRun = 0;
    int m_stepsScheduled = 0;
    // Whether the last row asked for, made or not, is a space row.
    bool m_lastRowIsSpacer = false;
};

}  // namespace userinfo::ui
