/*
 * Turns the viewer's command line into ViewerOptions, or into a usage error, help or version
 * request. ParseArguments registers every option on one QCommandLineParser and parses. Help and
 * version end the work early; otherwise it reads the plain options, then the case details and
 * digest list, then the --batch group, and last checks how they combine. Each helper writes into
 * the shared ParsedArguments and stops at the first problem, so the caller must check parsed.error
 * before the next step. Only the first problem found is ever reported.
 */
#include "host/viewer/ViewerOptions.h"

#include <QCommandLineParser>
#include <QTimeZone>

#include <optional>
#include <vector>

namespace viewer {
namespace {

// The upper bound for both screenshot sides, inclusive; --width 16384 passes, --width 16385 is
// refused.
constexpr int kMaxSide = 16384;
// The only names --export-formats accepts, matched exactly, so "XLSX" or " tsv" with a space is
// refused; the batch default, tsv and html, must stay among them.
const QStringList kBatchFormats { QStringLiteral("xlsx"), QStringLiteral("tsv"), QStringLiteral("html"),
    QStringLiteral("pdf"), QStringLiteral("jsonld"), QStringLiteral("sources.tsv"), QStringLiteral("unshown.tsv") };

// Reads a side of the screenshot, in pixels, when the option is given.
bool ReadSide(const QCommandLineParser& parser, const QCommandLineOption& option, int& side, QString& error)
{
    // When the option is absent, side keeps what the caller holds, which is the 1000 by 800
    // default of ViewerOptions.
    if (!parser.isSet(option))
        return true;
    bool ok = false;
    // toInt fails on "12px" or "1.5", so ok is false and the value is refused.
    const int value = parser.value(option).toInt(&ok);
    // Zero, negatives and anything over kMaxSide fail alike; for example --height 0 gives an error
    // naming height and the text "0".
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

// The value of an option that may be given once, when it is given.
bool ReadOnce(const QCommandLineParser& parser, const QCommandLineOption& option, QString& value, QString& error)
{
    // The parser accepts an option several times, so a repeat can only be caught by counting its
    // values here.
    const QStringList values = parser.values(option);
    if (values.size() > 1) {
        error = QStringLiteral("--%1 is given more than once").arg(option.names().first());
        return false;
    }
    // When the option is absent, value is left as the caller set it, such as an empty string or a
    // default.
    if (!values.isEmpty())
        value = values.first();
    return true;
}

// An option of the case details and the detail it gives.
struct CaseOption {
    // Each case option carries its own parser option, so every one can be registered and read in
    // the same loop.
    QCommandLineOption option;
    // A pointer to the CaseDetails member this option fills, letting one loop write --case,
    // --examiner and the rest into the right fields.
    QString CaseDetails::*field;
};

// The options that say what heads the reports and which digests the ledger
// takes; error when one is not usable.
void ReadExaminationOptions(const QCommandLineParser& parser, const std::vector<CaseOption>& caseOptions,
    const QCommandLineOption& hash, const QCommandLineOption& timeZone, ParsedArguments& parsed)
{
    CaseDetails& details = parsed.options.caseDetails;
    // The first case option given twice stops the whole read, and later options are left unread.
    for (const CaseOption& caseOption : caseOptions) {
        if (!ReadOnce(parser, caseOption.option, details.*caseOption.field, parsed.error))
            return;
    }
    QString hashText;
    // The --time-zone text goes straight into the case details before it is checked, so the check
    // below tests the stored value.
    if (!ReadOnce(parser, hash, hashText, parsed.error) || !ReadOnce(parser, timeZone, details.timeZone, parsed.error))
        return;
    // --hash only replaces digestKinds when it is given; otherwise the sha256 default stays. The
    // parser's own message is kept after a "--hash: " prefix.
    if (parser.isSet(hash)) {
        QString error;
        const std::optional<ledger::DigestKinds> kinds = ledger::ParseDigestKinds(hashText, error);
        if (!kinds) {
            parsed.error = QStringLiteral("--hash: ") + error;
            return;
        }
        parsed.options.digestKinds = *kinds;
    }
    // Checked only when the option is given, so an empty zone is never tested. As the last step it
    // needs no return.
    if (parser.isSet(timeZone) && !QTimeZone(details.timeZone.toLatin1()).isValid())
        parsed.error = QStringLiteral("--time-zone: unknown time zone \"%1\"; give an IANA name such as Europe/Berlin")
                           .arg(details.timeZone);
}

// The options of --batch; error when they do not make a run.
void ReadCaseOptions(const QCommandLineParser& parser, const QCommandLineOption& batch, const QCommandLineOption& out,
    const QCommandLineOption& jobs, const QCommandLineOption& formats, ParsedArguments& parsed)
{
    ViewerOptions& options = parsed.options;
    QString jobsText;
    QString formatsText;
    // All four are read before --batch is tested, so a repeated --out is reported even without
    // --batch.
    if (!ReadOnce(parser, batch, options.batchRoot, parsed.error)
        || !ReadOnce(parser, out, options.batchOut, parsed.error) || !ReadOnce(parser, jobs, jobsText, parsed.error)
        || !ReadOnce(parser, formats, formatsText, parsed.error))
        return;
    // Without --batch, jobs stays 0 and batchFormats keeps its default, but any companion option
    // is an error.
    if (!parser.isSet(batch)) {
        if (parser.isSet(out) || parser.isSet(jobs) || parser.isSet(formats))
            parsed.error = QStringLiteral("--out, --jobs and --export-formats go with --batch");
        return;
    }
    // Catches --out missing and also an empty value such as --batch "".
    if (options.batchRoot.isEmpty() || options.batchOut.isEmpty()) {
        parsed.error = QStringLiteral("--batch needs a ROOT folder and --out DIR");
        return;
    }
    // Depends on exports and screenshot having been filled by ParseArguments before this runs.
    if (!options.exports.isEmpty() || !options.screenshot.isEmpty() || !parser.positionalArguments().isEmpty()) {
        parsed.error = QStringLiteral("--batch takes no MANIFEST, --export or --screenshot");
        return;
    }
    if (parser.isSet(jobs)) {
        bool ok = false;
        // Zero is refused here, so jobs is 0, meaning one per core, only when --jobs is absent.
        options.jobs = jobsText.toInt(&ok);
        if (!ok || options.jobs < 1) {
            parsed.error = QStringLiteral("--jobs needs a whole number from 1 up, not \"%1\"").arg(jobsText);
            return;
        }
    }
    if (parser.isSet(formats)) {
        // split keeps empty parts, so "tsv,,html" or a trailing comma yields "" and fails the
        // check below. removeDuplicates turns "tsv,tsv" into one tsv.
        options.batchFormats = formatsText.split(QLatin1Char(','));
        options.batchFormats.removeDuplicates();
        for (const QString& format : options.batchFormats) {
            if (!kBatchFormats.contains(format)) {
                parsed.error = QStringLiteral("--export-formats: unknown format \"%1\"; use %2")
                                   .arg(format, kBatchFormats.join(QLatin1Char(',')));
                return;
            }
        }
    }
}

}  // namespace

// Parses in a fixed order and returns at the first error, so later fields may be left at their
// defaults when error is set.
ParsedArguments ParseArguments(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Lets "-batch" count as "--batch" instead of being read as the short options -b, -a, -t and
    // so on.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(QStringList { "h", "help" });
    const QCommandLineOption exportTo("export", {}, "FILE");
    const QCommandLineOption screenshot("screenshot", {}, "FILE");
    const QCommandLineOption width("width", {}, "N");
    const QCommandLineOption height("height", {}, "N");
    const QCommandLineOption version("version");
    const QCommandLineOption batch("batch", {}, "ROOT");
    const QCommandLineOption out("out", {}, "DIR");
    const QCommandLineOption jobs("jobs", {}, "N");
    const QCommandLineOption formats("export-formats", {}, "LIST");
    const QCommandLineOption profileFacts("profile-facts");
    // Kept apart from the other options so ReadExaminationOptions can walk them; they are
    // registered in the loop below.
    const std::vector<CaseOption> caseOptions { { { "case", {}, "TEXT" }, &CaseDetails::caseNumber },
        { { "examiner", {}, "TEXT" }, &CaseDetails::examiner }, { { "agency", {}, "TEXT" }, &CaseDetails::agency },
        { { "exhibit", {}, "TEXT" }, &CaseDetails::exhibit }, { { "notes", {}, "TEXT" }, &CaseDetails::notes } };
    const QCommandLineOption hash("hash", {}, "LIST");
    const QCommandLineOption timeZone("time-zone", {}, "ZONE");
    const QCommandLineOption waitBeforeVerify("wait-before-verify");
    parser.addOptions({ help, exportTo, screenshot, width, height, version, batch, out, jobs, formats, profileFacts,
        hash, timeZone, waitBeforeVerify });
    for (const CaseOption& caseOption : caseOptions)
        parser.addOption(caseOption.option);

    ParsedArguments parsed;
    ViewerOptions& options = parsed.options;
    // parse expects the program name as the first item, so one is put in front. parse fails on an
    // unknown option or a missing value.
    if (!parser.parse(QStringList { "userinfo-viewer" } + arguments)) {
        parsed.error = parser.errorText();
        return parsed;
    }
    // Help is tested before version and before any check, so "--help --jobs x" still prints the
    // usage text.
    if (parser.isSet(help)) {
        parsed.help = true;
        return parsed;
    }
    if (parser.isSet(version)) {
        parsed.version = true;
        return parsed;
    }
    // --export may be given several times, one file per occurrence; --screenshot may not.
    options.exports = parser.values(exportTo);
    const QStringList screenshots = parser.values(screenshot);
    if (screenshots.size() > 1) {
        parsed.error = QStringLiteral("--screenshot is given more than once");
        return parsed;
    }
    // value(0) gives an empty string when there is no screenshot, and empty means none to IsBatch.
    options.screenshot = screenshots.value(0);
    // rwidth and rheight give references into options.size, so ReadSide writes in place. Height is
    // read only after width passes.
    if (!ReadSide(parser, width, options.size.rwidth(), parsed.error)
        || !ReadSide(parser, height, options.size.rheight(), parsed.error))
        return parsed;
    // The inputs are not checked here; main passes them to RecogniseInput.
    options.inputs = parser.positionalArguments();
    options.printProfileFacts = parser.isSet(profileFacts);
    options.waitBeforeVerify = parser.isSet(waitBeforeVerify);
    ReadExaminationOptions(parser, caseOptions, hash, timeZone, parsed);
    if (!parsed.error.isEmpty())
        return parsed;
    ReadCaseOptions(parser, batch, out, jobs, formats, parsed);
    if (!parsed.error.isEmpty())
        return parsed;
    // IsCase depends on batchRoot, which ReadCaseOptions sets, so this test must come after that
    // call.
    if (options.IsCase() && options.waitBeforeVerify) {
        parsed.error = QStringLiteral("--wait-before-verify does not go with --batch");
        return parsed;
    }
    // A window needs no input, and a case finds its own downloads. So "--export a.tsv" alone is an
    // error, while "--batch R --out D" is not.
    if (options.IsBatch() && !options.IsCase() && options.inputs.isEmpty())
        parsed.error = QStringLiteral("--export and --screenshot need a MANIFEST or a Takeout export");
    return parsed;
}

// The defaults this text names (1000, 800, tsv and html, sha256) and its list of formats must
// match ViewerOptions and kBatchFormats, because nothing checks them against each other.
QString UsageText()
{
    return QStringLiteral(
        "Usage: userinfo-viewer [--export FILE]... [--screenshot FILE] [--width N --height N]\n"
        "                       [MANIFEST | TAKEOUT...]\n"
        "       userinfo-viewer --batch ROOT --out DIR [--jobs N] [--export-formats LIST]\n"
        "       userinfo-viewer --version\n"
        "\n"
        "Shows the User Info category of a downloaded Google account: the account\n"
        "holder's profile, read from the download whose manifest is MANIFEST, or\n"
        "from a Google Takeout export. TAKEOUT is the export's folder (the one that\n"
        "holds \"Takeout\", or \"Takeout\" itself), one of its archives (.zip, .tgz or\n"
        ".tar.gz; the other parts of a split export are found beside it by their\n"
        "common name), or several parts of one export given together. Archives are\n"
        "read in place: nothing is extracted. Without --export, --screenshot or\n"
        "--batch it opens a window.\n"
        "\n"
        "Options:\n"
        "  --export FILE      write the profile to FILE; the extension names the format:\n"
        "                     .xlsx (spreadsheet), .tsv (tab-separated text),\n"
        "                     .html or .pdf (report with the files' SHA-256 digests),\n"
        "                     .jsonld (CASE/UCO bundle of the profile and the files),\n"
        "                     .sources.tsv (each row's label, value, file, path and\n"
        "                     line in the document), .unshown.tsv (path, line and\n"
        "                     text of each element that no row shows);\n"
        "                     may be given several times\n"
        "  --screenshot FILE  save the category view as a PNG picture\n"
        "  --width N          width of the screenshot in pixels (default 1000)\n"
        "  --height N         height of the screenshot in pixels (default 800)\n"
        "  --batch ROOT       export every download below the folder ROOT, see below\n"
        "  --out DIR          where --batch writes; never inside ROOT\n"
        "  --jobs N           downloads exported at once (default: one per core)\n"
        "  --export-formats LIST\n"
        "                     the formats --batch writes, separated by commas, of\n"
        "                     xlsx, tsv, html, pdf, jsonld, sources.tsv and\n"
        "                     unshown.tsv (default tsv,html)\n"
        "  --case TEXT        the case number, which heads every report and the foot\n"
        "                     of every PDF page\n"
        "  --examiner TEXT    the examiner, in the reports' case details\n"
        "  --agency TEXT      the examiner's agency, likewise\n"
        "  --exhibit TEXT     the exhibit the download is, likewise\n"
        "  --notes TEXT       notes on the examination, likewise\n"
        "  --hash LIST        the digests the ledger takes of every file, separated by\n"
        "                     commas, of sha256, sha1 and md5 (default sha256;\n"
        "                     SHA-256 is always taken)\n"
        "  --time-zone ZONE   also give the report time in ZONE, an IANA name such as\n"
        "                     Europe/Berlin, with its offset from UTC\n"
        "  --version          show the program's and the module's versions\n"
        "  -h, --help         show this text\n"
        "\n"
        "Nothing is ever written into the download's folder, the export's folder or\n"
        "the folder that holds the export's archives. Export progress goes to\n"
        "standard error.\n"
        "\n"
        "When the download gives a profile, every entry below its folder (the parent\n"
        "of the manifest's folder) is listed with its type, size, modification time\n"
        "(UTC) and, for a regular file, its digests: the integrity ledger. The\n"
        "case details, the ledger and its comparison with the manifest's entries\n"
        "follow in the .html, .pdf and .xlsx exports; the .tsv holds the profile\n"
        "alone. From a module that tells them, the sources of the rows and the\n"
        "elements not shown end the .html, .pdf and .xlsx exports (\"none\" when\n"
        "every element is shown); the .sources.tsv and .unshown.tsv hold one\n"
        "table each, a line of column names and then one line per row (none when\n"
        "every element is shown), escaped as the .tsv is. Before each export the\n"
        "files are read again and compared with the ledger: a change is stated at\n"
        "the top of the report and on standard error, and the exit status is 1;\n"
        "without one, the report says the download was unchanged between the open\n"
        "and the report time. The dates of the profile are never shifted into a\n"
        "time zone. The case details, --hash and --time-zone also go with a window\n"
        "and with --batch, which passes them on.\n"
        "\n"
        "--batch finds every Manifest/Manifest.xml below ROOT, in sorted order,\n"
        "entering no linked folder and taking a linked manifest only when it leads\n"
        "to a place inside ROOT, and exports each download by a run of this program\n"
        "of its own (a crash or a hang of one leaves the others running) into\n"
        "DIR/NAME/profile.EXT. NAME is the download's folder relative to ROOT with\n"
        "letters A-Z and a-z, digits and \"-\" kept, \"/\" written as \"+\" and every\n"
        "other byte of its UTF-8 as \"_\" and two hexadecimal digits (\"+\" alone for\n"
        "ROOT itself); a name over 190 characters is cut there and ends in \"~\" and\n"
        "the SHA-256 of the whole. DIR/summary.tsv holds one line per download: the\n"
        "manifest, the run's exit status (a number, \"crashed (SIGSEGV)\" or\n"
        "\"killed (SIGKILL)\" for a signal, \"not run\"), the profile's Id and\n"
        "display name, and the manifest's SHA-256. A failed download is named on\n"
        "standard error with the run's first message, and the others go on; a line\n"
        "\"N of M downloads done\" follows each download. Ctrl+C (SIGINT) or SIGTERM\n"
        "starts no more runs, stops the running ones and waits for them, and\n"
        "writes the summary of what finished.\n"
        "\n"
        "Exit status: 0 on success, 1 when the download or the export holds no\n"
        "readable profile (an archive damaged, truncated or encrypted included), an\n"
        "output cannot be written or the download changed while it was examined\n"
        "(for --batch: when any download failed or none was found), 2 on bad usage\n"
        "(several inputs that are not the parts of one export included), 130 or 143\n"
        "when --batch was stopped by SIGINT or SIGTERM.\n");
}

}  // namespace viewer
