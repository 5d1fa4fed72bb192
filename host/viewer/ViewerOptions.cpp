#include "host/viewer/ViewerOptions.h"

#include <QCommandLineParser>

namespace viewer {
namespace {

constexpr int kMaxSide = 16384;

// Reads a side of the screenshot, in pixels, when the option is given.
bool ReadSide(const QCommandLineParser& parser, const QCommandLineOption& option, int& side, QString& error)
{
    if (!parser.isSet(option))
        return true;
    bool ok = false;
    const int value = parser.value(option).toInt(&ok);
    if (!ok || value < 1 || value > kMaxSide) {
        error = QStringLiteral("--%1 needs a whole number of pixels from 1 to %2, not \"%3\"")
                    .arg(option.names().first())
                    .arg(kMaxSide)
                    .arg(parser.value(option));
        return false;
    }
    side = value;
    return true;
}

}  // namespace

ParsedArguments ParseArguments(const QStringList& arguments)
{
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList { "h", "help" });
    const QCommandLineOption exportTo("export", {}, "FILE");
    const QCommandLineOption screenshot("screenshot", {}, "FILE");
    const QCommandLineOption width("width", {}, "N");
    const QCommandLineOption height("height", {}, "N");
    parser.addOptions({ help, exportTo, screenshot, width, height });

    ParsedArguments parsed;
    ViewerOptions& options = parsed.options;
    if (!parser.parse(QStringList { "userinfo-viewer" } + arguments)) {
        parsed.error = parser.errorText();
        return parsed;
    }
    if (parser.isSet(help)) {
        parsed.help = true;
        return parsed;
    }
    options.exports = parser.values(exportTo);
    const QStringList screenshots = parser.values(screenshot);
    if (screenshots.size() > 1) {
        parsed.error = QStringLiteral("--screenshot is given more than once");
        return parsed;
    }
    options.screenshot = screenshots.value(0);
    if (!ReadSide(parser, width, options.size.rwidth(), parsed.error)
        || !ReadSide(parser, height, options.size.rheight(), parsed.error))
        return parsed;
    const QStringList positional = parser.positionalArguments();
    if (positional.size() > 1) {
        parsed.error = QStringLiteral("only one MANIFEST may be given");
        return parsed;
    }
    options.manifest = positional.value(0);
    if (options.IsBatch() && options.manifest.isEmpty())
        parsed.error = QStringLiteral("--export and --screenshot need a MANIFEST");
    return parsed;
}

QString UsageText()
{
    return QStringLiteral(
        "Usage: userinfo-viewer [--export FILE]... [--screenshot FILE] [--width N --height N] [MANIFEST]\n"
        "\n"
        "Shows the User Info category of a downloaded Google account: the account\n"
        "holder's profile, read from the download whose manifest is MANIFEST.\n"
        "Without --export or --screenshot it opens a window.\n"
        "\n"
        "Options:\n"
        "  --export FILE      write the profile to FILE; the extension names the format:\n"
        "                     .xlsx (spreadsheet), .tsv (tab-separated text),\n"
        "                     .html or .pdf (report with the files' SHA-256 digests);\n"
        "                     may be given several times\n"
        "  --screenshot FILE  save the category view as a PNG picture\n"
        "  --width N          width of the screenshot in pixels (default 1000)\n"
        "  --height N         height of the screenshot in pixels (default 800)\n"
        "  -h, --help         show this text\n"
        "\n"
        "Nothing is ever written into the download's folder. Export progress goes to\n"
        "standard error.\n"
        "\n"
        "Exit status: 0 on success, 1 when the download holds no readable profile or\n"
        "an output cannot be written, 2 on bad usage.\n");
}

}  // namespace viewer
