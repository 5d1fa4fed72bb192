#pragma once

#include "contract/IProfileSources.h"

#include <QTreeWidget>

#include <optional>

namespace viewer {

// The elements of the profile document that the page does not show, one
// line each with its path, line and text as written; "none" when the page
// shows them all.
class UnshownPane : public QTreeWidget {
    Q_OBJECT

public:
    explicit UnshownPane(QWidget* parent);

    // Empty without sources (a module that does not tell).
    void Show(const std::optional<core::ProfileSources>& sources);
};

}  // namespace viewer
