#pragma once

class IJournal;

namespace core {

// The journal of the host's journal plug-in in "Plugins" beside the
// application, loaded for the rest of the process; null when the plug-in is
// missing or unsuitable or its journal is not ready. Never raises.
IJournal* GetJournalPlugIn();

}  // namespace core
