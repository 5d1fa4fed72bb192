#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

namespace viewer {

// What the command line asks of the viewer.
struct ViewerOptions {
    QStringList exports;
    QString screenshot;
    QSize size { 1000, 800 };
    QString manifest;

    // Exports or a screenshot, and no window.
    bool IsBatch() const { return !exports.isEmpty() || !screenshot.isEmpty(); }
};

struct ParsedArguments {
    ViewerOptions options;
    bool help = false;
    // Why the arguments are not usable; empty when they are.
    QString error;
};

// The arguments after the program name.
ParsedArguments ParseArguments(const QStringList& arguments);

QString UsageText();

}  // namespace viewer
