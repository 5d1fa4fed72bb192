// B9: building the profile page for a profile with 10,000 e-mail addresses
// and 10,000 links, against QFormLayout holding the same label pairs; and the
// page's time per row at 10,000 of each against 1,000 of each.
//
// Both pages are shown, offscreen by default, at the viewer's size, and
// both are timed until every row is made, the last one has its place, and
// what that asked for (the page's resize, the repaint) has run.
// The floor runs the same detail walk into a QFormLayout, with the cells made
// by the page's own cell factory, all at once; the page builds its rows in
// slices from the event loop. Making the record (a generated download,
// parsed) and destroying the pages are not timed.

#include "bench/support/Comparison.h"
#include "bench/support/GeneratedDownload.h"
#include "bench/support/WidgetApplication.h"
#include "profile/UserInfoParser.h"
#include "ui/DetailCellFactory.h"
#include "ui/UserInfoDetailWidget.h"
#include "ui/ValueSources.h"

#include <QApplication>
#include <QFormLayout>
#include <QLayout>
#include <QScrollArea>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>

namespace {

using userinfo::UserInfoView;
using userinfo::ui::DetailCellFactory;
using userinfo::ui::UserInfoDetailWidget;

constexpr int kShortLists = 1000;
constexpr int kLongLists = 10000;
constexpr QSize kWindow(1000, 800);

// The record of a generated download with `count` links and addresses.
const UserInfoView& RecordWith(int count)
{
    static std::map<int, UserInfoView> records;
    auto found = records.find(count);
    if (found == records.end()) {
        const bench::GeneratedDownload download(static_cast<std::size_t>(count));
        userinfo::UserInfo parsed;
        if (const auto parser = google::userinfo::UserInfoParser::CreateUserInfoParser(download.ManifestPath()))
            parser->Parse(parsed);
        found = records.emplace(count, UserInfoView()).first;
        userinfo::ConvertToView(parsed, found->second);
    }
    return found->second;
}

// The same walk into a QFormLayout in a scroll area, each row made at once
// from the page's own cells; the picture and the space rows are left out.
class FormLayoutPage : public userinfo::UserInfoDetailBase {
public:
    FormLayoutPage()
        : m_content(new QWidget)
        , m_form(new QFormLayout(m_content))
        , m_cells(m_content, new userinfo::ui::ValueSources(QString(), QString(), m_content))
    {
        m_form->setSpacing(0);
        m_form->setContentsMargins(30, 30, 30, 30);
        m_area.setWidgetResizable(true);
        m_area.setWidget(m_content);
    }

    QWidget& Window() { return m_area; }
    QLayout& Form() { return *m_form; }

protected:
    void AddEmails(const std::vector<UserInfoView::Email>& emails) override
    {
        std::vector<DetailCellFactory::ListEntry> entries;
        for (const auto& email : emails)
            entries.push_back(
                { email.value, email.value, false, pluginGui::ElideHyperLabel::LinkKind::Mail, email.source });
        AddList(QStringLiteral("E-mails:"), entries);
    }
    void AddPlacesLived(const std::vector<UserInfoView::Place>& places) override
    {
        std::vector<DetailCellFactory::ListEntry> entries;
        for (const auto& place : places)
            entries.push_back(
                { place.value, QString(), false, pluginGui::ElideHyperLabel::LinkKind::Web, place.source });
        AddList(QStringLiteral("Places lived:"), entries);
    }
    void InsertImage(const std::vector<char>&, int, const QString&, const UserInfoView::Flag&, QWidget*) override { }
    void AddRow(const QString& label, const QString& value, const QString& link, const QString& picturePath, bool bold,
        const UserInfoView::Source& source) override
    {
        Append(m_cells.CaptionCell(label), m_cells.ValueCell(value, link, picturePath, bold, source));
    }
    void AddText(const QString& label, const QString& text, const UserInfoView::Source& source) override
    {
        Append(m_cells.CaptionCell(label), m_cells.TextCell(text, source));
    }
    void AddSpacer(int, bool) override { }
    bool IsLastRowSpacer() const override { return false; }

private:
    void AddList(const QString& label, const std::vector<DetailCellFactory::ListEntry>& entries)
    {
        if (entries.empty())
            return;
        QLayout* list = m_cells.ListCell();
        for (const auto& entry : entries)
            m_cells.AddToList(list, entry);
        Append(m_cells.CaptionCell(label), list);
    }

    void Append(QLayout* caption, QLayout* value)
    {
        if (caption && value) {
            const int row = m_form->rowCount();
            m_form->setLayout(row, QFormLayout::LabelRole, caption);
            m_form->setLayout(row, QFormLayout::FieldRole, value);
            return;
        }
        delete caption;
        delete value;
    }

    QScrollArea m_area;
    QWidget* m_content;
    QFormLayout* m_form;
    DetailCellFactory m_cells;
};

// The profile page as the view holds it, and its form.
class DetailPage : public UserInfoDetailWidget {
public:
    DetailPage()
        : UserInfoDetailWidget(nullptr)
    {
    }

    QWidget& Window() { return *this; }
    QLayout& Form() { return *findChild<QWidget*>(QStringLiteral("scrollAreaWidgetUserInfo"))->layout(); }
};

// Runs the event loop until the form's last item has its place below the
// top margin; false, with the benchmark marked as failed, if it never gets it.
bool WaitUntilPlaced(benchmark::State& state, QLayout& form)
{
    for (int round = 0; round < 1000000; ++round) {
        QLayoutItem* last = form.itemAt(form.count() - 1);
        if (last && last->geometry().top() > kWindow.height())
            return true;
        QApplication::processEvents();
    }
    state.SkipWithError("the last row never got its place");
    return false;
}

template <typename Page> void Build(benchmark::State& state)
{
    bench::WidgetApplication();
    const UserInfoView& record = RecordWith(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto page = std::make_unique<Page>();
        page->Window().resize(kWindow);
        page->Fill(&record, nullptr);
        page->Window().show();
        const bool placed = WaitUntilPlaced(state, page->Form());
        // What the last layout asked for: the page's resize, the labels'
        // shortened texts, the repaint.
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
        state.PauseTiming();
        page.reset();
        state.ResumeTiming();
        if (!placed)
            break;
    }
}

void BuildPage(benchmark::State& state)
{
    Build<DetailPage>(state);
}
BENCHMARK(BuildPage)->Arg(kShortLists)->Arg(kLongLists)->Unit(benchmark::kMillisecond);

void BuildFormLayoutPage(benchmark::State& state)
{
    Build<FormLayoutPage>(state);
}
BENCHMARK(BuildFormLayoutPage)->Arg(kLongLists)->Unit(benchmark::kMillisecond);

const std::string kLong = std::to_string(kLongLists);
const std::string kShort = std::to_string(kShortLists);
const bool kFloorRow = bench::AddComparison({ "B9", "Page build, 10,000 e-mails and 10,000 links",
    { "BuildPage/" + kLong, 1 }, { "BuildFormLayoutPage/" + kLong, 1 }, 1.0 });
const bool kScaleRow = bench::AddComparison({ "B9", "Page build per row, 10,000 of each against 1,000 of each",
    { "BuildPage/" + kLong, 2.0 * kLongLists }, { "BuildPage/" + kShort, 2.0 * kShortLists }, 1.2 });

}  // namespace
