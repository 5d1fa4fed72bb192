// B5: one layout pass of the profile page's form over 1,000 rows, against
// QFormLayout arranging the same rows. Both pages are shown, offscreen by
// default, and hold caption and value cells made by the page's own cell
// factory.

#include "bench/support/Comparison.h"
#include "bench/support/WidgetApplication.h"
#include "ui/DetailCellFactory.h"
#include "ui/FluidFormLayout.h"
#include "ui/ValueSources.h"

#include <QApplication>
#include <QFormLayout>
#include <QWidget>

#include <benchmark/benchmark.h>

namespace {

using userinfo::ui::DetailCellFactory;
using userinfo::ui::FluidFormLayout;

constexpr int kRows = 1000;
constexpr int kPageMargin = 30;
// The height the factory gives a one-line cell.
constexpr int kRowHeight = 24;
// Each iteration invalidates the form and gives it the same rectangle, the
// same on both sides: a form asked for its rectangle again skips the pass
// unless invalidated, and invalidating makes ours and Qt's measure every row
// again and hand every cell its rectangle. The rectangle stays put because a
// new width would time Qt moving widgets rather than the forms: ours moves
// every caption and value to follow its centred split line, QFormLayout
// leaves its captions where they are and only widens its values.
constexpr int kWidth = 750;
constexpr int kHeight = kRows * kRowHeight + 2 * kPageMargin;
// The window both pages are shown in; the rows reach far below it, as they
// do below the scroll area's viewport.
constexpr QSize kWindow(kWidth, 600);

void AppendRow(FluidFormLayout& form, QLayout* caption, QLayout* value)
{
    form.AppendRow(caption, value);
}

void AppendRow(QFormLayout& form, QLayout* caption, QLayout* value)
{
    const int row = form.rowCount();
    form.setLayout(row, QFormLayout::LabelRole, caption);
    form.setLayout(row, QFormLayout::FieldRole, value);
}

// A shown page whose form holds the rows: a caption cell and a value cell
// each, every other value a link, as the profile page builds them.
template <typename Form> class FormPage {
public:
    FormPage()
        : m_form(new Form(&m_page))
    {
        m_form->setContentsMargins(kPageMargin, kPageMargin, kPageMargin, kPageMargin);
        // Neither form puts space between rows or sets the window's size.
        m_form->setSpacing(0);
        m_form->setSizeConstraint(QLayout::SetNoConstraint);
        const DetailCellFactory cells(&m_page, new userinfo::ui::ValueSources(QString(), QString(), &m_page));
        for (int row = 0; row < kRows; ++row) {
            const QString link = row % 2 ? QStringLiteral("example.com/profile/%1").arg(row) : QString();
            AppendRow(*m_form, cells.CaptionCell(QStringLiteral("Field %1:").arg(row)),
                cells.ValueCell(QStringLiteral("The value of field %1").arg(row), link, QString(), false, {}));
        }
        m_page.resize(kWindow);
        m_page.show();
        QApplication::processEvents();
    }

    Form& Layout() { return *m_form; }

    // Whether the last row got its place below all others.
    bool LastRowPlaced() const
    {
        const QRect last = m_form->itemAt(m_form->count() - 1)->geometry();
        return last.height() > 0 && last.top() >= (kRows - 1) * kRowHeight;
    }

private:
    QWidget m_page;
    Form* m_form;
};

template <typename Form> void LayOutRows(benchmark::State& state)
{
    bench::WidgetApplication();
    FormPage<Form> page;
    Form& form = page.Layout();
    const QRect rect(0, 0, kWidth, kHeight);
    for (auto _ : state) {
        form.invalidate();
        form.setGeometry(rect);
    }
    if (!page.LastRowPlaced())
        state.SkipWithError("the rows were not laid out");
}

void FluidFormLayoutPass(benchmark::State& state)
{
    LayOutRows<FluidFormLayout>(state);
}

void QFormLayoutPass(benchmark::State& state)
{
    LayOutRows<QFormLayout>(state);
}

BENCHMARK(FluidFormLayoutPass)->Unit(benchmark::kMicrosecond);
BENCHMARK(QFormLayoutPass)->Unit(benchmark::kMicrosecond);

const bool kRegistered = bench::AddComparison(
    { "B5", "FluidFormLayout::setGeometry, 1,000 rows", { "FluidFormLayoutPass", 1 }, { "QFormLayoutPass", 1 }, 1.0 });

}  // namespace
