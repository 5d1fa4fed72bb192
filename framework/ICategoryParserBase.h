#pragma once

#include "contract/IParseReadout.h"

#include <QString>
#include <QtGlobal>

#include <functional>

// Receives, for the journal, what a parse read other than the format says: a
// value kept as written, a field found away from its place. The parser has
// logged it already.
using ParseWarningSink = std::function<void(const QString& message)>;

// A category's parser, as the plug-in base sees it.
class ICategoryParserBase {
public:
    virtual ~ICategoryParserBase() = default;
    // With data already parsed: whether it must be parsed again.
    virtual bool NeedsReparse() const = 0;
    // The number of items the category's data holds.
    virtual qint64 GetDataSize() const = 0;
    // Where the parses report their warnings from now on. A parser that has
    // none to report ignores it.
    virtual void SetWarningSink(ParseWarningSink) { }
    // What the parser has read of the download so far, for the host. A parser
    // that keeps no account of it tells nothing.
    virtual core::ParseReadout GetReadout() const { return {}; }
};

// A parser that fills a record of the given type.
template <typename Record> class ICategoryParser : public ICategoryParserBase {
public:
    // Fills a freshly constructed record; raises on failure.
    virtual void Parse(Record& record) = 0;
};
