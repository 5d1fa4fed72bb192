#pragma once

#include <QtGlobal>

// A category's parser, as the plug-in base sees it.
class ICategoryParserBase {
public:
    virtual ~ICategoryParserBase() = default;
    // With data already parsed: whether it must be parsed again.
    virtual bool NeedsReparse() const = 0;
    // The number of items the category's data holds.
    virtual qint64 GetDataSize() const = 0;
};

// A parser that fills a record of the given type.
template <typename Record> class ICategoryParser : public ICategoryParserBase {
public:
    // Fills a freshly constructed record; raises on failure.
    virtual void Parse(Record& record) = 0;
};
