/*
 * Gives the test doubles their hook bodies: each counts or records its call, then raises whatever
 * failure the test set.
 */
#include "tests/framework/TestPlugIn.h"

namespace test {

qint64 FakeParser::GetDataSize() const
{
    ++sizeQueries;
    if (sizeFailure)
        sizeFailure();
    return size;
}

TestPlugIn::TestPlugIn()
    : CategoryPlugInBase(PlugInVersion { 2, 20, 33820, 0 })
{
}

void TestPlugIn::OnDataPathChanged(const QString& path)
{
    changedPaths.push_back(path);
    // A new path drops the old record and marks the size unknown with -1.
    record.clear();
    SetCategoryDataSize(-1);
}

void TestPlugIn::DoParse(const QString& path)
{
    parsedPaths.push_back(path);
    // Raising here leaves the record unfilled.
    if (parseFailure)
        parseFailure();
    record = "profile of " + path;
}

void TestPlugIn::DoCreateView()
{
    if (viewFailure)
        viewFailure();
    ++views;
}

}  // namespace test
