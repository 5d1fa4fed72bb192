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
#include "host/writers/Format.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>

#include <openssl/crypto.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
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
// this run gets a private one instead, removed when the program ends. It is
// made with mkdtemp, not QTemporaryDir, whose first name would seed Qt's
// global random generator from the processor: longer than the rest of a
// command-line export's start.
class PrivateRuntimeFolder {
public:
    PrivateRuntimeFolder()
    {
        if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
            return;
        QByteArray path = QFile::encodeName(QDir::tempPath()) + "/userinfo-viewer-runtime-XXXXXX";
        if (::mkdtemp(path.data()) == nullptr)
            return;
        m_path = QFile::decodeName(path);
        qputenv("XDG_RUNTIME_DIR", path);
    }
    ~PrivateRuntimeFolder()
    {
        if (!m_path.isEmpty())
            QDir(m_path).removeRecursively();
    }
    PrivateRuntimeFolder(const PrivateRuntimeFolder&) = delete;
    PrivateRuntimeFolder& operator=(const PrivateRuntimeFolder&) = delete;

private:
    QString m_path;
};

// Whether the run draws: the window, a screenshot, a PDF report, or a case,
// whose reports are drawn. Only then does it start a QApplication; the other
// exports need Qt's core alone, and are spared the platform plug-in and the
// font configuration that it reads as it closes, most of what a small
// export took.
bool Draws(const viewer::ViewerOptions& options)
{
    if (!options.IsBatch() || !options.screenshot.isEmpty() || options.IsCase())
        return true;
    return std::any_of(options.exports.begin(), options.exports.end(),
        [](const QString& path) { return writers::FormatOfPath(path) == writers::Format::Pdf; });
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
    // a third of what an export spent beyond starting Qt, and 0.5 MB. Nor is
    // libcrypto's state freed piece by piece at exit, where the system takes
    // the process's memory back anyway. Before anything starts libcrypto.
    OPENSSL_init_crypto(OPENSSL_INIT_NO_LOAD_CONFIG | OPENSSL_INIT_NO_ADD_ALL_CIPHERS | OPENSSL_INIT_NO_ADD_ALL_DIGESTS
            | OPENSSL_INIT_NO_ATEXIT,
        nullptr);
    const PrivateRuntimeFolder runtimeFolder;
    const std::unique_ptr<QCoreApplication> application = Draws(parsed.options)
        ? std::make_unique<QApplication>(argc, argv)
        : std::make_unique<QCoreApplication>(argc, argv);
    QCoreApplication::setOrganizationName(QStringLiteral("userinfo-viewer"));
    QCoreApplication::setApplicationName(QStringLiteral("userinfo-viewer"));
    if (parsed.version) {
        std::fputs(qUtf8Printable(viewer::VersionText()), stdout);
        return viewer::ExitCode::kSuccess;
    }
    if (parsed.options.IsCase())
        return viewer::RunCase(parsed.options);
    return parsed.options.IsBatch() ? viewer::RunBatch(parsed.options, *input) : RunWindow(parsed.options, input);
}
