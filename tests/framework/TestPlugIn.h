#pragma once

#include "framework/CategoryPlugInBase.h"
#include "framework/ICategoryParserBase.h"

#include <functional>
#include <vector>

namespace test {

// A parser whose size the test chooses, or whose size query raises.
class FakeParser : public ICategoryParserBase {
public:
    bool NeedsReparse() const override { return false; }
    qint64 GetDataSize() const override;

    qint64 size = 3;
    // Raises instead of answering, when set.
    std::function<void()> sizeFailure;
    mutable int sizeQueries = 0;
};

// The "User Info" category with a record of one text. The hooks note their
// calls and raise what the test asks for.
class TestPlugIn : public core::CategoryPlugInBase {
public:
    TestPlugIn();

    QString GetName() const override { return QStringLiteral("User Info"); }
    QString GetShortcut() const override { return QStringLiteral("Ctrl+Shift+U"); }
    void ShutdownView() override { ++shutdowns; }
    QString GetIconPath() const override { return QStringLiteral(":/icon.svg"); }
    core::CategoryViewBase* TakeView() override { return nullptr; }
    QWidget* GetHeaderWidget() const override { return nullptr; }
    QWidget* GetFooterWidget() const override { return nullptr; }

    using PlugInBase::AddBaseExceptionError;
    using PlugInBase::AddBaseExceptionWarning;
    using PlugInBase::AddExceptionError;
    using PlugInBase::AddInfo;
    using PlugInBase::IsParsed;

    FakeParser parser;
    bool hasParser = true;
    bool recountSize = false;
    // Raised by DoParse before the record is filled, when set.
    std::function<void()> parseFailure;
    // Raised by DoCreateView, when set.
    std::function<void()> viewFailure;

    QString record;
    std::vector<QString> changedPaths;
    std::vector<QString> parsedPaths;
    int views = 0;
    int emptyViews = 0;
    int shutdowns = 0;

protected:
    void OnDataPathChanged(const QString& path) override;
    void DoParse(const QString& path) override;
    void DoCreateView() override;
    void DoCreateEmptyView() override { ++emptyViews; }
    bool HasParser() const override { return hasParser; }
    bool IsEmpty() const override { return record.isEmpty(); }
    bool NeedsSizeRecount() const override { return recountSize; }
    const ICategoryParserBase* GetParser() const override { return hasParser ? &parser : nullptr; }
};

}  // namespace test
