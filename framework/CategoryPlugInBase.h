#pragma once

#include "framework/PlugInBase.h"

class ICategoryParserBase;

namespace core {

// A plug-in base with the category data size: computed by the category's
// parser, cached, and doubling as a status (-1 not yet known, -2 the data
// could not be read).
class CategoryPlugInBase : public PlugInBase {
public:
    using PlugInBase::PlugInBase;

    QString GetSelectedIconPath() const override;
    // The cached size, or the size computed now when none is cached or the
    // plug-in asks for a recount.
    qint64 GetCategoryDataSize() override;
    qint64 RecountCategoryDataSize() override;
    void SetCategoryDataSize(qint64 size) override;

protected:
    virtual qint64 ComputeCategoryDataSize();
    // Whether the size must be computed afresh even when one is cached.
    virtual bool NeedsSizeRecount() const;
    // The category's parser, not owned by the caller; null when there is none.
    virtual const ICategoryParserBase* GetParser() const;

private:
    qint64 m_categoryDataSize = -1;
};

}  // namespace core
