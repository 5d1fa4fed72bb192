// The profile parser against TinyXML alone.
//
// B1: UserInfoParser::Parse of the bundled sample, avatar included, beside
// loading the same document with TinyXML and reading the avatar's bytes.
// B2: Parse of generated profiles with 1,000 and 10,000 links and e-mail
// addresses each: the time per entry may grow with the length only a little
// more than TinyXML's own load of the same two documents grows.
//
// The parser is made once per download, before the timed loop, as the plug-in
// makes it once when its data path is set and then parses; every iteration
// parses into a fresh record. A first parse checks what the parser reads and
// is released before the loop, so that both sides time their work with the
// same memory held (a record keeps its document until its not-shown list is
// asked for). The module's log is on, as in a host.

#include "bench/support/Comparison.h"
#include "bench/support/GeneratedDownload.h"
#include "bench/support/ModuleSurroundings.h"
#include "profile/UserInfoParser.h"
#include "tests/support/SampleDownload.h"

#include <benchmark/benchmark.h>
#include <boost/filesystem/operations.hpp>
#include <tinyxml.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = boost::filesystem;
using userinfo::UserInfo;

constexpr std::size_t kShortLists = 1000;
constexpr std::size_t kLongLists = 10000;
// B2's measure is a ratio of four medians, each of a benchmark that outgrows
// the caches and so varies most with what else the machine runs: more
// repetitions than the others' keep the measure's spread from run to run
// small.
constexpr int kGrowthRepetitions = 45;
const fs::path kSampleManifest = test::SampleManifest();
const fs::path kSampleProfile = kSampleManifest.parent_path().parent_path() / "UserInfo" / "UserInfo.xml";
const fs::path kSampleAvatar = kSampleProfile.parent_path() / "Avatar" / "104857600123456789012";

const bench::GeneratedDownload& DownloadWith(std::size_t count)
{
    static std::map<std::size_t, std::unique_ptr<bench::GeneratedDownload>> downloads;
    auto& download = downloads[count];
    if (!download)
        download = std::make_unique<bench::GeneratedDownload>(count);
    return *download;
}

// The parser the plug-in would make for the download; null, with the
// benchmark marked as failed, when there is none.
std::unique_ptr<ICategoryParser<UserInfo>> MakeParser(benchmark::State& state, const fs::path& manifest)
{
    bench::ModuleSurroundings::Ensure();
    auto parser = google::userinfo::CreateParserForDownload(manifest, 0);
    if (!parser)
        state.SkipWithError("no parser for the download");
    return parser;
}

void ParseSample(benchmark::State& state)
{
    const auto parser = MakeParser(state, kSampleManifest);
    if (!parser)
        return;
    {
        UserInfo first;
        parser->Parse(first);
        if (first.avatar.size() != fs::file_size(kSampleAvatar)) {
            state.SkipWithError("the sample's avatar was not read");
            return;
        }
    }
    for (auto _ : state) {
        UserInfo record;
        parser->Parse(record);
        benchmark::DoNotOptimize(record.avatar.data());
    }
}
BENCHMARK(ParseSample)->Unit(benchmark::kMicrosecond);

std::vector<char> ReadBytes(const fs::path& path)
{
    std::vector<char> bytes;
    if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
        char buffer[64 * 1024];
        std::size_t count = 0;
        while ((count = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
            bytes.insert(bytes.end(), buffer, buffer + count);
            if (count < sizeof buffer)
                break;
        }
        std::fclose(file);
    }
    return bytes;
}

// The profile is loaded with white space kept, as the parser loads it.
void LoadSampleWithTinyXml(benchmark::State& state)
{
    TiXmlBase::SetCondenseWhiteSpace(false);
    for (auto _ : state) {
        TiXmlDocument document;
        const bool loaded = document.LoadFile(kSampleProfile.c_str(), TIXML_ENCODING_UTF8);
        const std::vector<char> avatar = ReadBytes(kSampleAvatar);
        if (!loaded || avatar.empty()) {
            state.SkipWithError("the sample profile or its avatar does not load");
            break;
        }
        benchmark::DoNotOptimize(avatar.data());
    }
    TiXmlBase::SetCondenseWhiteSpace(true);
}
BENCHMARK(LoadSampleWithTinyXml)->Unit(benchmark::kMicrosecond);

// The generated profile loaded by TinyXML alone, white space kept: how much
// of the growth with the length is TinyXML's and the machine's.
void LoadGeneratedWithTinyXml(benchmark::State& state)
{
    const fs::path& profile = DownloadWith(static_cast<std::size_t>(state.range(0))).ProfilePath();
    TiXmlBase::SetCondenseWhiteSpace(false);
    for (auto _ : state) {
        TiXmlDocument document;
        if (!document.LoadFile(profile.c_str(), TIXML_ENCODING_UTF8)) {
            state.SkipWithError("the generated profile does not load");
            break;
        }
        benchmark::DoNotOptimize(document.RootElement());
    }
    TiXmlBase::SetCondenseWhiteSpace(true);
}
BENCHMARK(LoadGeneratedWithTinyXml)
    ->Arg(kShortLists)
    ->Arg(kLongLists)
    ->Repetitions(kGrowthRepetitions)
    ->Unit(benchmark::kMillisecond);

// Fails the benchmark unless every generated link and address was read.
bool ReadsEveryEntry(benchmark::State& state, const UserInfo& record, std::size_t count)
{
    const bool links = record.links.size() + record.socialProfiles.size() == count;
    const bool emails = record.emails.size() + 1 == count && record.primaryEmail.type == "account";
    if (!links || !emails || record.avatar.empty())
        state.SkipWithError("the generated profile was not read whole");
    return links && emails && !record.avatar.empty();
}

void ParseGenerated(benchmark::State& state)
{
    const auto count = static_cast<std::size_t>(state.range(0));
    const auto parser = MakeParser(state, DownloadWith(count).ManifestPath());
    if (!parser)
        return;
    {
        UserInfo first;
        parser->Parse(first);
        if (!ReadsEveryEntry(state, first, count))
            return;
    }
    for (auto _ : state) {
        UserInfo record;
        parser->Parse(record);
        benchmark::DoNotOptimize(record.links.data());
    }
}
BENCHMARK(ParseGenerated)
    ->Arg(kShortLists)
    ->Arg(kLongLists)
    ->Repetitions(kGrowthRepetitions)
    ->Unit(benchmark::kMillisecond);

const bool kSampleRow = bench::AddComparison({ "B1", "UserInfoParser::Parse of the sample download, avatar included",
    { "ParseSample", 1 }, { "LoadSampleWithTinyXml", 1 }, 1.3 });
// Each side's time per link or address with 10,000 of each, and its growth from 1,000 of each.
bench::Growth PerEntryGrowth(const std::string& benchmark)
{
    const auto run = [&](std::size_t lists) {
        return benchmark + "/" + std::to_string(lists) + "/repeats:" + std::to_string(kGrowthRepetitions);
    };
    return { { run(kLongLists), 2.0 * kLongLists }, { run(kShortLists), 2.0 * kShortLists } };
}
const bool kListsRow = bench::AddGrowthComparison({ "B2",
    "Parse per link or e-mail address at 10,000 of each, growth from 1,000",
    PerEntryGrowth("ParseGenerated"), PerEntryGrowth("LoadGeneratedWithTinyXml"), 1.05 });

}  // namespace
