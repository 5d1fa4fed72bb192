/*
 * Shows the case details in a form and reads them back. The constructor fills one editor per field
 * from a CaseDetails and lists every available time zone after a "UTC only" entry. Details()
 * builds a new CaseDetails from whatever the editors hold when it is called. Each editor carries
 * an object name matching its field.
 */
#include "host/viewer/CaseDetailsDialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTimeZone>

#include <algorithm>

namespace viewer {
namespace {

// The edit is created with parent as its Qt parent, so it is deleted along with the dialog.
QLineEdit* LineEdit(const QString& text, const char* name, QWidget* parent)
{
    auto* edit = new QLineEdit(text, parent);
    edit->setObjectName(QString::fromLatin1(name));
    return edit;
}

}  // namespace

// Every editor is made in the initializer list with this dialog as its parent, so the dialog owns
// all six.
CaseDetailsDialog::CaseDetailsDialog(const CaseDetails& details, QWidget* parent)
    : QDialog(parent)
    , m_case(LineEdit(details.caseNumber, "case", this))
    , m_examiner(LineEdit(details.examiner, "examiner", this))
    , m_agency(LineEdit(details.agency, "agency", this))
    , m_exhibit(LineEdit(details.exhibit, "exhibit", this))
    , m_notes(new QPlainTextEdit(details.notes, this))
    , m_timeZone(new QComboBox(this))
{
    setWindowTitle(tr("Case details"));
    m_notes->setObjectName(QStringLiteral("notes"));
    m_timeZone->setObjectName(QStringLiteral("timeZone"));
    // The item's data is the zone's id; empty for UTC only.
    m_timeZone->addItem(tr("UTC only"), QString());
    for (const QByteArray& id : QTimeZone::availableTimeZoneIds())
        m_timeZone->addItem(QString::fromLatin1(id), QString::fromLatin1(id));
    // findData returns -1 for a zone id that is not listed, and std::max turns that into 0, the
    // UTC-only item. For example, an id that QTimeZone does not offer opens the dialog on "UTC
    // only".
    m_timeZone->setCurrentIndex(std::max(0, m_timeZone->findData(details.timeZone)));

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout(this);
    form->addRow(tr("Case"), m_case);
    form->addRow(tr("Examiner"), m_examiner);
    form->addRow(tr("Agency"), m_agency);
    form->addRow(tr("Exhibit"), m_exhibit);
    form->addRow(tr("Notes"), m_notes);
    form->addRow(tr("Time zone of the report"), m_timeZone);
    form->addRow(buttons);
}

CaseDetails CaseDetailsDialog::Details() const
{
    CaseDetails details;
    details.caseNumber = m_case->text();
    details.examiner = m_examiner->text();
    details.agency = m_agency->text();
    details.exhibit = m_exhibit->text();
    details.notes = m_notes->toPlainText();
    // This reads the item's data, not its label, so "UTC only" yields the empty id.
    details.timeZone = m_timeZone->currentData().toString();
    return details;
}

}  // namespace viewer
