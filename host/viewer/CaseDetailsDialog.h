#pragma once

#include "host/viewer/CaseDetails.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;

namespace viewer {

// Edits the case details and the report's time zone.
class CaseDetailsDialog : public QDialog {
    Q_OBJECT

public:
    CaseDetailsDialog(const CaseDetails& details, QWidget* parent);

    CaseDetails Details() const;

private:
    QLineEdit* m_case;
    QLineEdit* m_examiner;
    QLineEdit* m_agency;
    QLineEdit* m_exhibit;
    QPlainTextEdit* m_notes;
    QComboBox* m_timeZone;
};

}  // namespace viewer
