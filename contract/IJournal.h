#pragma once

class QString;

// The host's journal: the entries the user sees in the host's journal view.
class IJournal {
public:
    virtual ~IJournal() = default;
    // Whether entries are kept; a journal that is not ready is not used.
    virtual bool IsReady() const = 0;
    virtual void WriteError(const QString& text) = 0;
    virtual void WriteWarning(const QString& text) = 0;
    virtual void WriteInfo(const QString& text) = 0;
};
