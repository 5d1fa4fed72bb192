#pragma once

#include <QMenu>
#include <QTranslator>

namespace viewer {

// English, Russian or Chinese for the module's texts: installs the module's
// catalogue from its translation tree. The choice is kept in the viewer's
// settings and applied again at the next start.
class LanguageMenu : public QMenu {
    Q_OBJECT

public:
    explicit LanguageMenu(QWidget* parent);

    // Installs the kept choice; call once the module is loaded.
    void ApplySaved();

signals:
    // After another catalogue was installed.
    void LanguageChanged();

private:
    void Apply(const QString& suffix);

    QTranslator m_translator;
};

}  // namespace viewer
