// userinfo-viewer: opens a downloaded Google account's profile through the
// User Info module, in a window or from the command line.

#include "host/viewer/BatchRun.h"
#include "host/viewer/CaseRun.h"
#include "host/viewer/ExitCode.h"
#include "host/viewer/JournalFeed.h"
#include "host/viewer/MainWindow.h"
#include "host/viewer/ModuleHost.h"
#include "host/viewer/UserNotifier.h"
#include "host/viewer/VersionText.h"
#include "host/viewer/ViewerInput.h"
#include "host/viewer/ViewerOptions.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>

#include <openssl/crypto.h>

#include <cstdio>
#include <memory>
#include <optional>

namespace {

bool HasDisplay()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")
        || !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM");
}

// Qt looks into the session's runtime folder (XDG_RUNTIME_DIR) as the
// application starts. Where the session has none, as in a container, Qt
// would make a shared one in the temporary folder, leave it there and warn;
// this run gets a private one instead, removed when the program ends.
std::unique_ptr<QTemporaryDir> ProvideRuntimeFolder()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return nullptr;
    auto folder = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/userinfo-viewer-runtime-XXXXXX"));
    if (folder->isValid())
        qputenv("XDG_RUNTIME_DIR", QFile::encodeName(folder->path()));
    return folder;
}

int RunWindow(const viewer::ViewerOptions& options, const std::optional<viewer::ViewerInput>& input)
{
    viewer::UserNotifier notifier;
    viewer::JournalFeed journal;
    const bool journalLoaded = journal.Load();
    viewer::ModuleHost module(&notifier);
    if (!module.Load()) {
        QMessageBox::critical(nullptr, QStringLiteral("userinfo-viewer"), module.ErrorString());
        return viewer::ExitCode::kFailure;
    }
    viewer::MainWindow window(module, journal, notifier, options);
    window.resize(1200, 900);
    window.show();
    if (!journalLoaded) {
        QMessageBox::warning(&window, QStringLiteral("userinfo-viewer"),
            QStringLiteral("The journal plug-in is missing; the module's messages go to its log file only."));
    }
    if (input)
        window.Open(*input);
    return QApplication::exec();
}

}  // namespace

int main(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const viewer::ParsedArguments parsed = viewer::ParseArguments(arguments);
    if (parsed.help) {
        std::fputs(qUtf8Printable(viewer::UsageText()), stdout);
        return viewer::ExitCode::kSuccess;
    }
    if (!parsed.error.isEmpty()) {
        std::fprintf(stderr, "userinfo-viewer: %s\nTry 'userinfo-viewer --help'.\n", qUtf8Printable(parsed.error));
        return viewer::ExitCode::kUsage;
    }
    std::optional<viewer::ViewerInput> input;
    if (!parsed.options.inputs.isEmpty()) {
        QString error;
        input = viewer::RecogniseInput(parsed.options.inputs, error);
        if (!input) {
            std::fprintf(stderr, "userinfo-viewer: %s\n", qUtf8Printable(error));
            return viewer::ExitCode::kUsage;
        }
    }
    // Exports, screenshots and the version need no screen.
    if ((parsed.options.IsBatch() || parsed.version) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    else if (!HasDisplay()) {
        std::fputs(
            "userinfo-viewer: no display for a window; use --export or --screenshot to work without one\n", stderr);
        return viewer::ExitCode::kUsage;
    }

    // Here libcrypto serves the module's log, one cipher asked for by name,
    // and MD5 for the workbooks: neither the system's OpenSSL configuration
    // nor the name tables of every cipher and digest are loaded, which were
    // a third of what an export spent beyond starting Qt, and 0.5 MB. Before
    // anything starts libcrypto.
    OPENSSL_init_crypto(
        OPENSSL_INIT_NO_LOAD_CONFIG | OPENSSL_INIT_NO_ADD_ALL_CIPHERS | OPENSSL_INIT_NO_ADD_ALL_DIGESTS, nullptr);
    const std::unique_ptr<QTemporaryDir> runtimeFolder = ProvideRuntimeFolder();
    QApplication application(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("userinfo-viewer"));
    QApplication::setApplicationName(QStringLiteral("userinfo-viewer"));
    if (parsed.version) {
        std::fputs(qUtf8Printable(viewer::VersionText()), stdout);
        return viewer::ExitCode::kSuccess;
    }
    if (parsed.options.IsCase())
        return viewer::RunCase(parsed.options);
    return parsed.options.IsBatch() ? viewer::RunBatch(parsed.options, *input) : RunWindow(parsed.options, input);
}
